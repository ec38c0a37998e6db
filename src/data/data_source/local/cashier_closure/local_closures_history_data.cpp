#include "data/data_source/local/cashier_closure/local_closures_history_data.h"

#include "core/functions/console_print.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "core/functions/json_read.h"
#include "data/domain/document_time/document_time.h"

#include <QSqlQuery>

#include <memory>

namespace {

// A closure column read as a number the way the program reads one.
QString tolerantNumber(const char* column) {
    return QString::fromLatin1(SchemaAdditions::kStoredNumberSql).arg(QStringLiteral("cc.") + QLatin1String(column));
}

bool filterGiven(const std::optional<QString>& v) { return v && !v->isEmpty(); }

QSqlQuery runHistory(const QString& sql, const QVariantList& values) {
    // A worker reads on its own connection; the owner thread on the main handle.
    return SqlRunner::forwardQuery(SqliteService::readConnection(), sql, values);
}

QString historyCause(const std::exception& e) {
    if (const auto* s = dynamic_cast<const SqlRunner::Error*>(&e)) return s->message();
    return QString::fromUtf8(e.what());
}

// The user's condition alone (on the closures `cc` or on the kept tally).
void userCondition(const QString& userId, const QString& column, QStringList& where, QVariantList& values) {
    if (userId.isEmpty()) return;
    where.append(column + QStringLiteral(" = ?"));
    bool ok = false;
    const qint64 id = userId.trimmed().toLongLong(&ok);
    values << (ok ? QVariant(id) : QVariant(userId));
}

// Whether the filter searches or bounds the dates: the tally by user
// cannot answer it.
bool narrowed(const ClosuresHistoryFilter& f) {
    return filterGiven(f.cashierName) || filterGiven(f.closureId) || filterGiven(f.fromDate) || filterGiven(f.toDate);
}

// How the conditions may reach the shift end: through its index (a page
// walks it in order until it is full), or row by row (the figures read
// every row the filter keeps; a range of days held on the index would read
// each of them through it, a lookup a row, where the table read in order is
// the cheaper).
enum class EndIndex { Walked, Skipped };

// The filter's conditions on the closures `cc`, bound in this order.
void historyConditions(const ClosuresHistoryFilter& f, QStringList& where, QVariantList& values,
                       EndIndex endIndex = EndIndex::Walked) {
    userCondition(f.userId, QStringLiteral("cc.user_id"), where, values);
    if (filterGiven(f.cashierName)) {
        where.append(QStringLiteral("cc.cashier_name LIKE ?"));
        values << QStringLiteral("%") + *f.cashierName + QStringLiteral("%");
    }
    if (filterGiven(f.closureId)) {
        where.append(QStringLiteral("cc.id LIKE ?"));
        values << QStringLiteral("%") + *f.closureId + QStringLiteral("%");
    }
    // The shift end's day in the shop, a time stored with a zone too.
    const auto day = [](const std::optional<QString>& d) {
        return filterGiven(d) ? QDate::fromString(*d, QStringLiteral("yyyy-MM-dd")) : QDate();
    };
    // A unary plus keeps the text and hides the index from the planner.
    const QString end = endIndex == EndIndex::Walked ? QStringLiteral("cc.shift_end_date") : QStringLiteral("+cc.shift_end_date");
    DocumentTime::appendInDays(where, values, end, day(f.fromDate), day(f.toDate));
}

// The figures' statement: over the kept tally's rows (nothing but the user
// asked), else over the filtered closures.
QString figuresSql(const ClosuresHistoryFilter& f, bool fromTally, QVariantList& values) {
    QStringList where;
    QStringList parts;
    QString from;
    if (!fromTally) {
        historyConditions(f, where, values, EndIndex::Skipped);
        parts << QStringLiteral("COUNT(*) AS count");
        for (const SchemaAdditions::ClosureSum& s : SchemaAdditions::closureSums())
            parts << QStringLiteral("TOTAL(%1) AS %2").arg(tolerantNumber(s.column), QLatin1String(s.total));
        from = QStringLiteral(" FROM cashier_closures cc");
    } else {
        userCondition(f.userId, QStringLiteral("user_id"), where, values);
        parts << QStringLiteral("TOTAL(row_count) AS count");
        for (const SchemaAdditions::ClosureSum& s : SchemaAdditions::closureSums())
            parts << QStringLiteral("TOTAL(%1) AS %1").arg(QLatin1String(s.total));
        from = QStringLiteral(" FROM ") + QLatin1String(SchemaAdditions::kClosuresUserTotalsTable);
    }
    QString sql = QStringLiteral("SELECT ") + parts.join(QStringLiteral(", ")) + from;
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    return sql;
}

}  // namespace

QVariantMap LocalClosuresHistoryData::getClosuresHistory(const ClosuresHistoryFilter& filter) const {
    try {
        QVariantList values;
        // A file that could not be given the tally (read-only) sums its closures.
        const bool fromTally = !narrowed(filter) && SqlRunner::tableExists(SqliteService::readConnection(),
                                                                          QLatin1String(SchemaAdditions::kClosuresUserTotalsTable));
        QSqlQuery t = runHistory(figuresSql(filter, fromTally, values), values);
        QVariantMap totals;
        if (t.next()) {
            for (const SchemaAdditions::ClosureSum& s : SchemaAdditions::closureSums())
                totals.insert(QLatin1String(s.total), JsonRead::safeDouble(t.value(QLatin1String(s.total))));
            totals.insert(QStringLiteral("count"), int(t.value(QStringLiteral("count")).toLongLong()));
        }
        t.finish();
        return {{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("totals"), totals}};
    } catch (const std::exception& e) {
        const QString cause = historyCause(e);
        Console::print(QStringLiteral("Error in getClosuresHistory: ") + cause);
        return {{QStringLiteral("status"), QStringLiteral("error")},
                {QStringLiteral("message"), QStringLiteral("خطأ في استرجاع البيانات: ") + cause},
                {QStringLiteral("totals"), QVariantMap()}};
    }
}

SqlRowsQuery LocalClosuresHistoryData::historyRows(const ClosuresHistoryFilter& filter) {
    QStringList where;
    QVariantList values;
    historyConditions(filter, where, values);
    // The searches and the calendar days have no index: the shift end's
    // index (the user's, for a cashier's own list) is walked until a page
    // is full.
    return {.columns = QStringLiteral("cc.*, m.name AS user_name"),
            .from = QStringLiteral("FROM cashier_closures cc LEFT JOIN myadmin m ON cc.user_id = m.id"),
            .countFrom = QStringLiteral("FROM cashier_closures cc"),
            .key = QStringLiteral("cc.id"),
            .where = where.join(QStringLiteral(" AND ")),
            .values = values,
            .order = QStringLiteral("cc.shift_end_date"),
            .filtersIndexed = false};
}

SqlPagedRows<QVariantMap>::Read LocalClosuresHistoryData::recordReader() {
    // Every page holds the same columns: their names are read once.
    auto reader = std::make_shared<std::optional<SqlRunner::RowReader>>();
    return [reader](const QSqlQuery& q) {
        if (!*reader) reader->emplace(q);
        return (*reader)->read(q);
    };
}

QVariantMap LocalClosuresHistoryData::getClosureDetails(qint64 closureId) const {
    try {
        QSqlQuery q = runHistory(QStringLiteral("SELECT * FROM cashier_closures WHERE id = ?"), {closureId});
        if (!q.next())
            return {{QStringLiteral("status"), QStringLiteral("error")},
                    {QStringLiteral("message"), QStringLiteral("الإقفال غير موجود")}};
        const QVariantMap info = SqlRunner::row(q);
        q.finish();
        const QVariant id = info.value(QStringLiteral("id"));
        QSqlQuery s = runHistory(QStringLiteral("SELECT * FROM sales_invoices WHERE closure_id = ?"), {id});
        const QVariantList sales = SqlRunner::rowList(s);
        QSqlQuery r = runHistory(QStringLiteral("SELECT * FROM returns_sales_invoices WHERE closure_id = ?"), {id});
        const QVariantList returns = SqlRunner::rowList(r);
        return {{QStringLiteral("status"), QStringLiteral("success")},
                {QStringLiteral("closure_info"), info},
                {QStringLiteral("sales_invoices"), sales},
                {QStringLiteral("returns_invoices"), returns}};
    } catch (const std::exception& e) {
        const QString cause = historyCause(e);
        Console::print(QStringLiteral("Error in getClosureDetails: ") + cause);
        return {{QStringLiteral("status"), QStringLiteral("error")},
                {QStringLiteral("message"), QStringLiteral("خطأ في استرجاع تفاصيل الإقفال: ") + cause}};
    }
}

QVariantMap LocalClosuresHistoryData::_calculateTotals(const QList<QVariantMap>& rows) {
    QVariantMap out;
    for (const SchemaAdditions::ClosureSum& s : SchemaAdditions::closureSums()) {
        double total = 0;
        for (const QVariantMap& r : rows) total += JsonRead::finiteDouble(r.value(QLatin1String(s.column)));
        out.insert(QLatin1String(s.total), total);
    }
    out.insert(QStringLiteral("count"), rows.size());
    return out;
}
