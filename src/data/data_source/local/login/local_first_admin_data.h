#pragma once

#include <QString>

#include <optional>

// The first administrator of a new local installation. It is written only
// into an empty user table: an existing user is never changed here, so that
// running the set-up again (for instance after the "mode" setting was lost)
// can never reset anybody's password.
class LocalFirstAdminData {
public:
    enum class Result { Created, AlreadyHasUsers, Error };

    // True when myadmin holds at least one row; nullopt when the database
    // cannot be read.
    static std::optional<bool> hasAnyUser(QString* error = nullptr);

    // Inserts the administrator (every local flag but the credit-limit
    // override, active, the hash of password) when the table is empty; an
    // empty name becomes "المدير". A password that is blank once trimmed is
    // refused (Error): nobody could ever sign in with it.
    static Result createAdmin(const QString& userName, const QString& name, const QString& password,
                              QString* error = nullptr);
};
