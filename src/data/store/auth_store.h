#pragma once

#include "data/store/store_answer.h"

#include <QString>

// The password check of one system: the local users table or the company
// server. A password is never logged or shown.
class AuthStore {
public:
    virtual ~AuthStore() = default;

    // The company server's store.
    virtual bool online() const = 0;
    // The success notice follows once the lock has gone (after a short
    // delay); else it shows at once.
    virtual bool noticeAfterUnlock() const = 0;

    // Checks userName's password: done with the id of the user who passed;
    // refused (a wrong password, a locked name) or unreachable (no answer, an
    // answer that says neither), each with the words to show.
    virtual void checkPassword(const QString& userName, const QString& password, StoreReply<QString> reply) = 0;
};
