#pragma once

#include "core/class/dialog_presenter.h"

#include <QPointer>

class QWidget;
class QDialog;

// Real dialogs for the DialogPresenter facade: each opens window-modal with
// open(), never with a nested event loop, and answers through its callback.
class WidgetDialogPresenter : public DialogPresenter {
    Q_OBJECT
public:
    explicit WidgetDialogPresenter(QWidget* host, QObject* parent = nullptr);
    void show(const Request& request, Answer answer = {}) override;
    void setHost(QWidget* host) { m_host = host; }
    // The dialog on screen now, if any (for tests and the lock screen).
    QDialog* current() const { return m_current; }

private:
    QPointer<QWidget> m_host;
    QPointer<QDialog> m_current;
};
