#pragma once

#include "core/class/dialog_presenter.h"

#include <QColor>
#include <QList>
#include <QPointer>

class QWidget;
class QDialog;

// Real dialogs for the DialogPresenter facade: a card over the dimmed
// window, drawn as a layer of the window (never a window of its own), opened
// with open(), never with a nested event loop, answering through its
// callback. Enter presses the accepting button, which holds the focus; a
// click outside the card closes it like a cancel.
class WidgetDialogPresenter : public DialogPresenter {
    Q_OBJECT
public:
    explicit WidgetDialogPresenter(QWidget* host, QObject* parent = nullptr);
    void show(const Request& request, Answer answer = {}) override;
    void closeTop() override;
    void setHost(QWidget* host) { m_host = host; }
    // The dialog on screen now, if any (for tests and the lock screen).
    QDialog* current() const;

    // The colour of a kind: green success, red error and refusal, gold
    // warning, dark blue for the rest.
    static QColor colorOf(Kind kind);

    // finished() result of a dialog closed through its help button.
    static constexpr int kHelpResult = 2;

private:
    QPointer<QWidget> m_host;
    QList<QPointer<QDialog>> m_open;  // stacked, newest last
};
