/*
 * Serves the returns register: the paged list, its filters, its summary figures and the details of
 * one return. Filters become SQL conditions with bound values in matching order, shared by the
 * list and its filtered figures. Times stored as text are compared through a numeric key, local
 * days and microseconds, which is also offered to SQLite as a function that has to be registered
 * before a statement uses it. The list's columns are read by position, so the column text and the
 * row reader must change together.
 */
#include "data/data_source/local/returns/returns_register_rows.h"
#include "data/model/returns/return_choices.h"

#include "core/functions/app_clock.h"

#include "data/data_source/local/items/line_catalogue_names.h"

#include "core/localization/my_translation.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/return_settlement.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/sales/register_time_sql.h"
#include "core/functions/json_read.h"
#include "data/domain/document_time/document_time.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Keeps a database NULL apart from an empty text: a null QString becomes an empty QVariant, while
// "" stays a text.
QVariant registerNullableText(const QString& s) { return s.isNull() ? QVariant() : QVariant(s); }

// Maps column names to the values of the current row. When two columns share a name, the later one
// replaces the earlier, so the order of a SELECT decides which value is kept.
QVariantMap registerRecordMap(const QSqlQuery& q) {
    const QSqlRecord r = q.record();
    QVariantMap out;
    for (int i = 0; i < r.count(); ++i) out.insert(r.fieldName(i), q.value(i));
    return out;
}

QVariantMap registerErrorReply(const QString& message) {
    return {{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), message}};
}

}  // namespace

// Keys that depend on a joined row appear only when that row was found: the invoice's three keys
// with its number, the party's name and tax number each when not null. The party keys are named
// after the side.
QVariantMap ReturnRegisterRow::toMap(ReturnSide side) const {
    QVariantMap m{{QStringLiteral("id"), id},
                  {QStringLiteral("original_invoice_id"), originalInvoiceId},
                  {QStringLiteral("total_return_amount"), totalReturnAmount},
                  {QStringLiteral("tax_return_percent"), taxReturnPercent},
                  {QStringLiteral("final_return_amount"), finalReturnAmount},
                  {QStringLiteral("return_reason"), registerNullableText(returnReason)},
                  {QStringLiteral("notes"), registerNullableText(notes)},
                  {QStringLiteral("refund_method"), registerNullableText(refundMethod)},
                  {QStringLiteral("created_at"), registerNullableText(createdAt)},
                  {QStringLiteral("items_count"), itemsCount}};
    if (originalInvoiceNumber) {
        m.insert(QStringLiteral("original_invoice_number"), *originalInvoiceNumber);
        m.insert(QStringLiteral("original_invoice_date"), registerNullableText(originalInvoiceDate));
        m.insert(QStringLiteral("original_invoice_amount"), originalInvoiceAmount);
    }
    const bool sales = side == ReturnSide::Sales;
    if (!partyName.isNull()) m.insert(sales ? QStringLiteral("customer_name") : QStringLiteral("supplier_name"), partyName);
    if (!partyTaxNumber.isNull())
        m.insert(sales ? QStringLiteral("customer_tax_number") : QStringLiteral("supplier_tax_number"), partyTaxNumber);
    return m;
}

namespace ReturnsRegisterRows {

namespace {

// A key is the Julian day number times this value plus the microseconds since local midnight.
// Present-day keys are near 2 * 10^17, well inside qint64, and dividing a key by this value gives
// its day back.
constexpr qint64 kRegisterMicrosPerDay = qint64(86400) * 1000000;

// Reads exactly count ASCII digits. A position past the end counts as a non-digit, so callers may
// read before they check the length. ok is only ever set to false, which lets several calls share
// one flag.
int registerDigitsAt(const QString& s, qsizetype at, int count, bool* ok) {
    int v = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = at + i < s.size() ? s.at(at + i) : QChar();
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            *ok = false;
            return 0;
        }
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

// created_at without a zone: the common case, read without QDateTime (a
// filter reads every row's time).
std::optional<qint64> registerPlainLocalKey(const QString& s) {
    bool ok = true;
    const int y = registerDigitsAt(s, 0, 4, &ok), mo = registerDigitsAt(s, 5, 2, &ok), d = registerDigitsAt(s, 8, 2, &ok);
    // The length is tested before at(4) and at(7), which must not be called past the end of the
    // text.
    if (!ok || s.size() < 10 || s.at(4) != QLatin1Char('-') || s.at(7) != QLatin1Char('-')) return std::nullopt;
    const QDate date(y, mo, d);
    if (!date.isValid()) return std::nullopt;
    // A date with no time after it stands for midnight.
    qint64 micros = 0;
    if (s.size() > 10) {
        // A time needs at least hours and minutes, so the shortest text with a time is 16
        // characters, such as "2024-05-10 14:30". Seconds and a fraction are optional.
        if ((s.at(10) != QLatin1Char('T') && s.at(10) != QLatin1Char(' ')) || s.size() < 16 ||
            s.at(13) != QLatin1Char(':'))
            return std::nullopt;
        const int h = registerDigitsAt(s, 11, 2, &ok), mi = registerDigitsAt(s, 14, 2, &ok);
        int sec = 0;
        qsizetype at = 16;
        if (at < s.size() && s.at(at) == QLatin1Char(':')) {
            sec = registerDigitsAt(s, 17, 2, &ok);
            at = 19;
        }
        if (!ok || h > 23 || mi > 59 || sec > 59) return std::nullopt;
        qint64 fraction = 0;
        // The fraction is brought to six digits: ".5" becomes 500000, and digits after the sixth
        // are passed over without rounding. A point with no digit after it makes the text
        // unreadable here.
        if (at < s.size() && s.at(at) == QLatin1Char('.')) {
            ++at;
            int taken = 0;
            while (at < s.size() && s.at(at).isDigit()) {
                if (taken < 6) {
                    fraction = fraction * 10 + (s.at(at).unicode() - '0');
                    ++taken;
                }
                ++at;
            }
            if (taken == 0) return std::nullopt;
            while (taken++ < 6) fraction *= 10;
        }
        // Anything left over, such as "Z" or "+03:00", is refused here, so that localKey reads the
        // text with its zone and does not take it for local time.
        if (at != s.size()) return std::nullopt;
        micros = (qint64(h) * 3600 + mi * 60 + sec) * 1000000 + fraction;
    }
    // For example, "1970-01-01 00:00:01.5" gives 2440588 * 86400000000 + 1500000.
    return date.toJulianDay() * kRegisterMicrosPerDay + micros;
}

// The statements below spell this name out in their text, so a change here must be made there too.
const char* const kReturnTimeFunction = "navo_return_local_key";

// Must run on the connection before a statement that calls the function. A text that localKey
// cannot read has to arrive in SQL as NULL: the conditions below test for it with COALESCE and IS
// NULL.
void ensureReturnTime(const QSqlDatabase& db) {
    RegisterTimeSql::ensure(db, kReturnTimeFunction, [](QStringView at) { return localKey(at.toString()); });
}

// The conditions of the filters over the list's tables (ri, inv).
void returnConditions(const QSqlDatabase& db, ReturnSide side, const ReturnRegisterFilters& f, QStringList& where,
                      QVariantList& values) {
    // Each condition appends its placeholders and its values together. The values are bound by
    // position, so the order of the blocks must be the same in both lists.
    if (f.refundMethod) {
        // Rows carry the method in either language, as its key, and the
        // party's balance as the supplier's credit: the method as
        // ReturnSettlement reads it; a word it does not know as it stands.
        const ReturnSettlement::Refund refund = ReturnSettlement::refundOf(*f.refundMethod);
        // A known method is matched by a condition that binds no value; an unknown word adds one
        // placeholder and one value.
        if (refund != ReturnSettlement::Refund::Other) {
            where.append(ReturnSettlement::isRefundSql(refund, QStringLiteral("ri.refund_method")));
        } else {
            where.append(QStringLiteral("ri.refund_method = ?"));
            values.append(*f.refundMethod);
        }
    }
    // Matches any part of the invoice number: "12" finds 12, 112 and 120. Returns whose invoice
    // row is gone drop out of a search.
    if (!f.search.isEmpty()) {
        where.append(QStringLiteral("inv.id IS NOT NULL AND instr(CAST(inv.id AS TEXT), ?) > 0"));
        values.append(f.search);
    }
    if (f.after) {
        // A time is written from its date on and an offset moves it less
        // than a day: a text from two days after the start on is after it
        // or does not read, and stays unread; a text before two days ahead
        // of it is before it or does not read. Only the texts between are
        // read, found along the created_at index; the texts that may not
        // read come from their own index, and stay when they do not.
        ensureReturnTime(db);
        // The division drops the time of day and leaves the start's date. For a start on
        // 2024-05-10, texts before "2024-05-08" fail without being read, texts from "2024-05-12"
        // on pass without being read, and those between are compared by key.
        const QDate start = QDate::fromJulianDay(*f.after / kRegisterMicrosPerDay);
        const QString day = QStringLiteral("yyyy-MM-dd");
        where.append(QStringLiteral("(ri.created_at >= ? AND (ri.created_at >= ? OR "
                                    "COALESCE(navo_return_local_key(ri.created_at) > ?, 1)) OR ri.id IN (SELECT id "
                                    "FROM %1 WHERE (%2) AND navo_return_local_key(created_at) IS NULL))")
                         .arg(QLatin1String(ReturnSideNames::of(side).returns),
                              QLatin1String(SchemaAdditions::kOddReturnTimeCondition)));
        // Bound in the order of the three placeholders: lower day, upper day, exact key. The key
        // comparison is strict, so a time equal to the start is left out.
        values << start.addDays(-2).toString(day) << start.addDays(2).toString(day) << *f.after;
    }
}

// The returns table is ri with or without the invoice, so conditions on ri work in both forms. The
// LEFT JOIN keeps returns whose invoice no longer exists.
QString returnsFrom(ReturnSide side, bool withInvoice = true) {
    const ReturnSideNames& n = ReturnSideNames::of(side);
    if (!withInvoice) return QStringLiteral("FROM %1 ri").arg(QLatin1String(n.returns));
    return QStringLiteral("FROM %1 ri LEFT JOIN %2 inv ON ri.original_invoice_id = inv.id")
        .arg(QLatin1String(n.returns), QLatin1String(n.invoices));
}

// The three figures a statement reads: count, amount, today's count.
std::optional<ReturnRegisterStatistics> figuresOf(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
                                                  QString* error) {
    // The statement must select count, amount and today's count in this order, as they are read by
    // position. A failed statement gives nullopt and, when error is given, its message; a
    // statement without a row gives the default figures.
    try {
        QSqlQuery q = SqlRunner::forwardQuery(db, sql, values);
        ReturnRegisterStatistics s;
        if (q.next()) {
            s.totalReturns = q.value(0).toLongLong();
            s.totalAmount = JsonRead::safeDouble(q.value(1));
            s.todayReturns = q.value(2).toLongLong();
        }
        return s;
    } catch (const SqlRunner::Error& e) {
        if (error) *error = e.message();
        return std::nullopt;
    }
}

}  // namespace

// Empty or unreadable text gives nullopt, which callers must not confuse with an early time. The
// plain reading is tried first; only what it refuses goes to the slower QDateTime.
std::optional<qint64> localKey(const QString& createdAt) {
    if (createdAt.isEmpty()) return std::nullopt;
    if (std::optional<qint64> k = registerPlainLocalKey(createdAt)) return k;
    // A zone designator: converted to the local clock.
    QDateTime at = QDateTime::fromString(createdAt, Qt::ISODateWithMs);
    if (!at.isValid()) return std::nullopt;
    return localKey(at);
}

// Milliseconds are multiplied by 1000 so that these keys compare directly with those read from
// plain text. On a clock three hours ahead of UTC, 2024-05-10T22:00:00Z falls on 2024-05-11 at
// 01:00 and gets that day's number.
qint64 localKey(const QDateTime& at) {
    const QDateTime local = at.toLocalTime();
    return local.date().toJulianDay() * kRegisterMicrosPerDay + qint64(local.time().msecsSinceStartOfDay()) * 1000;
}

// Describes the list as parts that the pager and filteredStatistics put together. The columns are
// matched by position in read(). The conditions may name only ri and inv, and inv only for a
// search, because countFrom leaves out the party and, without a search, the invoice too.
SqlRowsQuery filtered(const QSqlDatabase& db, ReturnSide side, const ReturnRegisterFilters& f) {
    const ReturnSideNames& n = ReturnSideNames::of(side);
    const bool sales = side == ReturnSide::Sales;
    QStringList where;
    QVariantList values;
    returnConditions(db, side, f, where, values);
    // The line count is a correlated count over the return_invoice_id index:
    // a join and GROUP BY over every line would sort the whole line table.
    return {.columns = QStringLiteral("ri.id, ri.original_invoice_id, ri.total_return_amount, ri.tax_return_percent, "
                                      "ri.final_return_amount, ri.return_reason, ri.notes, ri.refund_method, "
                                      "ri.created_at, inv.id, inv.created_at, inv.final_amount, "
                                      "(SELECT COUNT(d.id) FROM %1 d WHERE d.return_invoice_id = ri.id), p.name, "
                                      "p.tax_number")
                                  .arg(QLatin1String(n.returnLines)),
            .from = returnsFrom(side) + QStringLiteral(" LEFT JOIN %1 p ON inv.%2 = p.id")
                                            .arg(sales ? QLatin1String("customers") : QLatin1String("supplier"),
                                                 sales ? QLatin1String("customer_id") : QLatin1String("supplier_id")),
            // The invoice only when the search names its number: SQLite
            // would otherwise look up every counted return's invoice.
            .countFrom = returnsFrom(side, !f.search.isEmpty()),
            .key = QStringLiteral("ri.id"),
            .where = where.join(QStringLiteral(" AND ")),
            .values = values,
            .order = QStringLiteral("ri.created_at"),
            .filtersIndexed = false};
}

// The indexes follow the column text in filtered(); a column added or moved there must be changed
// here as well.
ReturnRegisterRow read(const QSqlQuery& q) {
    ReturnRegisterRow r;
    r.id = q.value(0).toLongLong();
    r.originalInvoiceId = q.value(1).toLongLong();
    r.totalReturnAmount = JsonRead::safeDouble(q.value(2));
    r.taxReturnPercent = JsonRead::safeDouble(q.value(3));
    r.finalReturnAmount = JsonRead::safeDouble(q.value(4));
    r.returnReason = q.value(5).toString();
    r.notes = q.value(6).toString();
    r.refundMethod = q.value(7).toString();
    r.createdAt = q.value(8).toString();
    // Column 9 is the joined invoice's id, null when the join found nothing. The number then stays
    // unset, and toMap leaves out the invoice's keys.
    if (!q.isNull(9)) r.originalInvoiceNumber = q.value(9).toLongLong();
    r.originalInvoiceDate = q.value(10).toString();
    r.originalInvoiceAmount = JsonRead::safeDouble(q.value(11));
    r.itemsCount = q.value(12).toLongLong();
    r.partyName = q.value(13).toString();
    r.partyTaxNumber = q.value(14).toString();
    return r;
}

// Reads the whole register of a side through the same paged reader, with no filter passed. The
// lambda gives the row's id, the value of the key column ri.id.
std::optional<QList<ReturnRegisterRow>> readAll(ReturnSide side, QString* error) {
    QSqlDatabase db = SqliteService::db();
    SqlPagedRows<ReturnRegisterRow> rows;
    rows.setQuery(db, filtered(db, side), &read, [](const ReturnRegisterRow& r) { return r.id; });
    QList<ReturnRegisterRow> out = rows.all();
    // The error is looked at after all() has run, so a read that failed gives nullopt and not the
    // rows collected so far.
    if (!rows.lastError().isEmpty()) {
        if (error) *error = rows.lastError();
        return std::nullopt;
    }
    return out;
}

// Counts and sums the rows that the list shows under the same filters, since it takes its FROM,
// conditions and values from filtered().
std::optional<ReturnRegisterStatistics> filteredStatistics(const QSqlDatabase& db, ReturnSide side,
                                                           const ReturnRegisterFilters& f, QString* error) {
    const SqlRowsQuery rows = filtered(db, side, f);
    // Needed even after filtered(), which registers the function only when a start time is set;
    // the count of today's returns uses it in either case.
    ensureReturnTime(db);
    // A time that does not read is never today's. A time is written from
    // its date on and an offset moves it less than a day: a text before the
    // day before yesterday is no time of today, and is not read.
    const QString sql = QStringLiteral("SELECT COUNT(*), COALESCE(SUM(ri.final_return_amount), 0), "
                                       "COALESCE(SUM(CASE WHEN ri.created_at >= ? THEN navo_return_local_key(ri.created_at) > ? END), 0) ") +
                        rows.countFrom + (rows.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + rows.where);
    const QDate today = QDate::fromJulianDay(f.todayFrom / kRegisterMicrosPerDay);
    // These two values belong to placeholders in the SELECT part, which stand before those of the
    // WHERE part, so they must come first in the list.
    QVariantList values{today.addDays(-2).toString(QStringLiteral("yyyy-MM-dd")), f.todayFrom};
    values += rows.values;
    return figuresOf(db, sql, values, error);
}

std::optional<ReturnRegisterStatistics> statistics(ReturnSide side, QString* error) {
    // The count and sum of every return from the tally the triggers keep (a
    // shop's years of returns are not summed at every opening); today's
    // returns by their day in the shop, over the created_at index.
    const QString tally = QLatin1String(side == ReturnSide::Sales ? SchemaAdditions::kSalesReturnsTallyTable
                                                                  : SchemaAdditions::kPurchaseReturnsTallyTable);
    // A tally without its row reads as 0 through COALESCE. The columns keep the order that
    // figuresOf expects.
    const QString sql = QStringLiteral("SELECT COALESCE((SELECT row_count FROM %2 WHERE tally = 1), 0), "
                                       "COALESCE((SELECT amount FROM %2 WHERE tally = 1), 0), "
                                       "(SELECT COUNT(*) FROM %1 WHERE %3)")
                            .arg(QLatin1String(ReturnSideNames::of(side).returns), tally,
                                 DocumentTime::inDaysSql(QStringLiteral("created_at")));
    // The same day is given as first and last, so the range covers today alone.
    const QDate today = AppClock::today();
    return figuresOf(SqliteService::db(), sql, DocumentTime::daysValues(today, today), error);
}

// Answers with a reply map: "success" with the return and its lines, or "error" with a message
// when the return is not found or a statement fails.
QVariantMap getReturnDetails(ReturnSide side, const QString& returnId) {
    const ReturnSideNames& n = ReturnSideNames::of(side);
    const QSqlDatabase db = SqliteService::db();
    // The joined item columns come after d.*, so in the line's map an item's name_ar, name_en or
    // barcode replaces a line column of the same name, with null when the item is gone.
    const QString linesSql =
        side == ReturnSide::Sales
            ? QStringLiteral("SELECT d.*, i.name_ar, i.name_en, i.barcode, %2 FROM %1 d "
                             "LEFT JOIN items i ON d.product_id = i.id WHERE d.return_invoice_id = ?")
                  .arg(QLatin1String(n.returnLines), LineCatalogueNames::columns(QStringLiteral("d")))
            : QStringLiteral("SELECT d.*, %2 FROM %1 d WHERE d.return_invoice_id = ?")
                  .arg(QLatin1String(n.returnLines), LineCatalogueNames::columns(QStringLiteral("d")));
    try {
        QSqlQuery q = SqlRunner::forwardQuery(
            db,
            QStringLiteral("SELECT ri.*, inv.id AS original_invoice_number, inv.created_at AS original_invoice_date, "
                           "inv.final_amount AS original_invoice_amount FROM %1 ri "
                           "LEFT JOIN %2 inv ON ri.original_invoice_id = inv.id WHERE ri.id = ?")
                .arg(QLatin1String(n.returns), QLatin1String(n.invoices)),
            {returnId});
        if (!q.next()) return registerErrorReply(txt("606"));
        // The row is copied into a map before finish(), which ends the statement and its hold on
        // the current row.
        const QVariantMap info = registerRecordMap(q);
        q.finish();
        QSqlQuery lines = SqlRunner::forwardQuery(db, linesSql, {returnId});
        QVariantList details;
        while (lines.next()) {
            QVariantMap line = registerRecordMap(lines);
            LineCatalogueNames::name(line);
            details.append(line);
        }
        // next() returns false both at the end and on a failure, so the error is checked here;
        // without it a list cut short would be answered as a success.
        if (lines.lastError().isValid()) return registerErrorReply(lines.lastError().text());
        return {{QStringLiteral("status"), QStringLiteral("success")},
                {QStringLiteral("return_info"), info},
                {QStringLiteral("return_details"), details}};
    } catch (const SqlRunner::Error& e) {
        return registerErrorReply(e.message());
    }
}

}  // namespace ReturnsRegisterRows
