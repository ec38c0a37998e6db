/*
 * Turns rows of the sign-in log into records and formats their date for display. The date stays
 * the text it came as until formattedDate() parses it, so an odd date never makes reading fail.
 */
#include "data/model/login_log_model.h"

#include "core/functions/json_read.h"

#include <QDateTime>

QList<LoginLogModel> LoginLogModel::readAll(const QList<QVariantMap>& rows) {
    QList<LoginLogModel> out;
    out.reserve(rows.size());
    for (const QVariantMap& row : rows) out.append(fromJson(row));
    return out;
}

LoginLogModel LoginLogModel::fromJson(const QVariantMap& json) {
    LoginLogModel m;
    m.id = JsonRead::integer(json, QStringLiteral("id"));
    JsonRead::integer(json, QStringLiteral("user_id"));  // read only to refuse a malformed row
    m.username = JsonRead::textOrNull(json, QStringLiteral("username")).value_or(QString());
    m.login_status = JsonRead::textOrNull(json, QStringLiteral("login_status")).value_or(QString());
    m.ip_address = JsonRead::textOrNull(json, QStringLiteral("ip_address"));
    m.session_id = JsonRead::textOrNull(json, QStringLiteral("session_id"));
    m.login_date = JsonRead::textOrNull(json, QStringLiteral("login_date"));
    m.failure_reason = JsonRead::textOrNull(json, QStringLiteral("failure_reason"));
    return m;
}

// Pads to two digits: 7 gives "07", 12 stays "12".
QString LoginLogModel::_z(int n) { return n < 10 ? QLatin1Char('0') + QString::number(n) : QString::number(n); }

QString LoginLogModel::formattedDate() const {
    if (!login_date) return QStringLiteral("—");
    const QString text = login_date->trimmed();
    QString iso = text;
    // "2024-03-05 14:07:09" has its blank at position 10 and becomes "2024-03-05T14:07:09"; the
    // length test keeps at(10) inside the text.
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' ')) iso[10] = QLatin1Char('T');
    QDateTime d = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!d.isValid()) d = QDateTime::fromString(iso, Qt::ISODate);
    if (!d.isValid()) return *login_date;
    const QDate day = d.date();
    const QTime t = d.time();
    // The parts are printed as parsed, with no change to local time: a text ending in Z shows its
    // UTC hour.
    return QString::number(day.year()) + QLatin1Char('/') + _z(day.month()) + QLatin1Char('/') + _z(day.day()) +
           QStringLiteral("  ") + _z(t.hour()) + QLatin1Char(':') + _z(t.minute());
}
