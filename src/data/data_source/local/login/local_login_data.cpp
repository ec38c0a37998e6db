#include "data/data_source/local/login/local_login_data.h"

#include "core/functions/app_clock.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"

#include "core/functions/password_hash.h"
#include "core/services/sqlite_service.h"

#include <QSqlQuery>

#include <algorithm>

namespace {

const QString kSelectActiveUser =
    QStringLiteral("SELECT * FROM myadmin WHERE user_name = ? AND is_active = 1 LIMIT 1");

// Runs the active user's row on q; false when SQLite refuses, its reason
// left in q.lastError().
bool activeUser(QSqlQuery& q, const QString& userName) {
    try {
        SqlRunner::runForward(q, kSelectActiveUser, {userName});
        return true;
    } catch (const SqlRunner::Error&) {
        return false;
    }
}

QString dbError() {
    const QString why = SqliteService::lastError();
    return why.isEmpty() ? QStringLiteral("the local database could not be opened") : why;
}

}  // namespace

LocalLoginData::LocalLoginData(Clock clock) : m_clock(std::move(clock)) {}

void LocalLoginData::setClock(Clock clock) { m_clock = std::move(clock); }

QDateTime LocalLoginData::now() const { return m_clock ? m_clock() : AppClock::now(); }

QString LocalLoginData::logTime(const QDateTime& t) {
    return t.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QString LocalLoginData::_generateSessionId() const {
    return QStringLiteral("sess_") + QString::number(now().toMSecsSinceEpoch());
}

std::optional<int> LocalLoginData::recentFailures(const QString& userName) const {
    QSqlDatabase db = SqliteService::db();
    if (!db.isValid() || !db.isOpen()) return std::nullopt;
    const QDateTime present = now();
    const qint64 presentMs = present.toMSecsSinceEpoch();
    const qint64 windowStartMs = presentMs - qint64(kWindowSeconds) * 1000;
    // The text bound only narrows the rows read (through the date index): a
    // day's margin covers any clock change, and the count below compares
    // instants, so the hour that repeats when summer time ends counts right.
    std::optional<QSqlQuery> q = SqlRunner::tryForwardQuery(
        db,
        QStringLiteral("SELECT login_date FROM login_log WHERE username = ? AND login_status = 'failed' "
                       "AND login_date >= ? ORDER BY id DESC"),
        {userName, logTime(present.addSecs(-kWindowSeconds - kTextMarginSeconds))});
    if (!q) return std::nullopt;
    int count = 0;
    qint64 newerMs = presentMs;
    while (q->next()) {
        const std::optional<qint64> at = logInstant(q->value(0).toString(), newerMs);
        if (!at) continue;
        if (*at > windowStartMs) ++count;
        newerMs = std::min(newerMs, *at);
    }
    return count;
}

std::optional<qint64> LocalLoginData::logInstant(const QString& text, qint64 notAfterMs) {
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) return std::nullopt;
    if (parsed.timeSpec() != Qt::LocalTime) return parsed.toMSecsSinceEpoch();
    // Local wall-clock text names one instant, or two in the hour that
    // repeats. Rows are written in time order, so of two readings the right
    // one is the latest that is not after the row written next; with no such
    // row to date it, that is the recent reading, and the lockout errs on the
    // side of locking. The wall
    // clock is read from the text itself: Qt may already have moved a local
    // time that the clock skipped.
    const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    const QTime clock = QTime::fromString(text.mid(11), Qt::ISODateWithMs);
    if (!day.isValid() || !clock.isValid()) return parsed.toMSecsSinceEpoch();
    const qint64 wallMs = QDateTime(day, clock, Qt::UTC).toMSecsSinceEpoch();
    QList<qint64> readings;
    for (const qint64 probeHours : {-24, -12, 0, 12, 24}) {
        const qint64 probeMs = wallMs + probeHours * 3600 * 1000;
        const int offset = QDateTime::fromMSecsSinceEpoch(probeMs, Qt::LocalTime).offsetFromUtc();
        const qint64 candidate = wallMs - qint64(offset) * 1000;
        const QDateTime back = QDateTime::fromMSecsSinceEpoch(candidate, Qt::LocalTime);
        if (back.date() == day && back.time() == clock && !readings.contains(candidate))
            readings.append(candidate);
    }
    if (readings.isEmpty()) return parsed.toMSecsSinceEpoch();  // a time the clock skipped
    std::sort(readings.begin(), readings.end());
    for (qsizetype i = readings.size() - 1; i >= 0; --i)
        if (readings.at(i) <= notAfterMs) return readings.at(i);
    return readings.first();  // written after "now": the clock was set back since
}

bool LocalLoginData::insertLog(const QString& userName, const QString& status, const QVariant& userId,
                               const QVariant& sessionId, const QVariant& reason) const {
    QSqlDatabase db = SqliteService::db();
    if (!db.isValid() || !db.isOpen()) return false;
    return SqlRunner::tryExec(db,
                              QStringLiteral("INSERT INTO login_log (user_id, username, login_status, session_id, "
                                             "login_date, failure_reason) VALUES (?, ?, ?, ?, ?, ?)"),
                              {userId, userName, status, sessionId, logTime(now()), reason});
}

QVariantMap LocalLoginData::login(const QString& userName, const QString& password) {
    const auto error = [](const QString& why) {
        return QVariantMap{{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), why}};
    };
    const QVariantMap locked{{QStringLiteral("status"), QStringLiteral("locked")}};
    const QVariant null;

    std::optional<int> failures = recentFailures(userName);
    if (!failures) return error(dbError());
    if (*failures >= kMaxFailures) {
        if (!insertLog(userName, QStringLiteral("locked"), null, null, QStringLiteral("too_many_attempts")))
            return error(dbError());
        return locked;
    }

    QSqlQuery q(SqliteService::db());
    if (!activeUser(q, userName)) return error(q.lastError().text());
    QString reason;
    if (q.next()) {
        QVariantMap row = SqlRunner::row(q);
        const QString stored = row.take(QStringLiteral("password")).toString();
        if (PasswordHash::verify(password, stored)) {
            const QString session = _generateSessionId();
            if (!insertLog(userName, QStringLiteral("success"), row.value(QStringLiteral("id")), session, null))
                return error(dbError());
            return {{QStringLiteral("status"), QStringLiteral("success")},
                    {QStringLiteral("data"), row},
                    {QStringLiteral("session_id"), session}};
        }
        reason = QStringLiteral("wrong_password");
    } else {
        PasswordHash::burnVerification(password);
        reason = QStringLiteral("user_not_found");
    }

    if (!insertLog(userName, QStringLiteral("failed"), null, null, reason)) return error(dbError());
    failures = recentFailures(userName);
    if (!failures) return error(dbError());
    if (*failures < kMaxFailures)
        return {{QStringLiteral("status"), QStringLiteral("failure")}, {QStringLiteral("failure_reason"), reason}};
    if (!insertLog(userName, QStringLiteral("locked"), null, null, QStringLiteral("too_many_attempts")))
        return error(dbError());
    return locked;
}

LocalLoginData::SignInResult LocalLoginData::checkSignIn(const QString& userName,
                                                         const QStringList& candidatePasswords) const {
    SignInResult r;
    QSqlDatabase db = SqliteService::db();
    if (!db.isValid() || !db.isOpen()) {
        r.error = dbError();
        return r;
    }
    QSqlQuery q(db);
    if (!activeUser(q, userName)) {
        r.error = q.lastError().text();
        return r;
    }
    // Every candidate costs one check whether the name exists or not and
    // whether an earlier candidate matched: the time of a refusal must not
    // tell which user names exist.
    if (!q.next()) {
        for (const QString& candidate : candidatePasswords) PasswordHash::burnVerification(candidate);
        r.outcome = SignIn::Refused;
        return r;
    }
    // The hash stays here: callers get the row without it.
    QVariantMap row = SqlRunner::row(q);
    const QString stored = row.take(QStringLiteral("password")).toString();
    bool matched = false;
    for (const QString& candidate : candidatePasswords) matched = PasswordHash::verify(candidate, stored) || matched;
    r.outcome = matched ? SignIn::Accepted : SignIn::Refused;
    if (matched) r.row = row;
    return r;
}
