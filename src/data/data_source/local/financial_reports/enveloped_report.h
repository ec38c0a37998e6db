#pragma once

// The answer form of the enveloped financial reports: {"status": "success",
// "data": map} or {"status": "failure", "message": prefix + text}.

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace EnvelopedReport {

QVariantMap success(const QVariantMap& data);
QVariantMap failure(const QString& prefix, const QString& why);
// Runs body inside one read snapshot of db and envelopes its map; a
// SqlRunner::Error on the way answers the failure form with errorPrefix.
QVariantMap run(const QSqlDatabase& db, const QString& errorPrefix,
                const std::function<QVariantMap(const QSqlDatabase&)>& body);

}  // namespace EnvelopedReport
