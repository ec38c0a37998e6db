#pragma once

#include "core/class/dialog_presenter.h"

#include <QColor>
#include <QList>
#include <QPointer>

#include <functional>

class QWidget;
class QDialog;

// Real dialogs for the DialogPresenter facade: a card over the dimmed
// window, drawn as a layer of the window (never a window of its own), opened
// with open(), never with a nested event loop, answering through its
// callback. Enter presses the accepting button, which holds the focus
// (a request with noDefault has none: the card holds the focus); a
// click outside the card closes it like a cancel. The cancelling button
// stands before the accepting one in the reading order.
//
// One at a time: a dialog asked for while another of the presenter's is on
// screen waits, and opens when the one before it has closed (after that
// one's answer has run), in the order they were asked for. A screen's own
// dialog that follows a message (a print question after "saved") takes its
// turn in the same line through openInTurn.
//
// Nothing lost holds the line: a presenter without a window yet (the start
// of the program, before its first page) keeps what is asked for and shows
// it once setHost() gives it one; a dialog hidden without being answered
// (its window took it away) lets the next one open.
class WidgetDialogPresenter : public DialogPresenter {
    Q_OBJECT
public:
    using Opener = std::function<QDialog*()>;

    explicit WidgetDialogPresenter(QWidget* host, QObject* parent = nullptr);
    void show(const Request& request, Answer answer = {}) override;
    void closeTop() override;
    // The window the dialogs lie on; the ones waiting for it open now.
    void setHost(QWidget* host);
    QWidget* host() const { return m_host; }
    // The dialog on screen now, if any (for tests and the lock screen).
    QDialog* current() const;
    // How many wait behind it.
    int waiting() const { return int(m_waiting.size()); }

    // Runs open() once the dialogs asked for before it have closed; it opens
    // its dialog and returns it (nullptr: nothing opened, the next goes on).
    void enqueue(Opener open);
    // enqueue() on the registered presenter when it is this one; otherwise
    // (tests record dialogs instead of showing them) open() runs at once.
    static void openInTurn(Opener open);

    // The colour of a kind: green success, red error and refusal, gold
    // warning, dark blue for the rest.
    static QColor colorOf(Kind kind);

    // finished() result of a dialog closed through its help button.
    static constexpr int kHelpResult = 2;

private:
    QDialog* build(const Request& request, Answer answer);
    void openNext();

    QPointer<QWidget> m_host;
    QPointer<QDialog> m_showing;
    bool m_opening = false;
    QList<Opener> m_waiting;
};
