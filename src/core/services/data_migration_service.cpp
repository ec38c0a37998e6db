#include "core/services/data_migration_service.h"

#include "core/class/crud.h"
#include "core/class/server_credential.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/backup/backup_manager.h"
#include "core/services/data_migration/migration_json.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace {

int& timeLimit() {
    static int ms = 60'000;
    return ms;
}

QString insecureText() {
    return translateDatabase("الاتصال غير آمن: يجب أن يبدأ رابط الخادم بـ https",
                             "Insecure connection: the server address must use https");
}

QString transportError(QNetworkReply* reply, bool timedOut) {
    if (timedOut)
        return translateDatabase(QStringLiteral("لم يردّ الخادم خلال %1 ثانية"), QStringLiteral("The server did not answer within %1 s"))
            .arg(timeLimit() / 1000);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status > 0) return QStringLiteral("HTTP %1").arg(status);
    return reply->errorString();
}

// "inserted"/"updated": a number (a real is cut), missing or null as 0.
bool readCount(const QJsonObject& o, const char* key, qint64* out, QString* error) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull()) {
        *out = 0;
        return true;
    }
    if (!v.isDouble()) {
        *error = QStringLiteral("\"%1\" is not a number").arg(QLatin1String(key));
        return false;
    }
    *out = qint64(std::trunc(JsonRead::safeDouble(v.toVariant())));
    return true;
}

}  // namespace

DataMigrationService::DataMigrationService(QObject* parent) : QObject(parent) {}

void DataMigrationService::setRequestTimeLimitForTesting(int ms) { timeLimit() = ms > 0 ? ms : 60'000; }

MigrationRun* DataMigrationService::migrateLocalToOnline(const QString& apiUrl) {
    return new MigrationRun(this, MigrationRun::Direction::Upload, apiUrl);
}

MigrationRun* DataMigrationService::migrateOnlineToLocal(const QString& apiUrl) {
    return new MigrationRun(this, MigrationRun::Direction::Download, apiUrl);
}

bool DataMigrationService::_tableExists(const QSqlDatabase& db, const QString& table) {
    try {
        return SqlRunner::tableExists(db, table);
    } catch (const SqlRunner::Error&) {
        return false;
    }
}

MigrationRun::MigrationRun(DataMigrationService* service, Direction direction, const QString& apiUrl)
    : QObject(service), m_service(service), m_direction(direction), m_apiUrl(apiUrl) {}

QByteArray MigrationRun::authorization() {
    if (!m_authMade) {
        m_auth = ServerCredential::basicAuthorization();
        m_authMade = true;
    }
    return m_auth;
}

void MigrationRun::start() {
    if (m_started) return;
    m_started = true;
    QSqlDatabase db = SqliteService::db();
    if (!db.isValid() || !db.isOpen()) {
        fail(SqliteService::lastError());
        return;
    }
    const QUrl base(m_apiUrl);
    if (!base.isValid() || base.host().isEmpty() || !ServerCredential::mayCarryCredential(base)) {
        fail(insecureText());
        return;
    }
    if (m_direction == Direction::Download) {
        // Whatever the download does, the data as it was stays in a backup,
        // made before the first table is asked for.
        BackupManager::instance().createBackup(DatabaseType::sqlite, {this, true}, [this](const BackupResult& safety) {
            if (!safety.isSuccess) {
                fail(safety.errorMessage.isEmpty() ? QStringLiteral("فشل إنشاء النسخة") : safety.errorMessage);
                return;
            }
            beginTables();
        });
        return;
    }
    beginTables();
}

void MigrationRun::beginTables() {
    m_tables = MigrationTables::runList();
    nextTable();
}

void MigrationRun::fail(const QString& error) {
    if (m_service) m_service->m_lastSummary.reset();
    Q_EMIT failed(error);
    Q_EMIT finished();
}

void MigrationRun::nextTable() {
    if (m_cancelled) return;
    ++m_index;
    if (m_index >= m_tables.size()) {
        if (m_direction == Direction::Download)
            writeDownload();
        else
            endRun();
        return;
    }
    const QString table = m_tables.at(m_index);
    Q_EMIT progress(MigrationProgress{table, m_index, int(m_tables.size()), m_totalRows, false});
    if (m_cancelled) return;
    if (m_direction == Direction::Upload)
        uploadTable(table);
    else
        downloadTable(table);
}

void MigrationRun::tableDone(bool ok, qint64 rows, const QString& error) {
    if (ok) {
        ++m_ok;
        m_totalRows += rows;
    } else {
        ++m_failed;
        m_errors.append(m_tables.at(m_index) + QStringLiteral(": ") + error);
    }
    // The next table starts from the event loop, so a long run never
    // nests one table's work inside the last one's.
    QTimer::singleShot(0, this, &MigrationRun::nextTable);
}

void MigrationRun::endRun() {
    MigrationSummary s{m_ok, m_failed, m_totalRows, m_errors, false};
    if (m_service) m_service->m_lastSummary = s;
    const int total = int(m_tables.size());
    Q_EMIT progress(MigrationProgress{QString(), total, total, m_totalRows, true});
    Q_EMIT finished();
}

// One request of the run, owned by it: the one limit is the request's whole
// time. The credential, when the address may carry it, goes with it.
void MigrationRun::send(Crud::Request request, Crud::Sending sending,
                        std::function<void(QNetworkReply*, bool)> onDone) {
    request.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    const QByteArray auth = authorization();
    if (!auth.isEmpty()) request.headers.append({QByteArrayLiteral("Authorization"), auth});
    Crud::sendRequest(request, timeLimit(), this, std::move(onDone), timeLimit(), sending);
}

// ---- upload ----

void MigrationRun::uploadTable(const QString& table) {
    QSqlDatabase db = SqliteService::db();
    if (!DataMigrationService::_tableExists(db, table)) {
        tableDone(true, 0, {});
        return;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The name comes from the fixed list, never from input.
    if (!q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table))) {
        tableDone(false, 0, q.lastError().text());
        return;
    }
    MigrationJson::SliceWriter writer(table, DataMigrationService::kSliceRows);
    writer.addRows(q);
    m_table = table;
    m_slices = writer.takeSlices();
    m_slice = 0;
    m_tableCount = 0;
    if (m_slices.isEmpty()) {
        tableDone(true, 0, {});
        return;
    }
    sendSlice();
}

bool MigrationRun::replyObject(QNetworkReply* reply, bool timedOut, bool createdToo, QJsonObject* out) {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    if (reply->error() != QNetworkReply::NoError && status == 0) {
        tableDone(false, 0, transportError(reply, timedOut));
        return false;
    }
    if (status != 200 && !(createdToo && status == 201)) {
        tableDone(false, 0, QStringLiteral("HTTP %1").arg(status));
        return false;
    }
    QString error;
    const std::optional<QJsonObject> object =
        MigrationJson::replyObject(body, reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), &error);
    if (!object) {
        tableDone(false, 0, error);
        return false;
    }
    *out = *object;
    return true;
}

void MigrationRun::sendSlice() {
    Crud::Request request;
    request.url = QUrl(m_apiUrl + QStringLiteral("/migrate/import_table.php"));
    request.headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json; charset=utf-8")}};
    request.body = m_slices.at(m_slice);
    // A slice adds rows: sent once.
    send(request, Crud::Sending::Once, [this](QNetworkReply* reply, bool timedOut) {
        QJsonObject o;
        if (!replyObject(reply, timedOut, true, &o)) return;
        qint64 inserted = 0, updated = 0;
        QString error;
        if (!readCount(o, "inserted", &inserted, &error) || !readCount(o, "updated", &updated, &error)) {
            tableDone(false, 0, error);
            return;
        }
        m_tableCount += inserted + updated;
        if (++m_slice < m_slices.size()) {
            sendSlice();
            return;
        }
        m_slices.clear();
        tableDone(true, m_tableCount, {});
    });
}

// ---- download ----

void MigrationRun::downloadTable(const QString& table) {
    Crud::Request request;
    request.url = QUrl(m_apiUrl + QStringLiteral("/migrate/export_table.php?table=") + table);
    request.method = QByteArrayLiteral("GET");
    send(request, Crud::Sending::MayRepeat, [this, table](QNetworkReply* reply, bool timedOut) {
        QJsonObject o;
        if (!replyObject(reply, timedOut, false, &o)) return;
        const MigrationJson::ExportPage page = MigrationJson::exportPage(o);
        if (!page.error.isEmpty()) {
            tableDone(false, 0, page.error);
            return;
        }
        // Nothing exported (the local table stays as it is), or nothing to
        // take into a table this file lacks.
        const QJsonArray rows = page.rows;
        if (rows.isEmpty() || !DataMigrationService::_tableExists(SqliteService::db(), table)) {
            tableDone(true, 0, {});
            return;
        }
        if (page.badRow >= 0) {
            tableDone(false, 0, QStringLiteral("FormatException: row %1 is not an object").arg(page.badRow + 1));
            return;
        }
        m_fetched.append(MigrationWriter::Table{table, rows});
        // Received so far; the summary counts what the write committed.
        tableDone(true, rows.size(), {});
    });
}

void MigrationRun::writeDownload() {
    if (m_failed > 0) {
        // A table that could not be fetched: nothing is written, so the
        // local data never mixes old and new tables.
        m_totalRows = 0;
        MigrationSummary s{0, m_failed, 0, m_errors, true};
        if (m_service) m_service->m_lastSummary = s;
    } else {
        const MigrationWriter::Outcome w = MigrationWriter::write(SqliteService::db(), m_fetched);
        if (w.ok) {
            m_totalRows = w.rowsWritten;
            MigrationSummary s{m_ok, 0, m_totalRows, {}, false};
            if (m_service) m_service->m_lastSummary = s;
        } else {
            m_totalRows = 0;
            const int failed = qMax(1, int(w.failedTables.size()));
            MigrationSummary s{0, failed, 0, w.errors, true};
            if (m_service) m_service->m_lastSummary = s;
        }
    }
    m_fetched.clear();
    const int total = int(m_tables.size());
    Q_EMIT progress(MigrationProgress{QString(), total, total, m_totalRows, true});
    Q_EMIT finished();
}
