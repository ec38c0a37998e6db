/*
 * Declares the login log screen, which keeps its body reachable for callers through body().
 */
#pragma once

#include <QWidget>

class LoginLogBody;

// The local login log ("/local_login_log").
class LocalLoginLogScreen : public QWidget {
    Q_OBJECT
public:
    explicit LocalLoginLogScreen(QWidget* parent = nullptr);
    LoginLogBody* body() const { return m_body; }

private:
    LoginLogBody* m_body;
};
