/*
 * Presents the customers' summary as one indexed list made of two stretches: the paged parties in
 * m_parties, then the held rows in m_rows. setQuery or take fills both stretches, while setRows
 * empties the first and holds the whole list in the second. Adjustments are never written to the
 * tally; they are replayed on each party's row as it is read. A failed page read shows only
 * through lastError, so callers check it after reading.
 */
#include "data/domain/local_aging_reports_helper/aging_summary_rows.h"

#include "core/functions/json_read.h"
#include "core/services/sqlite/schema_additions_aging.h"

#include <QDate>
#include <QSqlQuery>

#include <algorithm>

namespace {

// The kept parties with a balance, by it (ties by the party's number): the
// columns AgingSummaryRows::readRow reads, the whole-day number of the
// as-of date written by the program, never input. The order walks the
// parties' balance index.
SqlRowsQuery keptParties(const QString& asOf) {
    const qint64 day = QDate::fromString(asOf, QStringLiteral("yyyy-MM-dd")).toJulianDay();
    SqlRowsQuery q;
    // The average age comes from the tally alone: the sum of (as-of day - document day) is count *
    // as-of - sum of days. For days 100 and 104 as of 110, (2 * 110 - 204) / 2 = 8, and the
    // largest age is 110 - 100 = 10.
    q.columns = QStringLiteral("c.id, c.name, t.invoice_count, t.total_invoiced, t.total_paid, t.balance, "
                               "CASE WHEN t.day_count > 0 THEN CAST(t.day_count * %1 - t.day_sum AS REAL) / t.day_count END, "
                               "%1 - %2")
                    .arg(day)
                    .arg(CreditDocumentsSql::dayNumber(QStringLiteral("t.first_day")));
    q.from = QStringLiteral("FROM ext_aging_parties t JOIN customers c ON c.id = t.party_id");
    q.key = QStringLiteral("t.party_id");
    q.where = QStringLiteral("t.side = 0 AND t.balance > ") + QLatin1String(CreditDocumentsSql::kSettled);
    // Negated, so that rising order puts the largest balance first and ties still run by rising
    // id, as in the exact statement.
    q.order = QStringLiteral("-t.balance");
    q.newestFirst = false;
    q.filtersIndexed = false;
    return q;
}

}  // namespace

QVariantMap AgingSummaryRows::readRow(const QSqlQuery& q) {
    const QVariant avg = q.value(6);
    const QVariant max = q.value(7);
    const QVariant name = q.value(1);
    return {{QStringLiteral("id"), q.value(0)},
            {QStringLiteral("customer_name"), name.isNull() ? QString() : name.toString()},
            {QStringLiteral("invoice_count"), q.value(2)},
            {QStringLiteral("total_invoiced"), JsonRead::safeDouble(q.value(3))},
            {QStringLiteral("total_paid"), JsonRead::safeDouble(q.value(4))},
            {QStringLiteral("balance"), JsonRead::safeDouble(q.value(5))},
            {QStringLiteral("avg_days_outstanding"), JsonRead::safeDouble(avg.isNull() ? QVariant(QStringLiteral("0")) : avg)},
            {QStringLiteral("max_days_outstanding"), max.isNull() ? 0 : max.toInt()}};
}

void AgingSummaryRows::move(QVariantMap& row, const char* field, double by) {
    const QString key = QLatin1String(field);
    row.insert(key, JsonRead::safeDouble(row.value(key)) + by);
}

void AgingSummaryRows::setQuery(QSqlDatabase db, const QString& asOf, std::shared_ptr<const Moves> moves, QVariantList added) {
    // The lambda holds its own share of the moves, since pages are read long after this call
    // returns.
    m_parties.setQuery(
        std::move(db), keptParties(asOf),
        [moves](const QSqlQuery& q) {
            QVariantMap row = readRow(q);
            if (moves) {
                const auto found = moves->constFind(row.value(QStringLiteral("id")).toString());
                if (found != moves->constEnd())
                    for (const Move& m : *found) {
                        // A balance of 500 with a payment on account of 80 reads 420, yet the row
                        // keeps the place 500 gave it.
                        move(row, m.field, m.fieldBy);
                        move(row, "balance", m.balanceBy);
                    }
            }
            return row;
        },
        [](const QVariantMap& row) { return row.value(QStringLiteral("id")).toLongLong(); });
    m_rows = std::move(added);
}

void AgingSummaryRows::take(QSqlDatabase db, Found found) {
    if (!found.paged) {
        setRows(std::move(found.rows));
        return;
    }
    setQuery(std::move(db), found.asOf, found.moves, std::move(found.rows));
    m_parties.takeFirstPage(std::move(found.parties));
}

void AgingSummaryRows::setRows(QVariantList rows) {
    m_parties.clear();
    m_rows = std::move(rows);
}

void AgingSummaryRows::readFirstInto(Found& found) const {
    // Called for its effect: it loads the page that readFirstPage hands over.
    m_parties.at(0);
    found.parties = m_parties.readFirstPage();
}

QVariantMap AgingSummaryRows::at(qsizetype i) const {
    const qsizetype parties = m_parties.size();
    if (i < parties) return m_parties.at(i);
    // With 3 parties, i = 4 is m_rows[1]; past the end it gives an empty map.
    return m_rows.value(i - parties).toMap();
}

QVariantList AgingSummaryRows::first(qsizetype most) const {
    QVariantList out;
    const qsizetype n = std::min(most, size());
    for (qsizetype i = 0; i < n; ++i) out.append(at(i));
    return out;
}
