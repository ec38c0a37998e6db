/*
 * Builds the SQL behind the paged expenses list and its totals, and turns result rows into
 * ExpensesModel. One helper translates a Filter for both the expenses and their tallies, so the
 * page and its count apply the same date and category conditions. A search can only be answered
 * from the expenses themselves, so it moves counting and summing from the tallies to the matching
 * rows. SQL texts and bound values are appended together, condition by condition, and have to stay
 * in the same order.
 */
#include "data/data_source/local/local_expenses_data/expenses_list_rows.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/functions/json_read.h"

#include <QSqlQuery>

namespace ExpensesListRows {

namespace {

// "2025-03-05" leading the stored date: a text that does not start with
// such a date is never within a range.
const char* const kDayPattern = "'[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*'";

// The nth "?" across the joined where texts takes the nth entry of values, so a condition and its
// values are appended in one go. The texts are joined with AND: one that uses OR needs its own
// parentheses.
struct Conditions {
    QStringList where;
    QVariantList values;
};

// The date and category conditions, on the columns of the row `row` (the
// expenses or their tally: both store expense_date and expense_category).
Conditions dateAndCategory(const QString& row, const Filter& f) {
    Conditions c;
    if (f.category) appendTextEquals(c.where, c.values, row + QStringLiteral(".expense_category"), *f.category);
    if (f.from && f.to) {
        // Both ends are included. Only the first ten characters are compared, so with `to`
        // 2025-03-31 a stored "2025-03-31T18:20" still passes; comparing the whole text would drop
        // it. Text order equals date order only for year-month-day texts, which the GLOB ensures.
        c.where.append(QStringLiteral("%1.expense_date GLOB %2 AND substr(%1.expense_date, 1, 10) BETWEEN ? AND ?")
                           .arg(row, QLatin1String(kDayPattern)));
        c.values << f.from->toString(Qt::ISODate) << f.to->toString(Qt::ISODate);
    }
    return c;
}

// The search as LIKE patterns, its wildcards taken literally.
void appendSearch(Conditions& c, const QString& needle) {
    if (needle.isEmpty()) return;
    QString escaped = needle;
    // The backslash is doubled first: done last, it would also double the ones just put before %
    // and _. The search 50%_a becomes 50\%\_a.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    const QString pattern = QLatin1Char('%') + escaped + QLatin1Char('%');
    // The parentheses keep the three tests together once the date and category are joined to them
    // with AND. The id is matched as text, so 12 also finds 112 and 120; the pattern is bound once
    // per test.
    c.where.append(QStringLiteral("(e.expense_title LIKE ? ESCAPE '\\' OR e.expense_description LIKE ? ESCAPE '\\' "
                                  "OR CAST(e.id AS TEXT) LIKE ? ESCAPE '\\')"));
    c.values << pattern << pattern << pattern;
}

QString joined(const QStringList& where) { return where.join(QStringLiteral(" AND ")); }

// NULL stays nullopt, apart from an empty text. A REAL value is written by realText instead of
// QVariant's own conversion.
std::optional<QString> textAt(const QSqlQuery& q, int i) {
    const QVariant v = q.value(i);
    if (v.isNull()) return std::nullopt;
    return v.typeId() == QMetaType::Double ? JsonRead::realText(JsonRead::safeDouble(v)) : v.toString();
}

// The count and sum of the expenses under the date and category filters
// (`c`, on the tally `t`), read from their tally: by day within a range,
// else by category alone.
QString tallySql(const QString& what, const Filter& f, const Conditions& c) {
    // This must be the same test as in dateAndCategory: a range adds a condition on
    // t.expense_date, so the table has to hold days. With one date alone both ignore it.
    const char* table = f.from && f.to ? SchemaAdditions::kExpensesListTotalsTable : SchemaAdditions::kExpenseCategoryTotalsTable;
    return QStringLiteral("SELECT %1 FROM %2 t").arg(what, QLatin1String(table)) +
           (c.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + joined(c.where));
}

}  // namespace

SqlRowsQuery filtered(const Filter& f) {
    Conditions c = dateAndCategory(QStringLiteral("e"), f);
    appendSearch(c, f.search);
    // Without a search the count comes from the tally under the same filters.
    const Conditions tally = dateAndCategory(QStringLiteral("t"), f);
    // read() takes these columns by position, from 0 for e.id to 13 for e.tax_percent: a column
    // added or moved here needs the same change there.
    return SqlRowsQuery{.columns = QStringLiteral("e.id, e.expense_title, e.expense_description, e.expense_amount, "
                                                  "e.expense_category, e.expense_date, e.expense_invoice, "
                                                  "e.expense_created_at, e.expense_updated_at, e.account_id, "
                                                  "e.account_name, e.net_amount, e.tax_amount, e.tax_percent"),
                        .from = QStringLiteral("FROM expenses e"),
                        .key = QStringLiteral("e.id"),
                        .where = joined(c.where),
                        .values = c.values,
                        .newestFirst = true,
                        .order = QStringLiteral("e.expense_date"),
                        .countSql = f.search.isEmpty() ? tallySql(QStringLiteral("COALESCE(SUM(t.row_count), 0)"), f, tally)
                                                       : QString(),
                        .countValues = f.search.isEmpty() ? tally.values : QVariantList{},
                        .filtersIndexed = false};
}

ExpensesModel read(const QSqlQuery& q) {
    ExpensesModel m;
    m.id = q.value(0).toString();
    m.expenseTitle = textAt(q, 1);
    m.expenseDescription = textAt(q, 2);
    m.expenseAmount = textAt(q, 3).value_or(QString());
    m.expenseCategory = textAt(q, 4);
    m.expenseDate = textAt(q, 5);
    m.expenseInvoice = textAt(q, 6);
    m.expenseCreatedAt = textAt(q, 7);
    m.expenseUpdatedAt = textAt(q, 8);
    if (!q.value(9).isNull()) {
        bool ok = false;
        // A value that is not a whole number leaves accountId unset instead of turning it into 0.
        const qint64 id = q.value(9).toString().toLongLong(&ok);
        if (ok) m.accountId = id;
    }
    m.accountName = textAt(q, 10);
    m.netAmount = textAt(q, 11);
    m.taxAmount = textAt(q, 12);
    m.taxPercent = textAt(q, 13);
    return m;
}

Totals totals(const QSqlDatabase& db, const Filter& f) {
    QString sql;
    Conditions c;
    if (f.search.isEmpty()) {
        c = dateAndCategory(QStringLiteral("t"), f);
        // Tally rows are added up: counts 3 and 2 with amounts 100 and 50 give 5 and 150. SUM over
        // no rows is NULL, which COALESCE turns into 0.
        sql = tallySql(QStringLiteral("COALESCE(SUM(t.row_count), 0), COALESCE(SUM(t.amount), 0)"), f, c);
    } else {
        c = dateAndCategory(QStringLiteral("e"), f);
        appendSearch(c, f.search);
        // WHERE can be fixed here because a search that is not empty always adds a condition.
        sql = QStringLiteral("SELECT COUNT(*), COALESCE(SUM(%1), 0) FROM expenses e WHERE ")
                  .arg(QString::fromLatin1(SchemaAdditions::kStoredNumberSql).arg(QStringLiteral("e.expense_amount"))) +
              joined(c.where);
    }
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, c.values);
    Totals out;
    if (q.next()) {
        out.count = q.value(0).toLongLong();
        out.amount = JsonRead::safeDouble(q.value(1));
    }
    return out;
}

QStringList categories(const QSqlDatabase& db) {
    // The category tally holds each category once; its newest expense is the
    // first step of the category's index.
    const QString newest = QStringLiteral("(SELECT e.%1 FROM expenses e WHERE e.expense_category = c.expense_category "
                                          "ORDER BY e.expense_date DESC, e.id DESC LIMIT 1)");
    // The subquery is used twice, for the newest date and for its id, so two categories last used
    // on the same day are ordered by the higher expense id. With ids 9 and 12 on that day, the
    // category of 12 comes first.
    QSqlQuery q = SqlRunner::forwardQuery(
        db, QStringLiteral("SELECT c.expense_category FROM %1 c WHERE c.expense_category IS NOT NULL "
                           "ORDER BY %2 DESC, %3 DESC")
                .arg(QLatin1String(SchemaAdditions::kExpenseCategoryTotalsTable), newest.arg(QStringLiteral("expense_date")),
                     newest.arg(QStringLiteral("id"))),
        {});
    QStringList out;
    while (q.next()) out.append(q.value(0).toString());
    return out;
}

}  // namespace ExpensesListRows
