#pragma once

#include "controller/auth/system_login_controller.h"

#include <QPointer>
#include <QWidget>

class BusyButton;
class QLineEdit;
class QToolButton;

// The sign-in page ("/systemLogin"): the form pane and the brand pane side
// by side. It makes its own controller, which goes with the route.
class SystemLoginView : public QWidget {
    Q_OBJECT
public:
    explicit SystemLoginView(QWidget* parent = nullptr);

    SystemLoginControllerImp* controller() const { return m_controller; }
    QLineEdit* userNameEdit() const { return m_user; }
    QLineEdit* passwordEdit() const { return m_password; }
    QToolButton* eyeButton() const { return m_eye; }
    BusyButton* signInButton() const { return m_button; }
    QWidget* form() const { return m_form; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void refresh();

    QPointer<SystemLoginControllerImp> m_controller;
    QWidget* m_formPane = nullptr;
    QWidget* m_form = nullptr;
    QWidget* m_brandPane = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QToolButton* m_eye = nullptr;
    BusyButton* m_button = nullptr;
};
