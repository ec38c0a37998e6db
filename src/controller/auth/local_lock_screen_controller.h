#pragma once

#include "controller/auth/lock_screen_controller.h"
#include "data/data_source/local/login/local_login_data.h"

// The local system's lock: the password goes through LocalLoginData.login,
// which writes the login log and locks a user name after five failures in
// ten minutes.
class LocalLockScreenController : public LockScreenController {
    Q_OBJECT
public:
    static constexpr int kSuccessNoticeDelayMs = 300;

    explicit LocalLockScreenController(QObject* parent = nullptr) : LockScreenController(parent) {}

    void unlock() override;

    // Tests move the clock of the lockout window.
    LocalLoginData& loginData() { return m_data; }

private:
    LocalLoginData m_data;
};
