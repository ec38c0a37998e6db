// The data transfer at shop scale: 1,000,000 rows spread over the 63 tables
// (or the database given with --db FILE, measured on a copy). Two targets,
// each beside a bare baseline in the same run:
//   download_write  writing a downloaded company (every table emptied and
//                   refilled in one transaction, keys checked against the
//                   columns, foreign_key_check) beside a bare transaction
//                   inserting the same rows with fixed statements.
//   upload_slices   building the upload bodies (slices of 50 rows, columns
//                   in table order, branch_id 1) beside a bare QJsonDocument
//                   of the same rows.
// Then one whole upload and one whole download against a loopback stand-in
// of the server, under the page's progress view (times only).
// Prints "ratio <target>: X" (ours / bare).

#include "core/class/server_credential.h"
#include "core/class/dialog_presenter.h"
#include "core/services/app_paths.h"
#include "core/services/data_migration/migration_json.h"
#include "core/services/data_migration/migration_writer.h"
#include "core/services/data_migration_service.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "widget/settings/migration_screen.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>

#include <cstdio>

namespace {

// NAVO_BENCH_ROWS makes a smaller run (a quick look at the whole runs).
const qint64 kRows = qEnvironmentVariableIsSet("NAVO_BENCH_ROWS") ? qEnvironmentVariable("NAVO_BENCH_ROWS").toLongLong() : 1000000;

QList<MigrationWriter::Table> g_download;
qint64 g_rowCount = 0;

QString quotedName(const QString& n) { return QLatin1Char('"') + n + QLatin1Char('"'); }

// A stored value as JSON: SQL NULL comes back as a null QVariant of the
// column's type, which QJsonValue::fromVariant would turn into "" or 0.
QJsonValue jsonOf(const QVariant& v) { return v.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue::fromVariant(v); }

// Every transferred table filled from its own columns; rows whose
// references point nowhere are dropped afterwards, so the data is clean.
// Fills table t with n rows made from its columns; the rows it took.
qint64 fillTable(const QSqlDatabase& db, const QString& t, qint64 n, qint64 firstRow, bool* hasReferences) {
    QSqlQuery info(db);
    info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quotedName(t)));
    QStringList names, marks, types;
    QList<bool> notNull;
    while (info.next()) {
        if (info.value(5).toInt() == 1) continue;
        names << quotedName(info.value(1).toString());
        marks << QStringLiteral("?");
        types << info.value(2).toString().toUpper();
        notNull << (info.value(3).toInt() == 1);
    }
    QSqlQuery fk(db);
    fk.exec(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(quotedName(t)));
    QSet<QString> refs;
    while (fk.next()) refs.insert(quotedName(fk.value(3).toString()));
    if (hasReferences) *hasReferences = !refs.isEmpty();
    QSqlQuery ins(db);
    if (!ins.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quotedName(t), names.join(','), marks.join(','))))
        return 0;
    qint64 made = 0;
    for (qint64 r = firstRow; r < firstRow + n; ++r) {
        for (int i = 0; i < names.size(); ++i) {
            QVariant v;
            if (refs.contains(names[i]))
                v = notNull[i] ? QVariant(qint64(1)) : QVariant();
            else if (!notNull[i] && i % 4 == 3)
                v = QVariant();
            else if (types[i].contains("INT"))
                v = qint64(r % 2);
            else if (types[i].contains("REAL") || types[i].contains("NUM") || types[i].contains("DEC"))
                v = double(r) * 1.25;
            else if (names[i].contains("date"))
                v = QStringLiteral("2026-03-%1").arg(1 + r % 28, 2, 10, QLatin1Char('0'));
            else
                v = QStringLiteral("قيمة %1 value").arg(r);
            ins.bindValue(i, v);
        }
        if (!ins.exec()) break;  // a CHECK the made-up values miss: fewer rows there
        ++made;
    }
    return made;
}

qint64 transferredRows(const QSqlDatabase& db) {
    qint64 n = 0;
    for (const QString& t : MigrationTables::runList()) {
        if (!DataMigrationService::_tableExists(db, t)) continue;
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quotedName(t))) && q.next()) n += q.value(0).toLongLong();
    }
    return n;
}

// Every transferred table filled from its own columns; rows whose
// references point nowhere are dropped afterwards, so the data is clean;
// tables without references then take rows until the million is reached.
bool fillTransfer() {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery(db).exec("PRAGMA foreign_keys = OFF");
    if (!db.transaction()) return false;
    QStringList tables;
    for (const QString& t : MigrationTables::runList())
        if (DataMigrationService::_tableExists(db, t)) tables << t;
    const qint64 perTable = kRows / tables.size() + 1;
    QStringList free;
    for (const QString& t : tables) {
        bool refs = false;
        if (fillTable(db, t, perTable, 1, &refs) > 0 && !refs) free << t;
    }
    for (int pass = 0; pass < 64; ++pass) {
        QSqlQuery check(db);
        check.exec("PRAGMA foreign_key_check");
        QList<QPair<QString, qint64>> bad;
        while (check.next()) bad.append({check.value(0).toString(), check.value(1).toLongLong()});
        if (bad.isEmpty()) break;
        QSqlQuery del(db);
        for (const auto& b : bad) del.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = %2").arg(quotedName(b.first)).arg(b.second));
    }
    qint64 have = transferredRows(db);
    for (int round = 1; have < kRows && !free.isEmpty() && round < 50; ++round) {
        const qint64 each = (kRows - have) / free.size() + 1;
        for (const QString& t : free) have += fillTable(db, t, each, round * 10'000'000LL, nullptr);
    }
    const bool ok = db.commit();
    QSqlQuery(db).exec("PRAGMA foreign_keys = ON");
    return ok;
}

// The download as the server would send it: each table's rows as JSON.
bool prepare() {
    QSqlDatabase db = SqliteService::db();
    for (const QString& t : MigrationTables::runList()) {
        if (!DataMigrationService::_tableExists(db, t)) continue;
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT * FROM %1").arg(quotedName(t)));
        const QSqlRecord rec = q.record();
        QJsonArray rows;
        while (q.next()) {
            QJsonObject o;
            for (int i = 0; i < rec.count(); ++i) o.insert(rec.fieldName(i), jsonOf(q.value(i)));
            o.insert(QStringLiteral("branch_id"), 1);
            rows.append(o);
        }
        g_rowCount += rows.size();
        if (!rows.isEmpty()) g_download.append({t, rows});
    }
    return g_rowCount > 0;
}

// The last write's log folded into the file, outside the timing: each
// write starts from the same disk state.
void checkpoint(benchmark::State& state) {
    state.PauseTiming();
    QSqlQuery(SqliteService::db()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    state.ResumeTiming();
}

void BM_DownloadWrite_Ours(benchmark::State& state) {
    for (auto _ : state) {
        checkpoint(state);
        const MigrationWriter::Outcome o = MigrationWriter::write(SqliteService::db(), g_download);
        if (!o.ok) state.SkipWithError(qPrintable(o.errors.join("; ")));
    }
    state.counters["rows"] = double(g_rowCount);
}

void BM_DownloadWrite_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        checkpoint(state);
        QSqlQuery(db).exec("PRAGMA foreign_keys = OFF");
        db.transaction();
        for (const MigrationWriter::Table& t : g_download) {
            QSqlQuery del(db);
            del.prepare(QStringLiteral("DELETE FROM %1").arg(quotedName(t.name)));
            if (!bareExec(state, del)) return;
            QSqlQuery info(db);
            info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quotedName(t.name)));
            QStringList cols, names, marks;
            while (info.next()) {
                cols << info.value(1).toString();
                names << quotedName(info.value(1).toString());
                marks << QStringLiteral("?");
            }
            QSqlQuery ins(db);
            ins.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                            .arg(quotedName(t.name), names.join(','), marks.join(',')));
            for (const QJsonValue& v : t.rows) {
                const QJsonObject o = v.toObject();
                QVariantList values;
                values.reserve(cols.size());
                for (const QString& c : cols) values.append(o.value(c).toVariant());
                if (!bareExec(state, ins, values)) return;
            }
        }
        db.commit();
        QSqlQuery(db).exec("PRAGMA foreign_keys = ON");
    }
}

void BM_UploadSlices_Ours(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const MigrationWriter::Table& t : g_download) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.exec(QStringLiteral("SELECT * FROM %1").arg(quotedName(t.name)));
            MigrationJson::SliceWriter w(t.name, DataMigrationService::kSliceRows);
            w.addRows(q);
            for (const QByteArray& s : w.takeSlices()) bytes += s.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_UploadSlices_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const MigrationWriter::Table& t : g_download) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.exec(QStringLiteral("SELECT * FROM %1").arg(quotedName(t.name)));
            const QSqlRecord rec = q.record();
            QJsonArray rows;
            while (q.next()) {
                QJsonObject o;
                for (int i = 0; i < rec.count(); ++i) o.insert(rec.fieldName(i), jsonOf(q.value(i)));
                rows.append(o);
            }
            bytes += QJsonDocument(rows).toJson(QJsonDocument::Compact).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}

// Ours and bare take turns, three rounds each; the best run of each counts
// (BestRunReporter), so neither always meets the disk after the other.
void registerRounds() {
    for (int round = 0; round < 3; ++round) {
        benchmark::RegisterBenchmark("BM_DownloadWrite_Ours", BM_DownloadWrite_Ours)->Unit(benchmark::kMillisecond)->Iterations(1);
        benchmark::RegisterBenchmark("BM_DownloadWrite_Bare", BM_DownloadWrite_Bare)->Unit(benchmark::kMillisecond)->Iterations(1);
    }
    for (int round = 0; round < 3; ++round) {
        benchmark::RegisterBenchmark("BM_UploadSlices_Ours", BM_UploadSlices_Ours)->Unit(benchmark::kMillisecond)->Iterations(1);
        benchmark::RegisterBenchmark("BM_UploadSlices_Bare", BM_UploadSlices_Bare)->Unit(benchmark::kMillisecond)->Iterations(1);
    }
}

// Accepts every question (the page's confirmation).
class AcceptAll : public DialogPresenter {
public:
    void show(const Request&, Answer answer) override {
        if (answer) answer(true);
    }
};

// One whole run through the page against a loopback server that accepts
// the upload and answers the download with the rows prepared above.
double wholeRun(bool upload) {
    QHttpServer server;
    QHash<QString, QByteArray> replies;
    for (const MigrationWriter::Table& t : g_download)
        replies.insert(t.name, QJsonDocument(QJsonObject{{"status", "success"}, {"rows", t.rows}}).toJson(QJsonDocument::Compact));
    server.route("/migrate/import_table.php", [](const QHttpServerRequest& r) {
        const qsizetype n = QJsonDocument::fromJson(r.body()).object().value("rows").toArray().size();
        return QHttpServerResponse("application/json", QByteArray("{\"inserted\":") + QByteArray::number(n) + "}");
    });
    server.route("/migrate/export_table.php", [&replies](const QHttpServerRequest& r) {
        const QString table = r.query().queryItemValue(QStringLiteral("table"));
        return QHttpServerResponse("application/json",
                                   replies.value(table, QByteArray(R"({"status":"success","rows":[]})")));
    });
    const quint16 port = server.listen(QHostAddress::LocalHost);
    prefs().setString(QStringLiteral("api_url"), QStringLiteral("http://127.0.0.1:%1").arg(port));
    MigrationScreen page;
    page.resize(1200, 800);
    page.show();
    QElapsedTimer t;
    t.start();
    page.findChild<QPushButton*>(upload ? "migrationStartUpload" : "migrationStartDownload")->click();
    if (!page.isRunning()) {
        std::printf("%s_run: did not start\n", upload ? "upload" : "download");
        return -1;
    }
    while (!page.isDone() && t.elapsed() < 1'800'000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double seconds = double(t.elapsed()) / 1000.0;
    const auto& s = page.service()->lastSummary();
    std::printf("%s_run: %.2f s, %lld rows, %d tables failed\n", upload ? "upload" : "download", seconds,
                s ? (long long)s->totalRows : -1LL, s ? s->tablesFailed : -1);
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchDataFolder folder;
    qputenv("HOME", QDir(AppPaths::localAppData()).filePath("home").toUtf8());
    const QString given = takeDbArgument(argc, argv);
    if (!startBenchmarks(&argc, argv,
                         [&given] {
                             Services::put<MyServices>((new MyServices)->init(), true);
                             return BenchFill::openOrFill(given, fillTransfer) && prepare();
                         },
                         "the transferred tables"))
        return 1;
    std::printf("rows: %lld over %lld tables\n", (long long)g_rowCount, (long long)g_download.size());
    registerRounds();
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("download_write", "BM_DownloadWrite_Ours", "BM_DownloadWrite_Bare");
    reporter.printRatio("upload_slices", "BM_UploadSlices_Ours", "BM_UploadSlices_Bare");
    {
        QuietStdout quiet;
        Services::put<DialogPresenter>(new AcceptAll, true);
        ServerCredential::setCredential(QStringLiteral("ABCDEFGHIJK:") + QString(140, QLatin1Char('k')));
    }
    wholeRun(true);
    wholeRun(false);
    benchmark::Shutdown();
    Services::reset();
    SqliteService::close();
    return 0;
}
