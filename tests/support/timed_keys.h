#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QWindow>

// Keys sent to a window as the window system sends them (the window hands
// each to its focus), every one stamped with a time the test chooses: a
// scanner's burst a few milliseconds a key, or a person's typing a fifth of a
// second a key, with no test sleeping to space them out.
class TimedKeys {
public:
    explicit TimedKeys(QWindow* window, quint64 startMs = 10'000'000) : m_window(window), m_now(startMs) {}

    // A scanner: the code, then Enter, gapMs between key events.
    void scan(const QString& code, int gapMs = 4) {
        for (const QChar ch : code) click(keyOf(ch), QString(ch), gapMs);
        click(Qt::Key_Return, QStringLiteral("\r"), gapMs);
    }
    // A person: each character, gapMs from the key before.
    void type(const QString& text, int gapMs = 200) {
        for (const QChar ch : text) click(keyOf(ch), QString(ch), gapMs);
    }
    void enter(int gapMs = 200) { click(Qt::Key_Return, QStringLiteral("\r"), gapMs); }
    void backspace(int gapMs = 200) { click(Qt::Key_Backspace, QStringLiteral("\b"), gapMs); }
    // Time passing with no key.
    void pause(int ms) { m_now += quint64(ms); }

    static int keyOf(QChar ch) {
        if (ch.isDigit()) return Qt::Key_0 + ch.digitValue();
        if (ch.isLetter() && ch.unicode() < 128) return Qt::Key_A + (ch.toUpper().unicode() - 'A');
        if (ch == QLatin1Char(' ')) return Qt::Key_Space;
        return Qt::Key_unknown;
    }

private:
    // A press gapMs after the last key event and its release a millisecond
    // later.
    void click(int key, const QString& text, int gapMs) {
        m_now += quint64(gapMs);
        send(QEvent::KeyPress, key, text);
        m_now += 1;
        send(QEvent::KeyRelease, key, text);
        QCoreApplication::processEvents();
    }
    void send(QEvent::Type type, int key, const QString& text) {
        if (!m_window) return;
        QKeyEvent event(type, key, Qt::NoModifier, text);
        event.setTimestamp(m_now);
        QCoreApplication::sendEvent(m_window, &event);
    }

    QPointer<QWindow> m_window;
    quint64 m_now;
};
