/*
 * Gives the posting classes their database access and the maps that the journal writer takes.
 * Statements go through run(), which draws on one shared cache and turns SQLite's refusals into
 * PostingError; firstRow() and accountIdByCode() read their result at once and release the
 * statement. logged() stands around a whole posting, so a failure raised at any depth below is
 * recorded with the document it belongs to before it reaches the caller.
 */
#include "data/domain/posting/posting_sql.h"

#include "core/services/error_log_service.h"
#include "core/services/sqlite/local_clock.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite_service.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "data/domain/posting/posting_error.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

namespace {

SqlStatementCache& postingStatements() {
    // Created on first use and kept for the life of the program, so prepared statements are reused
    // from one posting to the next.
    static SqlStatementCache cache;
    return cache;
}

}  // namespace

namespace PostingSql {

QSqlDatabase db() {
    QSqlDatabase handle = SqliteService::db();
    if (!handle.isValid() || !handle.isOpen()) {
        const QString why = SqliteService::lastError();
        throw PostingError(why.isEmpty() ? QStringLiteral("قاعدة البيانات غير متاحة") : why);
    }
    return handle;
}

QSqlQuery& run(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    try {
        return postingStatements().run(db, sql, values);
    } catch (const SqlRunner::Error& e) {
        throw PostingError(e.message());
    }
}

std::optional<QVariantMap> firstRow(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery& q = run(db, sql, values);
    if (!q.next()) {
        q.finish();
        return std::nullopt;
    }
    // The row is copied out before finish(), because the statement is shared and its values go
    // with it. When two columns bear the same name the later one wins, so joins need aliases.
    const QSqlRecord rec = q.record();
    QVariantMap row;
    for (int i = 0; i < rec.count(); ++i) row.insert(rec.fieldName(i), q.value(i));
    q.finish();
    return row;
}

QString today() { return LocalClock::todayText(); }

QString nowText() { return LocalClock::nowText(); }

QVariantMap line(qint64 accountId, double debit, double credit, std::optional<qint64> costCenterId,
                 const QString& description, int lineNumber) {
    return QVariantMap{{QStringLiteral("account_id"), accountId},
                       {QStringLiteral("debit"), debit},
                       {QStringLiteral("credit"), credit},
                       {QStringLiteral("cost_center_id"), idValue(costCenterId)},
                       {QStringLiteral("description"), description},
                       {QStringLiteral("line_number"), lineNumber}};
}

QVariant idValue(std::optional<qint64> id) { return id ? QVariant(*id) : QVariant(QMetaType(QMetaType::LongLong)); }

qint64 wholeOr0(const QString& text) {
    static const QRegularExpression kWhole(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    // " 42 " gives 42, while "12.5", "A7" and empty text give 0. A number too long for 64 bits
    // passes the pattern but fails the conversion, and gives 0 as well.
    if (!kWhole.match(text).hasMatch()) return 0;
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

std::optional<qint64> accountIdByCode(const QString& code) {
    QSqlQuery& q = run(db(), QStringLiteral("SELECT id FROM accounts WHERE code = ? LIMIT 1"), {code});
    std::optional<qint64> id;
    if (q.next()) id = q.value(0).toLongLong();
    q.finish();
    return id;
}

std::optional<qint64> accountIdOr(const QString& code, const QString& fallbackCode) {
    if (const auto id = accountIdByCode(code)) return id;
    return accountIdByCode(fallbackCode);
}

QVariant creatorValue(const QString& userId) {
    // Null and empty differ here: a null userId means the signed-in user, but an empty one is kept
    // and stored as null. "7" is stored as the number 7, and "admin" as text.
    const QString who = userId.isNull() ? LocalJournalEntryHelper::_getUserId() : userId;
    if (who.trimmed().isEmpty()) return QVariant(QMetaType(QMetaType::LongLong));
    bool ok = false;
    const qint64 n = who.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant(who);
}

QVariantMap header(const QString& number, const QString& description, const QString& referenceType,
                   qint64 referenceId, double total, const QVariant& creator, const QString& day) {
    // One total fills both sides, so the header balances by itself; that the lines do too is up to
    // the caller.
    return QVariantMap{{QStringLiteral("entry_number"), number},
                       {QStringLiteral("entry_date"), day.isEmpty() ? today() : day},
                       {QStringLiteral("description"), description},
                       {QStringLiteral("reference_type"), referenceType},
                       {QStringLiteral("reference_id"), referenceId},
                       {QStringLiteral("total_debit"), total},
                       {QStringLiteral("total_credit"), total},
                       {QStringLiteral("is_posted"), 1},
                       {QStringLiteral("created_by"), creator}};
}

void logged(const QString& source, const QString& kind, const QString& reference, const std::function<void()>& work) {
    try {
        work();
    } catch (const PostingError& e) {
        ErrorLogService::logError(source, QStringLiteral("%1 #%2: %3").arg(kind, reference, e.message()));
        // Thrown on as it is, since it already has the type callers expect.
        throw;
    } catch (const SqlRunner::Error& e) {
        // Reached when the work uses SqlRunner directly instead of run(); callers still get a
        // PostingError. Exceptions of other types pass through without a log line.
        ErrorLogService::logError(source, QStringLiteral("%1 #%2: %3").arg(kind, reference, e.message()));
        throw PostingError(e.message());
    }
}

}  // namespace PostingSql
