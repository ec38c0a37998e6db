/*
 * Holds one key and its text until typing pauses, then writes them to the preferences; the timer,
 * a direct writeNow() and the destructor all lead to the same write, and a non-empty key marks
 * that something waits.
 */
#include "controller/sales/paused_preference.h"

#include "core/functions/console_print.h"
#include "core/services/my_services.h"

#include <exception>
#include <utility>

PausedPreference::PausedPreference(QString what) : m_what(std::move(what)) {
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);
    QObject::connect(&m_pause, &QTimer::timeout, &m_pause, [this] { writeNow(); });
}

PausedPreference::~PausedPreference() { writeNow(); }

void PausedPreference::type(const QString& key, const QString& text) {
    m_key = key;
    m_text = text;
    m_pause.start();
}

void PausedPreference::writeNow() {
    m_pause.stop();
    if (!waits()) return;
    // Both are emptied before the write, so one that throws is reported once and not tried again.
    const QString key = std::exchange(m_key, {});
    const QString text = std::exchange(m_text, {});
    try {
        prefs().setString(key, text);
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ ") + m_what + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
}

void PausedPreference::drop() {
    m_pause.stop();
    m_key.clear();
    m_text.clear();
}
