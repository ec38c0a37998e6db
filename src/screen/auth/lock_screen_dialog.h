#pragma once

#include "controller/auth/lock_screen_controller.h"

#include <QDialog>
#include <QPointer>

class BusyButton;
class CustomTextFormAuth;
class QLabel;

// The lock dialog both systems show over an idle session: a white card on a
// half-transparent black barrier over the whole window, drawn as a layer of
// the window. Neither a click on
// the barrier, Escape nor the window's close button closes it; only the
// signed-in user's password does (SessionManager::unlock accepts it).
class LockScreenDialog : public QDialog {
    Q_OBJECT
public:
    ~LockScreenDialog() override;

    LockScreenController* controller() const { return m_controller; }
    CustomTextFormAuth* passwordField() const { return m_field; }
    BusyButton* unlockButton() const { return m_button; }

    void reject() override {}

protected:
    // Registers controller under className for as long as the dialog lives.
    LockScreenDialog(LockScreenController* controller, const QString& className, QWidget* parent);

    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    void refresh();

    QPointer<LockScreenController> m_controller;
    QString m_className;
    QLabel* m_name = nullptr;
    CustomTextFormAuth* m_field = nullptr;
    BusyButton* m_button = nullptr;
};
