#pragma once

#include "data/store/auth_store.h"

// The company server's password check ("/auth/login.php"); the server keeps
// its own login log.
class OnlineAuthStore : public AuthStore {
public:
    bool online() const override { return true; }
    bool noticeAfterUnlock() const override { return false; }

    void checkPassword(const QString& userName, const QString& password, StoreReply<QString> reply) override;
};
