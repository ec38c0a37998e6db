/*
 * Turns the e-invoices screen's filter into SQL for the list, the totals and the status counts.
 * The list and the totals share one builder of status and date conditions, which in turn gets its
 * days from dayRange, so both select by the same rules. Totals without a search and the status
 * counts are read from summary tables instead of the invoice rows; a search needs the rows
 * themselves.
 */
#include "zatca_settings/services/zatca_invoices_query.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/functions/json_read.h"

#include <QSqlQuery>

namespace {

// Only a NULL sentAt falls back to createdAt.
const QString kRef = QStringLiteral("COALESCE(sentAt, createdAt)");

// Status and date conditions with their values; the search is added apart.
// On the rows by default; on their tally `t` (status, day) alike, since a
// time's first ten characters compare with bare days as the whole text does.
QString conditions(const ZatcaInvoiceFilter& f, QDate today, QVariantList& values,
                   const QString& status = QStringLiteral("status"), const QString& ref = kRef) {
    // Each condition appends its values in the order of its placeholders, so a caller must bind
    // values of its own after these and put their conditions later in the text.
    QStringList where;
    if (f.status != QLatin1String("all")) {
        where.append(status + QStringLiteral(" = ?"));
        values.append(f.status);
    }
    if (const auto r = ZatcaInvoicesQuery::dayRange(f, today)) {
        // Stored times begin with the day ("yyyy-MM-dd", then "T" or a blank),
        // so comparing with bare days takes the whole first and last day
        // whichever separator a row holds; the expression is the index's.
        where.append(ref + QStringLiteral(" >= ? AND ") + ref + QStringLiteral(" < ?"));
        values.append(r->first.toString(Qt::ISODate));
        // The upper bound is the day after the last one, exclusive: a range of 1 to 3 March ends
        // at "< 03-04", and a time late on 3 March still sorts below it.
        values.append(r->second.addDays(1).toString(Qt::ISODate));
    }
    return where.join(QStringLiteral(" AND "));
}

}  // namespace

namespace ZatcaInvoicesQuery {

// The result is inclusive at both ends. A name not listed here, or "custom" with one of its dates
// missing, falls through to the last line and covers 2000-01-01 up to today.
std::optional<std::pair<QDate, QDate>> dayRange(const ZatcaInvoiceFilter& f, QDate today) {
    const QString& d = f.dateFilter;
    if (d == QLatin1String("all")) return std::nullopt;
    if (d == QLatin1String("today")) return std::pair{today, today};
    // Weeks start on Monday, which dayOfWeek numbers 1: on a Wednesday (3) the range starts two
    // days back, on a Monday it is that day alone.
    if (d == QLatin1String("week")) return std::pair{today.addDays(-(today.dayOfWeek() - 1)), today};
    if (d == QLatin1String("month")) return std::pair{QDate(today.year(), today.month(), 1), today};
    // A rolling window, not a calendar quarter: 90 days back plus today.
    if (d == QLatin1String("quarter")) return std::pair{today.addDays(-90), today};
    if (d == QLatin1String("custom") && f.customStart && f.customEnd) return std::pair{*f.customStart, *f.customEnd};
    return std::pair{QDate(2000, 1, 1), today};
}

SqlTableQuery tableQuery(const ZatcaInvoiceFilter& f, QDate today) {
    SqlTableQuery q;
    q.table = QStringLiteral("zatca_invoices");
    q.columns = {QStringLiteral("invoiceId"), QStringLiteral("status"),    QStringLiteral("icv"),
                 QStringLiteral("totalAmount"), QStringLiteral("createdAt"), QStringLiteral("sentAt")};
    q.searchColumns = {QStringLiteral("invoiceId"), QStringLiteral("uuid")};
    q.newestFirst = true;
    // Fills both halves of the query at once: the condition text is returned and its values go
    // into whereValues. The filter's search text is not applied here.
    q.where = conditions(f, today, q.whereValues);
    return q;
}

ZatcaInvoiceTotals totals(QSqlDatabase db, const ZatcaInvoiceFilter& f, QDate today) {
    QVariantList values;
    if (f.search.isEmpty()) {
        // Without a search the kept tally answers: by day within a range,
        // else by status alone.
        const QString where = conditions(f, today, values, QStringLiteral("t.status"), QStringLiteral("t.day"));
        // The table must match the conditions: t.day appears in them exactly when dayRange gives a
        // range, and this choice rests on the same call.
        const char* table = dayRange(f, today) ? SchemaAdditions::kZatcaInvoiceTotalsTable
                                               : SchemaAdditions::kZatcaStatusTotalsTable;
        // TOTAL gives 0.0 over no rows where SUM would give NULL, so an empty selection reads as
        // zeros. It also makes the row count a real number, hence the conversion to qint64.
        QSqlQuery q = SqlRunner::forwardQuery(
            db, QStringLiteral("SELECT TOTAL(t.row_count), TOTAL(t.net), TOTAL(t.vat), TOTAL(t.total) FROM %1 t")
                        .arg(QLatin1String(table)) +
                    (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
            values);
        // An aggregate without GROUP BY yields one row even when nothing matches, so a missing row
        // means the query failed.
        if (!q.next()) throw SqlRunner::Error(SqlRunner::describe(q.lastError()));
        return {qint64(JsonRead::safeDouble(q.value(0))), JsonRead::safeDouble(q.value(1)),
                JsonRead::safeDouble(q.value(2)), JsonRead::safeDouble(q.value(3))};
    }
    QString where = conditions(f, today, values);
    if (!where.isEmpty()) where += QStringLiteral(" AND ");
    where += QStringLiteral("(instr(lower(invoiceId), ?) > 0 OR instr(lower(uuid), ?) > 0)");
    // Bound twice because the search condition has two placeholders. instr matches literally, so %
    // and _ in the search text are not wildcards.
    values.append(f.search.toLower());
    values.append(f.search.toLower());
    QString sql = QStringLiteral("SELECT COUNT(*), TOTAL(netAmount), TOTAL(vatAmount), TOTAL(totalAmount) FROM zatca_invoices");
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, values);
    if (!q.next()) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), sql);
    return {q.value(0).toLongLong(), JsonRead::safeDouble(q.value(1)), JsonRead::safeDouble(q.value(2)),
            JsonRead::safeDouble(q.value(3))};
}

ZatcaStatusCounts counts(QSqlDatabase db) {
    const QString sql = QStringLiteral("SELECT status, SUM(row_count) FROM %1 GROUP BY status")
                            .arg(QLatin1String(SchemaAdditions::kZatcaStatusTotalsTable));
    QSqlQuery q = SqlRunner::forwardQuery(db, sql);
    ZatcaStatusCounts c;
    while (q.next()) {
        const QString s = q.value(0).toString();
        const qint64 n = q.value(1).toLongLong();
        // Every status adds to the overall count, including one that has no field of its own, so
        // all can exceed the sum of the other three.
        c.all += n;
        if (s == QLatin1String("sent")) c.sent = n;
        else if (s == QLatin1String("pending")) c.pending = n;
        else if (s == QLatin1String("failed")) c.failed = n;
    }
    return c;
}

}  // namespace ZatcaInvoicesQuery
