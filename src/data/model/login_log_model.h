#pragma once

#include <QList>

#include <QString>
#include <QVariantMap>

#include <optional>

// One recorded sign-in attempt, from a local login_log row or an object of
// the server's login log. user_id, user_agent and logout_date are not kept:
// no screen shows them.
class LoginLogModel {
public:
    std::optional<qint64> id;
    QString username;      // empty when absent
    QString login_status;  // empty when absent
    std::optional<QString> ip_address;
    std::optional<QString> session_id;
    std::optional<QString> login_date;
    std::optional<QString> failure_reason;

    // Text fields take any value's text form. "id" and "user_id" must be
    // integers when present: anything else throws JsonRead::RecordReadError,
    // so a malformed reply fails as a whole instead of showing half a page.
    static LoginLogModel fromJson(const QVariantMap& json);
    // Every row read; throws as fromJson does on a malformed one.
    static QList<LoginLogModel> readAll(const QList<QVariantMap>& rows);

    // "yyyy/MM/dd  HH:mm" (two blanks, no seconds); "—" without a date; a
    // text that is no date and time comes back unchanged.
    QString formattedDate() const;
    static QString _z(int n);
};
