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
    // the candidate passwords. Every candidate costs one check, the name known
    // or not, matched or not.
    SignInResult checkSignIn(const QString& userName, const QStringList& candidatePasswords) const;

    QString _generateSessionId() const;

    // "yyyy-MM-ddTHH:mm:ss.zzz", local time: the text the log stores.
    static QString logTime(const QDateTime& t);
    // The instant a stored log text stands for; of the two readings of a time
    // in the hour that repeats, the latest not after notAfterMs (ms since the
    // epoch). nullopt when the text is no date and time.
    static std::optional<qint64> logInstant(const QString& text, qint64 notAfterMs);

private:
    // How far before the window the text filter reaches: more than any change
    // of a clock's offset.
    static constexpr int kTextMarginSeconds = 24 * 3600;
    // Failed rows of userName at instants later than now - window; nullopt on
    // a database error.
    std::optional<int> recentFailures(const QString& userName) const;
    bool insertLog(const QString& userName, const QString& status, const QVariant& userId,
                   const QVariant& sessionId, const QVariant& reason) const;

    Clock m_clock;
};
