#pragma once

#include <QWidget>

class LoginLogBody;

// The company server's login log ("/online_login_log").
class OnlineLoginLogScreen : public QWidget {
    Q_OBJECT
public:
    explicit OnlineLoginLogScreen(QWidget* parent = nullptr);
    LoginLogBody* body() const { return m_body; }

private:
    LoginLogBody* m_body;
};
