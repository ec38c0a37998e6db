#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The local users' password checks on the shared database. login() is the
// lock dialog's check: it keeps the login log and locks a user name after
// too many failures. checkSignIn() is the sign-in screen's: it writes nothing.
class LocalLoginData {
public:
    using Clock = std::function<QDateTime()>;

    static constexpr int kMaxFailures = 5;
    static constexpr int kWindowSeconds = 600;

    explicit LocalLoginData(Clock clock = {});
    void setClock(Clock clock);
    QDateTime now() const;

    // {"status": "success", "data": row (without its password hash), "session_id": id}
    // {"status": "failure", "failure_reason": "user_not_found" | "wrong_password"}
    // {"status": "locked"}
    // {"status": "error", "message": why} when the database cannot be used.
    QVariantMap login(const QString& userName, const QString& password);

    enum class SignIn { Accepted, Refused, Error };
    struct SignInResult {
        SignIn outcome = SignIn::Error;
        QVariantMap row;   // the myadmin row when accepted, without its password hash
        QString error;     // database message when Error
    };
    // The active row named exactly userName whose stored hash matches one of
    // the candidate passwords (tried in order).
    SignInResult checkSignIn(const QString& userName, const QStringList& candidatePasswords) const;

    QString _generateSessionId() const;

    // "yyyy-MM-ddTHH:mm:ss.zzz", local time: the text the log stores and compares.
    static QString logTime(const QDateTime& t);

private:
    // Failed rows of userName later than now - window; nullopt on a database error.
    std::optional<int> recentFailures(const QString& userName) const;
    bool insertLog(const QString& userName, const QString& status, const QVariant& userId,
                   const QVariant& sessionId, const QVariant& reason) const;

    Clock m_clock;
};
