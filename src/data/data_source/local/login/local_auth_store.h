#pragma once

#include "data/data_source/local/login/local_login_data.h"
#include "data/store/auth_store.h"

// The local password check through LocalLoginData.login, which writes the
// login log and locks a user name after five failures in ten minutes.
class LocalAuthStore : public AuthStore {
public:
    bool online() const override { return false; }
    bool noticeAfterUnlock() const override { return true; }

    // The password typed exactly: a blank at either end is part of it here.
    void checkPassword(const QString& userName, const QString& password, StoreReply<QString> reply) override;

    // Tests move the clock of the lockout window.
    LocalLoginData& loginData() { return m_data; }

private:
    LocalLoginData m_data;
};
