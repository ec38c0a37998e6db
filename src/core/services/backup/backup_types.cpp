/*
 * Turns backup values into display text and a JSON-ready map, keeping no state between calls.
 */
#include "core/services/backup/backup_types.h"

QString databaseTypeName(DatabaseType t) {
    return t == DatabaseType::mysql ? QStringLiteral("mysql") : QStringLiteral("sqlite");
}

QString formatBackupSize(qint64 bytes) {
    if (bytes < 1024) return QString::number(bytes) + QStringLiteral(" B");
    // 1048575 bytes just miss this test and round to "1024.00 KB" below; 1536 bytes give "1.50
    // KB".
    if (bytes >= 1024 * 1024) return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 2) + QStringLiteral(" MB");
    return QString::number(double(bytes) / 1024.0, 'f', 2) + QStringLiteral(" KB");
}

QString formatBackupDate(const QDateTime& d) {
    if (!d.isValid()) return {};
    const QDate day = d.date();
    const QTime t = d.time();
    // Minutes alone are padded, to two digits.
    return QStringLiteral("%1/%2/%3 %4:%5")
        .arg(day.day())
        .arg(day.month())
        .arg(day.year())
        .arg(t.hour())
        .arg(t.minute(), 2, 10, QLatin1Char('0'));
}

// fileSize stays a raw byte count; createdDate becomes ISO text without milliseconds, empty when
// the date is invalid.
QVariantMap BackupInfo::toJson() const {
    return {{QStringLiteral("fileName"), fileName},
            {QStringLiteral("filePath"), filePath},
            {QStringLiteral("fileSize"), fileSize},
            {QStringLiteral("createdDate"), createdDate.toString(Qt::ISODate)},
            {QStringLiteral("type"), databaseTypeName(type)}};
}
