#pragma once

#include "core/class/crud.h"
#include "core/services/data_migration/migration_types.h"
#include "core/services/data_migration/migration_writer.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QJsonObject;
class QNetworkReply;

// One transfer run: a stream of progress events that ends with a summary.
// Nothing happens until start() (the listener is connected by then);
// cancel() stops it at the start of the next table, without a summary or a
// final event. An error of the run itself (the database cannot be opened, an
// address that may not carry the credential, the download's safety backup)
// comes as failed() and ends it.
class MigrationRun : public QObject {
    Q_OBJECT
public:
    enum class Direction { Upload, Download };

    void start();
    void cancel() { m_cancelled = true; }
    Direction direction() const { return m_direction; }

Q_SIGNALS:
    void progress(const MigrationProgress& event);
    void failed(const QString& error);
    // After the final event or failed(); not after a cancel.
    void finished();

private:
    friend class DataMigrationService;
    MigrationRun(class DataMigrationService* service, Direction direction, const QString& apiUrl);

    void beginTables();
    void nextTable();
    void tableDone(bool ok, qint64 rows, const QString& error);
    void endRun();
    void fail(const QString& error);

    // Upload.
    void uploadTable(const QString& table);
    void sendSlice();
    // Download.
    void downloadTable(const QString& table);
    void writeDownload();

    void send(Crud::Request request, Crud::Sending sending, std::function<void(QNetworkReply*, bool)> onDone);
    // A table's reply as a JSON object. When there is none (no answer, a
    // status other than 200, or 201 where `createdToo`, not an object) the
    // table is done with that error and false comes back.
    bool replyObject(QNetworkReply* reply, bool timedOut, bool createdToo, QJsonObject* out);
    QByteArray authorization();

    QPointer<DataMigrationService> m_service;
    Direction m_direction;
    QString m_apiUrl;
    QStringList m_tables;
    int m_index = -1;
    int m_ok = 0;
    int m_failed = 0;
    qint64 m_totalRows = 0;
    QStringList m_errors;
    bool m_cancelled = false;
    bool m_started = false;
    QByteArray m_auth;
    bool m_authMade = false;

    // The table under way (upload).
    QString m_table;
    QList<QByteArray> m_slices;
    int m_slice = 0;
    qint64 m_tableCount = 0;

    // Tables fetched so far (download), written together at the end.
    QList<MigrationWriter::Table> m_fetched;
};

// Copies the company's data between the local database and the server,
// table by table: "/migrate/import_table.php" (upload, JSON slices of 50
// rows) and "/migrate/export_table.php?table=" (download). Requests carry
// the server credential only where ServerCredential::mayCarryCredential
// allows; otherwise a run does not start.
class DataMigrationService : public QObject {
    Q_OBJECT
public:
    static constexpr int kSliceRows = 50;

    explicit DataMigrationService(QObject* parent = nullptr);

    // Runs are children of the service and go with it.
    MigrationRun* migrateLocalToOnline(const QString& apiUrl);
    MigrationRun* migrateOnlineToLocal(const QString& apiUrl);

    const std::optional<MigrationSummary>& lastSummary() const { return m_lastSummary; }
    void clearLastSummary() { m_lastSummary.reset(); }

    // Time allowed for one request (60 s).
    static void setRequestTimeLimitForTesting(int ms);

    static bool _tableExists(const QSqlDatabase& db, const QString& table);

private:
    friend class MigrationRun;
    std::optional<MigrationSummary> m_lastSummary;
};
