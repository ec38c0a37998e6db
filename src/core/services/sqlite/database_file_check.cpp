#include "core/services/sqlite/database_file_check.h"

#include "core/localization/my_translation.h"
#include "core/services/sqlite/local_schema.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <sqlite3.h>

namespace {

// Every row's first column; code and error set when a step fails.
QStringList firstColumn(sqlite3* h, const char* sql, int& code, QString& error) {
    QStringList out;
    sqlite3_stmt* st = nullptr;
    if ((code = sqlite3_prepare_v2(h, sql, -1, &st, nullptr)) != SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(h));
        return out;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        out.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
    if (rc != SQLITE_DONE) {
        code = rc;
        error = QString::fromUtf8(sqlite3_errmsg(h));
    }
    sqlite3_finalize(st);
    return out;
}

struct ReadOnlyDb {
    sqlite3* h = nullptr;
    QString error;
    // SQLite's code of the failure (SQLITE_OK: none).
    int code = SQLITE_OK;
    explicit ReadOnlyDb(const QString& path) {
        // Immutable would skip the log a killed program left; read-only keeps
        // it readable and writes nothing.
        code = sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READONLY, nullptr);
        if (code != SQLITE_OK)
            error = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("sqlite");
        else
            sqlite3_busy_timeout(h, 5000);
    }
    ~ReadOnlyDb() {
        if (h) sqlite3_close_v2(h);
    }
    QStringList column(const char* sql) { return firstColumn(h, sql, code, error); }
};

// Tables the upgrades of every earlier version work on, and the catalogue:
// a file without one of them was never written by this program.
const QStringList& tablesOfEveryVersion() {
    static const QStringList t = {
        QStringLiteral("accounts"),           QStringLiteral("journal_entries"),   QStringLiteral("categories"),
        QStringLiteral("items"),              QStringLiteral("customers"),         QStringLiteral("supplier"),
        QStringLiteral("customers_payments"), QStringLiteral("supplier_payments"), QStringLiteral("sales_invoices"),
        QStringLiteral("purchases_invoices"), QStringLiteral("myadmin"),
    };
    return t;
}

// What SQLite's first page says of the file: empty when the header is one
// SQLite writes and the file holds whole pages of its size.
QString headerFinding(const QString& path) {
    QFile f(path);
    // SQLite takes an empty file as a new database.
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0) return {};
    const QByteArray head = f.read(100);
    if (head.size() < 100 || !head.startsWith(QByteArray("SQLite format 3\0", 16)))
        return QStringLiteral("file is not a database (no SQLite header)");
    const int raw = (quint8(head.at(16)) << 8) | quint8(head.at(17));
    const qint64 pageSize = raw == 1 ? 65536 : raw;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return QStringLiteral("database disk image is malformed (page size %1)").arg(raw);
    if (f.size() % pageSize != 0)
        return QStringLiteral("database disk image is malformed (%1 bytes is not a whole number of %2-byte pages)")
            .arg(f.size())
            .arg(pageSize);
    return {};
}

const char* checkSql(DatabaseFileCheck::Depth depth) {
    return depth == DatabaseFileCheck::Depth::Full ? "PRAGMA integrity_check(20)" : "PRAGMA quick_check(20)";
}

// What a check's answer says: empty when SQLite found the pages sound.
QString verdict(const QStringList& findings, int code, const QString& error, bool* notChecked) {
    if (!error.isEmpty()) {
        // Only a file SQLite finds malformed is damaged; a busy or locked
        // file, or one it could not open, was not looked at.
        const int primary = code & 0xff;
        if (notChecked && primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB) *notChecked = true;
        return error;
    }
    if (findings == QStringList{QStringLiteral("ok")}) return {};
    return findings.isEmpty() ? QStringLiteral("no answer") : findings.join(QLatin1Char('\n'));
}

}  // namespace

namespace DatabaseFileCheck {

void Stopper::stop() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_stopped = true;
    if (m_connection) sqlite3_interrupt(m_connection);
}

bool Stopper::attach(sqlite3* connection) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_stopped) return false;
    m_connection = connection;
    return true;
}

void Stopper::detach() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_connection = nullptr;
}

QString damage(const QString& path, Depth depth, bool* notChecked, Stopper* stopper) {
    if (notChecked) *notChecked = false;
    if (depth == Depth::Header) {
        const QString finding = headerFinding(path);
        if (!finding.isEmpty()) return finding;
    }
    ReadOnlyDb db(path);
    if (stopper && !stopper->attach(db.h)) {
        if (notChecked) *notChecked = true;
        return QStringLiteral("interrupted");
    }
    // The check reads on past a stop only to its next page.
    struct Detach {
        Stopper* s;
        ~Detach() {
            if (s) s->detach();
        }
    } detach{stopper};
    QStringList findings;
    if (db.error.isEmpty()) {
        if (depth == Depth::Header) {
            // Every table's and index's root is named here: a schema that
            // reads through is what opening the file needs.
            db.column("PRAGMA user_version");
            if (db.error.isEmpty()) db.column("SELECT count(*) FROM sqlite_master WHERE sql IS NOT NULL");
            if (db.error.isEmpty()) findings = {QStringLiteral("ok")};
        } else {
            findings = db.column(checkSql(depth));
        }
    }
    return verdict(findings, db.code, db.error, notChecked);
}

QString damageOf(sqlite3* connection, Depth depth, bool* notChecked) {
    if (notChecked) *notChecked = false;
    int code = SQLITE_OK;
    QString error;
    const QStringList findings = firstColumn(connection, checkSql(depth), code, error);
    return verdict(findings, code, error, notChecked);
}

QString notOurs(const QString& path) {
    ReadOnlyDb db(path);
    if (!db.error.isEmpty()) return db.error;
    const QStringList version = db.column("PRAGMA user_version");
    if (!db.error.isEmpty()) return db.error;
    const int v = version.value(0).toInt();
    if (v > LocalSchema::kVersion)
        return translateDatabase("قاعدة بيانات من إصدار أحدث من هذا البرنامج (الإصدار %1، وهذا البرنامج يفتح حتى %2)",
                                 "a database of a newer program (version %1; this program opens up to %2)")
            .arg(v)
            .arg(LocalSchema::kVersion);
    const QStringList names = db.column("SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!db.error.isEmpty()) return db.error;
    const QSet<QString> present(names.cbegin(), names.cend());
    QStringList missing;
    for (const QString& t : tablesOfEveryVersion())
        if (!present.contains(t)) missing.append(t);
    if (v < 1 || !missing.isEmpty()) {
        QString why = translateDatabase("الملف ليس قاعدة بيانات نافو", "the file is not a NAVO database");
        if (v < 1) why += translateDatabase(" (لا يحمل رقم إصدار)", " (it has no schema version)");
        else
            why += translateDatabase(" (تنقصه الجداول: ", " (it lacks the tables: ") +
                   missing.mid(0, 5).join(QStringLiteral(", ")) + (missing.size() > 5 ? QStringLiteral(", …)") : QStringLiteral(")"));
        return why;
    }
    return {};
}

}  // namespace DatabaseFileCheck
