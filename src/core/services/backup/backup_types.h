#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// The kind of a backup: a copy of the local SQLite file or a JSON export of
// the server's database.
enum class DatabaseType { sqlite, mysql };
QString databaseTypeName(DatabaseType t);

// Outcome of one backup operation: the made/exported/imported file's path
// (or true for a restore) on success, the text to show on failure.
struct BackupResult {
    bool isSuccess = false;
    QVariant data;
    QString errorMessage;
    // A failure that no later attempt can mend (a full disk, no database).
    bool lasting = false;
    static BackupResult ok(const QVariant& d) { return {true, d, {}}; }
    static BackupResult fail(const QString& m) { return {false, {}, m}; }
    static BackupResult failLasting(const QString& m) { return {false, {}, m, true}; }
};

// "1023 B", "1.00 KB", "1024.00 KB", "1.00 MB".
QString formatBackupSize(qint64 bytes);
// "5/3/2025 9:07".
QString formatBackupDate(const QDateTime& d);

struct BackupInfo {
    QString fileName;
    QString filePath;
    qint64 fileSize = 0;
    QDateTime createdDate;
    DatabaseType type = DatabaseType::sqlite;

    QString formattedSize() const { return formatBackupSize(fileSize); }
    QString formattedDate() const { return formatBackupDate(createdDate); }
    QVariantMap toJson() const;
};

struct ValidationResult {
    QStringList errors;
    QStringList warnings;
    bool isValid() const { return errors.isEmpty(); }
};

struct BackupStatistics {
    int totalBackups = 0;
    qint64 totalSize = 0;
    int encryptedCount = 0;
    int compressedCount = 0;
    int sqliteCount = 0;
    int mysqlCount = 0;
    std::optional<QDateTime> oldestBackup;
    std::optional<QDateTime> newestBackup;
    QString totalSizeFormatted() const { return formatBackupSize(totalSize); }
};

struct BackupSummary {
    int totalRows = 0;
    QStringList tables;
    QString version;
    qint64 fileSize = 0;
    bool encrypted = false;
    bool compressed = false;
    QString fileSizeFormatted() const { return formatBackupSize(fileSize); }
};
