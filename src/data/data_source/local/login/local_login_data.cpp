#include "data/data_source/local/login/local_login_data.h"

#include "core/functions/password_hash.h"
#include "core/services/sqlite_service.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString kSelectActiveUser =
    QStringLiteral("SELECT * FROM myadmin WHERE user_name = ? AND is_active = 1 LIMIT 1");

QVariantMap rowOf(const QSqlQuery& q) {
    QVariantMap row;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i) row.insert(rec.fieldName(i), q.value(i));
    return row;
}

QString dbError() {
    const QString why = SqliteService::lastError();
    return why.isEmpty() ? QStringLiteral("the local database could not be opened") : why;
}

}  // namespace

LocalLoginData::LocalLoginData(Clock clock) : m_clock(std::move(clock)) {}

void LocalLoginData::setClock(Clock clock) { m_clock = std::move(clock); }

QDateTime LocalLoginData::now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

QString LocalLoginData::logTime(const QDateTime& t) {
    return t.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QString LocalLoginData::_generateSessionId() const {
    return QStringLiteral("sess_") + QString::number(now().toMSecsSinceEpoch());
}

std::optional<int> LocalLoginData::recentFailures(const QString& userName) const {
    QSqlDatabase db = SqliteService::db();
    if (!db.isValid() || !db.isOpen()) return std::nullopt;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM login_log WHERE username = ? AND login_status = 'failed' "
                             "AND login_date > ?"));
    q.addBindValue(userName);
    q.addBindValue(logTime(now().addSecs(-kWindowSeconds)));
    if (!q.exec() || !q.next()) return std::nullopt;
    return q.value(0).toInt();
}

bool LocalLoginData::insertLog(const QString& userName, const QString& status, const QVariant& userId,
                               const QVariant& sessionId, const QVariant& reason) const {
    QSqlDatabase db = SqliteService::db();
    if (!db.isValid() || !db.isOpen()) return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO login_log (user_id, username, login_status, session_id, login_date, "
                             "failure_reason) VALUES (?, ?, ?, ?, ?, ?)"));
    q.addBindValue(userId);
    q.addBindValue(userName);
    q.addBindValue(status);
    q.addBindValue(sessionId);
    q.addBindValue(logTime(now()));
    q.addBindValue(reason);
    return q.exec();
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

    QSqlDatabase db = SqliteService::db();
    QSqlQuery q(db);
    q.prepare(kSelectActiveUser);
    q.addBindValue(userName);
    if (!q.exec()) return error(q.lastError().text());
    QString reason;
    if (q.next()) {
        QVariantMap row = rowOf(q);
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
    q.prepare(kSelectActiveUser);
    q.addBindValue(userName);
    if (!q.exec()) {
        r.error = q.lastError().text();
        return r;
    }
    if (!q.next()) {
        if (!candidatePasswords.isEmpty()) PasswordHash::burnVerification(candidatePasswords.first());
        r.outcome = SignIn::Refused;
        return r;
    }
    // The hash stays here: callers get the row without it.
    QVariantMap row = rowOf(q);
    const QString stored = row.take(QStringLiteral("password")).toString();
    for (const QString& candidate : candidatePasswords) {
        if (PasswordHash::verify(candidate, stored)) {
            r.outcome = SignIn::Accepted;
            r.row = row;
            return r;
        }
    }
    r.outcome = SignIn::Refused;
    return r;
}
