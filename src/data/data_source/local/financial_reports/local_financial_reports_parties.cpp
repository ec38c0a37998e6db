// Returns, customers, suppliers and top-selling reports of
// LocalFinancialReportsData. Every sum and count of a party runs in its own
// grouped subquery joined by key, so an invoice, payment or return counts
// once however many of the others the party has.

#include "core/services/sqlite/schema_additions.h"
#include "core/functions/money.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/model/report_row.h"
#include "data/data_source/local/financial_reports/enveloped_report.h"
#include "data/data_source/local/financial_reports/local_financial_reports_data.h"
#include "data/data_source/local/financial_reports/report_sql.h"
#include "core/functions/json_read.h"
#include "data/domain/document_time/document_time.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace {

// Takes the calendar day as the QDateTime itself holds it, with no conversion between zones. An
// invalid value gives an empty text.
QString dayText(const QDateTime& t) {
    return t.date().toString(QStringLiteral("yyyy-MM-dd"));
}

// Percent with two decimals; null when the divisor is 0 or null, or the part null.
QVariant percentOf(const QVariant& part, const QVariant& whole) {
    // A missing figure stays missing instead of turning into 0 percent, so a reader can tell "no
    // sales" from "no returns".
    if (part.isNull() || whole.isNull()) return QVariant();
    const double w = JsonRead::safeDouble(whole);
    if (w == 0) return QVariant();
    // Multiplies before dividing and rounds last: 1 of 3 gives 33.33.
    return Money::round(JsonRead::safeDouble(part) * 100.0 / w);
}

// The side-specific names of the party reports.
struct PartySide {
    // These names are spliced into the SQL text, since table and column names cannot be bound as
    // parameters. They must therefore stay fixed names from the code and not come from input.
    QString party;        // customers | supplier
    QString invoices;     // sales_invoices | purchases_invoices
    QString details;      // sales_invoice_details | purchases_invoice_details
    QString payments;     // customers_payments | supplier_payments
    QString returns;      // returns_sales_invoices | returns_purchases_invoices
    QString returnLines;  // returns_*_invoice_details
    QString key;          // customer_id | supplier_id
    QString nameKey;      // customer_name | supplier_name
    // Not owned here: it points at a constant of SchemaAdditions and is wrapped in a QLatin1String
    // wherever it is used.
    const char* deferredTotals;  // the kept sums of the party's deferred invoices
};

// Built on the first call and kept for the life of the program, so its address is stable.
// getReturnsReport tells the two sides apart by comparing that address, which means a side has to
// be passed on by reference; a copy of it would be taken for the purchase side.
const PartySide& salesSide() {
    static const PartySide s{QStringLiteral("customers"), QStringLiteral("sales_invoices"),
                             QStringLiteral("sales_invoice_details"), QStringLiteral("customers_payments"),
                             QStringLiteral("returns_sales_invoices"), QStringLiteral("returns_sales_invoice_details"),
                             QStringLiteral("customer_id"), QStringLiteral("customer_name"),
                             SchemaAdditions::kCustomerDeferredTotalsTable};
    return s;
}

// The values are matched to the fields by position alone. Nearly all fields are QStrings, so a
// reordered field would still compile and send the wrong table name into the SQL.
const PartySide& purchaseSide() {
    static const PartySide s{QStringLiteral("supplier"), QStringLiteral("purchases_invoices"),
                             QStringLiteral("purchases_invoice_details"), QStringLiteral("supplier_payments"),
                             QStringLiteral("returns_purchases_invoices"), QStringLiteral("returns_purchases_invoice_details"),
                             QStringLiteral("supplier_id"), QStringLiteral("supplier_name"),
                             SchemaAdditions::kSupplierDeferredTotalsTable};
    return s;
}

// Rows of one fixed set of keys, made row after row: a row's values come in
// the order of the keys (or sit where the keys' places say), and every reader
// takes the row as a map (see ReportRow).
class RowMaker {
public:
    // The key set is built once and then shared by the rows, so a long list does not carry its own
    // copy of the key texts per row.
    explicit RowMaker(QStringList keys, QList<qsizetype> places = {}) : m_keys(ReportRow::keys(std::move(keys), std::move(places))) {}
    // The array's length becomes the row's length. Nothing here compares it with the number of
    // keys, so the caller has to list one value per key.
    template <std::size_t N>
    QVariant make(QVariant (&values)[N]) const {
        ReportRow::SharedValues row = ReportRow::values(qsizetype(N));
        QVariant* out = row->at.data();
        // The values are moved out, which leaves the caller's array emptied; it is meant to be a
        // throwaway filled for this one row.
        for (QVariant& v : values) *out++ = std::move(v);
        return make(std::move(row));
    }
    // Takes over values that already exist. Together with places this lets a row show a selection
    // of a longer set of values without copying them.
    QVariant make(ReportRow::SharedValues values) const { return QVariant::fromValue(ReportRow(m_keys, std::move(values))); }

private:
    ReportRow::SharedKeys m_keys;
};

// Everything a party report lists of its parties.
struct PartyReport {
    QVariantList activity;  // every party with its period, by the period's amount
    QVariantMap stats;
    // At most ten rows, drawn from the parties with an invoice in the period. The list by count
    // has the same limit and source but is ranked by itself, so the two may hold different
    // parties.
    QVariantList topByAmount;
    QVariantList topByCount;
    QVariantList balances;  // the parties owing, with their deferred invoices of all time
};

// The columns of a party's row in the list (the keys in this order).
// After them the party's deferred invoices of all time, read by its row
// among the balances.
enum PartyColumn {
    // The order carries meaning in three places. cId to cBalance follow the columns of the party
    // SELECT, the first twelve follow the keys of the activity rows, and cColumns is the number of
    // values to allocate. A new column that is not part of the activity row belongs after
    // cReturned and before cColumns.
    cId, cName, cPhone, cEmail, cAddress, cBalance, cInvoices, cTotal, cPaid, cLast, cReturns, cReturned,
    cDeferredCount, cDeferredTotal, cColumns
};

// One party's figures as they are read: the values its rows read are
// filled in place (the party's fields as stored, then its sums), so the
// lists share them without copying.
struct PartyLine {
    qint64 id = 0;
    double balance = 0;  // the stored balance as a number, 0 when null
    qint64 invoices = 0;
    double total = 0;
    std::optional<qint64> lastWall;  // the latest sale's wall time (DocumentTime::wallMs)
    // Handed to the lists as it is. Once the activity list has taken it over, the line's columns
    // can no longer be read.
    ReportRow::SharedValues row;
    // Writes into the shared values, so a change is also seen by a list row already made from
    // them.
    QVariant& operator[](PartyColumn c) { return row->at[c]; }
    const QVariant& at(PartyColumn c) const { return row->at.at(c); }
};

}  // namespace
// The macro specialises a Qt template and has to stand at global scope, which is why the unnamed
// namespace is closed before it and opened again after it. Declaring the type relocatable lets
// QList move lines as raw memory while it grows.
Q_DECLARE_TYPEINFO(PartyLine, Q_RELOCATABLE_TYPE);
namespace {

// A party's place in a list: the largest figure first, a tie to the earlier
// party (sorted beside its figure, not through the party's line).
struct Ranked {
    double figure;
    qint64 id;
    qsizetype at;  // the party's line
    // The id settles ties because std::sort does not keep equal elements in their former order.
    // With 500 for both party 7 and party 3, party 3 comes first on each run.
    bool operator<(const Ranked& o) const { return figure != o.figure ? figure > o.figure : id < o.id; }
};

// One statement reads every party, the period's invoices, payments and
// returns, and the deferred invoices of all time; the parties' figures,
// rankings and totals are summed here. Every sum and count runs over its own
// rows by the party's number, so an invoice, payment or return counts once
// however many of the others the party has.
PartyReport partyReport(const QSqlDatabase& db, const PartySide& s, const QString& countKey, const QString& totalKey,
                        bool defaults, const QString& from, const QString& to) {
    // The column has no alias, so this fits the single-table invoice part. The joined returns part
    // has to build its own conditions with r. and i. in front.
    const QString inDays = DocumentTime::inDaysSql(QStringLiteral("created_at"));
    // The position at which a part is added is the number the row callback receives: 0 parties, 1
    // invoices, 2 payments, 3 returns, 4 deferred invoices. Inserting or moving a part means
    // changing those numbers below and the count of bound day values.
    const auto statementParts = [&s, &inDays](bool kept) {
        QList<ReportSql::Part> parts;
        ReportSql::addPart(parts, QStringLiteral("SELECT id AS k, name, phone, email, address, balance FROM %1").arg(s.party),
                           QStringLiteral("k name phone email address balance"));
        // In date order, so a party's last invoice is the last one read.
        ReportSql::addPart(parts,
                           QStringLiteral("SELECT CAST(%2 AS INTEGER) AS k, final_amount AS amount, created_at AS at FROM %1 "
                                          "WHERE %3 AND %2 IS NOT NULL ORDER BY created_at")
                               .arg(s.invoices, s.key, inDays),
                           QStringLiteral("k amount at"));
        // The cast brings keys stored as text to the number of the party's id, so payments under
        // "7" and "07" land in one group. Payments without a key form a null group, which the
        // reader skips.
        ReportSql::addPart(parts,
                           QStringLiteral("SELECT CAST(%2 AS INTEGER) AS k, SUM(paid_amount) AS total FROM %1 "
                                          "WHERE %3 GROUP BY k")
                               .arg(s.payments, s.key, DocumentTime::inDaysSql(QStringLiteral("payment_date"))),
                           QStringLiteral("k total"));
        // A return reaches its party through the original invoice, and both the return and that
        // invoice have to lie in the period. This part therefore uses up two sets of day values.
        ReportSql::addPart(parts,
                           QStringLiteral("SELECT CAST(i.%3 AS INTEGER) AS k, COUNT(*) AS n, SUM(r.final_return_amount) AS total "
                                          "FROM %1 r JOIN %2 i ON i.id = r.original_invoice_id WHERE %4 AND %5 GROUP BY k")
                               .arg(s.returns, s.invoices, s.key, DocumentTime::inDaysSql(QStringLiteral("r.created_at")),
                                    DocumentTime::inDaysSql(QStringLiteral("i.created_at"))),
                           QStringLiteral("k n total"));
        // All-time deferred invoices, kept summed by the party's number beside
        // the invoices. A file where that table could not be made (read-only)
        // sums them here: grouped by the stored key, then the few groups whose
        // texts name the same party ("7", "07") merged.
        ReportSql::addPart(
            parts,
            kept ? QStringLiteral("SELECT party_key AS k, invoice_count AS n, total FROM %1").arg(QLatin1String(s.deferredTotals))
                 : QStringLiteral("SELECT CAST(raw AS INTEGER) AS k, SUM(n) AS n, SUM(total) AS total FROM ("
                                  "SELECT %2 AS raw, COUNT(*) AS n, SUM(final_amount) AS total FROM %1 "
                                  "WHERE selected_payment_method = 'deferred' AND %2 IS NOT NULL GROUP BY %2) GROUP BY k")
                       .arg(s.invoices, s.key),
            QStringLiteral("k n total"));
        return parts;
    };

    QList<PartyLine> lines;
    // Maps a party's id to its place in `lines`. Places are kept rather than pointers because
    // `lines` may reallocate while rows are still coming in.
    QHash<qint64, qsizetype> lineOf;
    struct Sold {
        qint64 k;
        double amount;
        QVariant at;
    };
    // One grouped row of payments, returns or deferred invoices. What a and b mean depends on the
    // part: the sum for payments, the count and the sum for the other two.
    struct Summed {
        qsizetype part;
        qint64 k;
        QVariant a, b;
    };
    // Waiting rooms for rows that arrive before their party. A row whose party is already known is
    // added at once and does not stay here, which keeps both lists short when the parties come
    // first.
    QList<Sold> sold;
    QList<Summed> summed;
    // A row counts towards its party's line; false while that line is not read.
    const auto addSold = [&](Sold& x) {
        // Without a line the row is left untouched and false is returned, so the same row can be
        // offered again after the read.
        const qsizetype at = lineOf.value(x.k, -1);
        if (at < 0) return false;
        PartyLine& line = lines[at];
        ++line.invoices;
        line.total += x.amount;
        // The latest time as an instant (rows come in date order; one read
        // before its party may be earlier than those after it), labelled by
        // its shop day: a text whose first ten characters are not its shop's
        // day (a time stored with a zone) is shown as its wall time.
        const QString text = x.at.toString();
        const std::optional<qint64> wall = DocumentTime::wallMs(text);
        QVariant& last = line[cLast];
        // The first time is taken even if it cannot be read as a time. After that a sale replaces
        // it when its own time is readable and not earlier, or when the one kept was unreadable.
        // On equal times the one added later wins.
        if (last.isNull() || (wall && (!line.lastWall || *wall >= *line.lastWall))) {
            line.lastWall = wall;
            const QDate day = DocumentTime::day(text);
            // For example, in a shop two hours ahead of UTC, a time stored as 22:30 UTC on the 5th
            // belongs to the 6th, so its first ten characters name the wrong day and the wall time
            // is shown. The stored value can be moved away here because `text` was taken from it
            // beforehand.
            last = !day.isValid() || day.toString(QStringLiteral("yyyy-MM-dd")) == QStringView(text).left(10)
                       ? std::move(x.at)
                       : QVariant(DocumentTime::wallText(text));
        }
        return true;
    };
    // Follows the same contract as addSold: the values are moved only after the line is found, so
    // a false result leaves the row whole for a second attempt. The values are assigned, not
    // added, since the statement delivers one grouped row per party and part.
    const auto addSummed = [&](Summed& x) {
        const qsizetype at = lineOf.value(x.k, -1);
        if (at < 0) return false;
        PartyLine& line = lines[at];
        if (x.part == 2) {
            line[cPaid] = std::move(x.a);
        } else if (x.part == 3) {
            line[cReturns] = std::move(x.a);
            line[cReturned] = std::move(x.b);
        } else {
            line[cDeferredCount] = std::move(x.a);
            line[cDeferredTotal] = std::move(x.b);
        }
        return true;
    };
    // Runs the whole statement and refills the four containers. They are cleared first because a
    // failed attempt may already have delivered rows, and those would count twice on the second
    // run.
    const auto read = [&](bool kept) {
        lines.clear();
        lineOf.clear();
        sold.clear();
        summed.clear();
        // One set of values per day condition, four in all: invoices one, payments one, returns
        // two. The party part and the deferred part have no date limit and bind nothing.
        const QVariantList days = DocumentTime::daysValues(from, to);
        ReportSql::eachRawPartRow(db, QString(), statementParts(kept), days + days + days + days,
                                  [&](qsizetype part, const ReportSql::RawRow& r) {
                                      // The part's own columns start at 1, and its key k is the
                                      // first of them. A row without a key belongs to no party and
                                      // is dropped.
                                      if (r.isNull(1)) return;
                                      const qint64 key = r.integer(1);
                                      if (part == 0) {
                                          PartyLine line;
                                          line.id = key;
                                          // Room for all columns is made at once. Those no later
                                          // part fills stay null, which is how the lists recognise
                                          // a party without payments, returns or deferred
                                          // invoices.
                                          line.row = ReportRow::values(cColumns);
                                          // The shift by one skips the leading column: cId (0)
                                          // reads column 1 and cBalance (5) reads column 6.
                                          for (int c = cId; c <= cBalance; ++c) line[PartyColumn(c)] = r.value(c + 1);
                                          line.balance = JsonRead::safeDouble(line.at(cBalance));
                                          // Has to come before the append, while the size is still
                                          // the index the new line is about to get.
                                          lineOf.insert(line.id, lines.size());
                                          lines.append(std::move(line));
                                      } else if (part == 1) {
                                          sold.append({key, r.real(2), r.value(3)});
                                          // Summed at once when its party was read before it.
                                          if (addSold(sold.last())) sold.removeLast();
                                      } else {
                                          summed.append({part, key, r.value(2), r.value(3)});
                                          if (addSummed(summed.last())) summed.removeLast();
                                      }
                                  });
    };
    try {
        read(true);
    } catch (const SqlRunner::Error&) {
        // A missing kept table is the one failure with a way around it. If the table exists the
        // error had another cause and goes on to the caller, since a second run would hide it.
        if (SqlRunner::tableExists(db, QLatin1String(s.deferredTotals))) throw;
        // Reads everything again, not just the deferred part, because the parts form one
        // statement.
        read(false);
    }
    // Rows read before their party, or of no party.
    for (Sold& x : sold) addSold(x);
    // By now all parties are known, so a row still without a line names a party that is not in the
    // table. It is ignored here and so is missing from the totals as well, which are summed from
    // the lines.
    for (Summed& x : summed) addSummed(x);

    PartyReport out;
    // The period's totals; with no invoice a sum is 0 or null, as the side shows it.
    qint64 invoices = 0;
    double total = 0, balance = 0;
    bool anyBalance = false;
    for (const PartyLine& l : lines) {
        invoices += l.invoices;
        total += l.total;
        // Works like SQL's SUM, which ignores nulls and gives null when there is nothing else.
        // Balances of 50 and -50 give 0, while a table with no balance at all gives `none`.
        if (!l.at(cBalance).isNull()) {
            anyBalance = true;
            balance += l.balance;
        }
    }
    // The customers report asks for zeros and the suppliers report for nulls. The choice affects
    // just the three stats below that may have nothing to sum.
    const QVariant none = defaults ? QVariant(qlonglong(0)) : QVariant();
    // Counts all parties read, including those with no invoice in the period.
    out.stats.insert(countKey, qlonglong(lines.size()));
    out.stats.insert(QStringLiteral("total_invoices"), qlonglong(invoices));
    out.stats.insert(totalKey, invoices > 0 ? QVariant(total) : none);
    // The average is per invoice, not per party: 900 over 4 invoices is 225, however many parties
    // bought.
    out.stats.insert(QStringLiteral("average_invoice_value"), invoices > 0 ? QVariant(total / double(invoices)) : none);
    out.stats.insert(QStringLiteral("total_outstanding_balance"), anyBalance ? QVariant(balance) : none);

    // The ten first by amount and by count, of the parties with invoices; a
    // tie goes to the earlier party.
    QList<qsizetype> active;
    // Leaving out parties without invoices also keeps the average of the top rows from dividing by
    // zero.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).invoices > 0) active.append(i);
    const RowMaker top({s.nameKey, QStringLiteral("phone"), totalKey, QStringLiteral("invoices_count"),
                       QStringLiteral("average_invoice_amount")});
    // Ranks a fresh copy of the indexes on each call, so the second ranking does not depend on the
    // order left by the first. `before` tells whether one line ranks strictly ahead of another.
    const auto topTen = [&](auto before) {
        QList<qsizetype> ranked = active;
        const auto ten = ranked.begin() + std::min<qsizetype>(ranked.size(), 10);
        // Sorts no further than the ten places shown; the rest stay in no particular order. Asking
        // `before` both ways finds a tie without the callers having to handle one, and the id then
        // decides.
        std::partial_sort(ranked.begin(), ten, ranked.end(), [&](qsizetype a, qsizetype b) {
            const PartyLine &x = lines.at(a), &y = lines.at(b);
            if (before(x, y)) return true;
            if (before(y, x)) return false;
            return x.id < y.id;
        });
        QVariantList list;
        for (qsizetype i = 0; i < ranked.size() && i < 10; ++i) {
            const PartyLine& l = lines.at(ranked.at(i));
            // Name and phone are copied, not moved, because the line's own values are still needed
            // for the balances and the activity list.
            QVariant values[] = {l.at(cName), l.at(cPhone), l.total, qlonglong(l.invoices), l.total / double(l.invoices)};
            list.append(top.make(values));
        }
        return list;
    };
    out.topByAmount = topTen([](const PartyLine& a, const PartyLine& b) { return a.total > b.total; });
    out.topByCount = topTen([](const PartyLine& a, const PartyLine& b) { return a.invoices > b.invoices; });

    // The parties owing, most first (a tie to the earlier party), with their
    // deferred invoices of all time.
    QList<Ranked> owing;
    // A balance of zero, a negative one and a null one, which reads as 0, are all left out.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).balance > 0) owing.append({lines.at(i).balance, lines.at(i).id, i});
    std::sort(owing.begin(), owing.end());
    // Fills in what no grouped row supplied. It changes the party's own values, so a zero set for
    // the balances is in place for good.
    const auto zeroWhenNull = [](QVariant& v) {
        if (v.isNull()) v = qlonglong(0);
    };
    // A party's row among them reads the values of its row in the list.
    const RowMaker owed({s.nameKey, QStringLiteral("phone"), QStringLiteral("outstanding_balance"),
                         QStringLiteral("deferred_invoices_count"), QStringLiteral("total_deferred_amount")},
                        {cName, cPhone, cBalance, cDeferredCount, cDeferredTotal});
    out.balances.reserve(owing.size());
    for (const Ranked& r : owing) {
        PartyLine& l = lines[r.at];
        zeroWhenNull(l[cDeferredCount]);
        zeroWhenNull(l[cDeferredTotal]);
        // Passes on a shared handle and not a copy of the values, so the line keeps its row. This
        // loop has to run before the activity list, which moves that handle away. The columns the
        // activity loop still writes are not among the five shown here.
        out.balances.append(owed.make(l.row));
    }

    // The list: by the period's amount, a tie to the earlier party.
    QList<Ranked> order(lines.size());
    // Parties without invoices stay in the list with a total of 0. With totals 0, 900 and 0 for
    // parties 1, 2 and 3 the order is 2, 1, 3.
    for (qsizetype i = 0; i < order.size(); ++i) order[i] = {lines.at(i).total, lines.at(i).id, i};
    std::sort(order.begin(), order.end());
    // Given without places, so the twelve keys pair with the columns cId to cReturned in their
    // order. The two deferred values lie beyond the last key and do not show in this list.
    const RowMaker activity({s.key, s.nameKey, QStringLiteral("phone"), QStringLiteral("email"), QStringLiteral("address"),
                            QStringLiteral("current_balance"), QStringLiteral("total_invoices"),
                            QStringLiteral("total_purchases"), QStringLiteral("total_payments"),
                            QStringLiteral("last_purchase_date"), QStringLiteral("total_returns"),
                            QStringLiteral("total_return_amount")});
    // A null that still carries the string type, so the date column has one type whether or not
    // the party bought anything.
    const QVariant noDate{QMetaType::fromType<QString>()};
    out.activity.reserve(lines.size());
    for (const Ranked& r : order) {
        // The last use of the party's values: its sums go in, then the list
        // takes them over.
        PartyLine& l = lines[r.at];
        l[cInvoices] = qlonglong(l.invoices);
        // The total is inserted as a double when there are invoices and as an integer 0 when there
        // are none.
        l[cTotal] = l.invoices > 0 ? QVariant(l.total) : QVariant(qlonglong(0));
        zeroWhenNull(l[cPaid]);
        if (l.invoices == 0) l[cLast] = noDate;
        zeroWhenNull(l[cReturns]);
        zeroWhenNull(l[cReturned]);
        // After this move the line's row is gone, so nothing may read its columns any more; the
        // plain members id, balance, invoices and total remain usable.
        out.activity.append(activity.make(std::move(l.row)));
    }
    return out;
}

}  // namespace

// The sales and purchase halves go through the same lambdas, told apart by the PartySide they get,
// and then meet in one map. The return rate is worked out for sales alone. A SqlRunner::Error from
// any statement discards what was gathered and gives a failure with the Arabic prefix, so no
// half-filled report is returned.
QVariantMap LocalFinancialReportsData::getReturnsReport(const QString& from, const QString& to) const {
    const QSqlDatabase db = connection();
    const QString prefix = QStringLiteral("خطأ في استرداد تقرير المرتجعات: ");
    try {
        ReportSql::Snapshot snapshot(db);
        const Period p = periodOf(from, to);
        // Answers one inDays condition. Statements with two such conditions bind range + range.
        const QVariantList range = p.range();
        const auto inDays = [](const char* column) { return DocumentTime::inDaysSql(QLatin1String(column)); };
        // The left joins keep a return whose invoice or party is missing, with a null name. The
        // lines are counted in a subquery because joining them would repeat the return once per
        // line.
        auto returnsOf = [&](const PartySide& s, const QString& partyName) {
            const QString sql = QStringLiteral(
                "SELECT r.id AS return_id, r.original_invoice_id, p.name AS %5, r.total_return_amount, "
                "r.final_return_amount, r.return_reason, r.refund_method, %7 AS return_date, "
                "(SELECT COUNT(*) FROM %4 d WHERE d.return_invoice_id = r.id) AS returned_items_count "
                "FROM %1 r LEFT JOIN %2 i ON i.id = r.original_invoice_id LEFT JOIN %3 p ON p.id = i.%6 "
                "WHERE %8 ORDER BY r.created_at DESC");
            // The eight texts go in through a single arg() call, which replaces all markers in one
            // pass. Chained calls could mistake a percent sign inside an inserted date expression
            // for a marker of their own.
            return ReportSql::list(db,
                                   sql.arg(s.returns, s.invoices, s.party, s.returnLines, partyName, s.key,
                                           DocumentTime::daySql(QStringLiteral("r.created_at")), inDays("r.created_at")),
                                   range);
        };
        // The address comparison picks the side, so it works with the reference salesSide()
        // returns and not with a copy. The figures are inserted after the two labels, and a figure
        // of the same name would replace the label.
        auto summaryOf = [&](const PartySide& s, const QString& type, const QString& name) {
            const QVariantMap row = ReportSql::returnsOfRange(db, &s == &salesSide(), range);
            QVariantMap out{{QStringLiteral("return_type"), type}, {QStringLiteral("return_type_name"), name}};
            for (auto it = row.cbegin(); it != row.cend(); ++it) out.insert(it.key(), it.value());
            return out;
        };
        // Ranks by returned amount, not quantity. Lines of an item that no longer exists stay in,
        // through the left join, and the name stored on the line is passed along for them. A
        // return with two lines of one product adds 2 to the quantities summed but 1 to
        // return_frequency. In SQLite the CROSS JOIN also fixes the order of the walk, returns
        // first and then their lines.
        auto mostReturned = [&](const PartySide& s) {
            return ReportSql::list(
                db,
                QStringLiteral("SELECT MAX(%3) AS product_name, SUM(d.return_quantity) AS total_returned_quantity, "
                               "SUM(d.return_amount) AS total_return_amount, COUNT(DISTINCT r.id) AS return_frequency, "
                               "AVG(d.unit_price) AS average_unit_price FROM %1 r CROSS JOIN %2 d ON d.return_invoice_id = r.id "
                               "LEFT JOIN items it ON it.id = d.product_id "
                               "WHERE %5 GROUP BY %4 "
                               "ORDER BY total_return_amount DESC LIMIT 10")
                    .arg(s.returns, s.returnLines,
                         ReportSql::itemName(QStringLiteral("it"), QStringLiteral("d.product_name"), m_english),
                         ReportSql::itemKey(QStringLiteral("it"), QStringLiteral("d.product_name")), inDays("r.created_at")),
                range);
        };
        // "غير محدد" as a label must not merge a missing reason with a stored one
        // of that text: group by the stored value, label afterwards.
        auto reasonsOf = [&](const QString& column) {
            // Used for both return_reason and refund_method. The column name is placed in the SQL
            // as text and is also the key of the row, so it has to be a plain column that both
            // returns tables have. The result lists the sales rows first, then the purchase rows,
            // and source_type tells them apart.
            QVariantList out;
            for (const auto& [side, source] : {std::pair{&salesSide(), QStringLiteral("sales")},
                                               std::pair{&purchaseSide(), QStringLiteral("purchases")}}) {
                const QVariantList rows = ReportSql::list(
                    db,
                    QStringLiteral("SELECT %1, COUNT(*) AS frequency, SUM(final_return_amount) AS total_amount, "
                                   "'%3' AS source_type FROM %2 WHERE %4 GROUP BY %1")
                        .arg(column, side->returns, source, inDays("created_at")),
                    range);
                for (const QVariant& r : rows) {
                    QVariantMap row = r.toMap();
                    if (row.value(column).isNull()) row.insert(column, QStringLiteral("غير محدد"));
                    out.append(row);
                }
            }
            return out;
        };
        // A day with returns on both sides gives two rows, not one: the sales row with zeros for
        // purchases, then the purchase row with zeros for sales. `side` exists just to fix that
        // order and is not selected by the outer query. The column names come from the first
        // SELECT of the union, so the second has to keep the same order.
        const QVariantList byDate = ReportSql::list(
            db,
            QStringLiteral("SELECT return_date, sales_returns_count, sales_returns_amount, purchase_returns_count, "
                           "purchase_returns_amount FROM ("
                           "SELECT %1 AS return_date, COUNT(*) AS sales_returns_count, "
                           "SUM(final_return_amount) AS sales_returns_amount, 0 AS purchase_returns_count, "
                           "0 AS purchase_returns_amount, 0 AS side FROM returns_sales_invoices "
                           "WHERE %2 GROUP BY 1 "
                           "UNION ALL SELECT %1, 0, 0, COUNT(*), SUM(final_return_amount), 1 "
                           "FROM returns_purchases_invoices WHERE %2 GROUP BY 1) "
                           "ORDER BY return_date ASC, side ASC")
                .arg(DocumentTime::daySql(QStringLiteral("created_at")), inDays("created_at")),
            range + range);
        // Without any invoice the count is 0 and the sum null; percentOf turns both cases into a
        // null rate.
        const QVariantMap invoiced = ReportSql::one(
            db,
            QStringLiteral("SELECT COUNT(*) AS total_sales_invoices, SUM(final_amount) AS total_sales_amount "
                           "FROM sales_invoices WHERE %1")
                .arg(inDays("created_at")),
            range);
        // Both the return and its invoice have to lie in the period, so the rate sets returns
        // against the invoices they came from. An invoice of 31 January returned on 2 February
        // does not count in February's rate, although it is listed among February's returns.
        const QVariantMap returned = ReportSql::one(
            db,
            QStringLiteral("SELECT COUNT(*) AS total_returns, SUM(r.final_return_amount) AS total_return_amount "
                           "FROM returns_sales_invoices r JOIN sales_invoices i ON i.id = r.original_invoice_id "
                           "WHERE %1 AND %2")
                .arg(inDays("r.created_at"), inDays("i.created_at")),
            range + range);
        QVariantMap rate;
        rate.insert(QStringLiteral("total_sales_invoices"), invoiced.value(QStringLiteral("total_sales_invoices")));
        rate.insert(QStringLiteral("total_sales_amount"), invoiced.value(QStringLiteral("total_sales_amount")));
        rate.insert(QStringLiteral("total_returns"), returned.value(QStringLiteral("total_returns")));
        rate.insert(QStringLiteral("total_return_amount"), returned.value(QStringLiteral("total_return_amount")));
        // Compares the number of returns with the number of invoices: 5 returns on 200 invoices
        // give 2.5. An invoice returned in two parts adds 2.
        rate.insert(QStringLiteral("return_rate_percentage"),
                    percentOf(returned.value(QStringLiteral("total_returns")), invoiced.value(QStringLiteral("total_sales_invoices"))));
        rate.insert(QStringLiteral("return_amount_percentage"),
                    percentOf(returned.value(QStringLiteral("total_return_amount")), invoiced.value(QStringLiteral("total_sales_amount"))));

        QVariantMap m;
        m.insert(QStringLiteral("period"), QVariantMap{{QStringLiteral("from_date"), from}, {QStringLiteral("to_date"), to}});
        m.insert(QStringLiteral("sales_returns"), returnsOf(salesSide(), QStringLiteral("customer_name")));
        m.insert(QStringLiteral("purchase_returns"), returnsOf(purchaseSide(), QStringLiteral("supplier_name")));
        m.insert(QStringLiteral("returns_summary"),
                 QVariantList{summaryOf(salesSide(), QStringLiteral("sales_returns"), QStringLiteral("مرتجعات المبيعات")),
                              summaryOf(purchaseSide(), QStringLiteral("purchase_returns"), QStringLiteral("مرتجعات المشتريات"))});
        m.insert(QStringLiteral("most_returned_sales_products"), mostReturned(salesSide()));
        m.insert(QStringLiteral("most_returned_purchase_products"), mostReturned(purchaseSide()));
        m.insert(QStringLiteral("return_reasons_analysis"), reasonsOf(QStringLiteral("return_reason")));
        m.insert(QStringLiteral("refund_methods_analysis"), reasonsOf(QStringLiteral("refund_method")));
        m.insert(QStringLiteral("returns_by_date"), byDate);
        m.insert(QStringLiteral("return_rate_analysis"), rate);
        return EnvelopedReport::success(m);
    } catch (const SqlRunner::Error& e) {
        return EnvelopedReport::failure(prefix, e.message());
    }
}

// Works on whole days: the time of day in the given bounds is dropped. Without bounds it runs from
// the start of the month to today, whereas the suppliers report runs on to the end of the month.
// All its lists come from one partyReport call.
QVariantMap LocalFinancialReportsData::getCustomersReport(const std::optional<QDateTime>& fromIn,
                                                          const std::optional<QDateTime>& toIn) const {
    const QSqlDatabase db = connection();
    const QString prefix = QStringLiteral("خطأ في استرداد تقرير العملاء: ");
    try {
        ReportSql::Snapshot snapshot(db);
        const QString from = fromIn ? dayText(*fromIn) : monthStart();
        const QString to = toIn ? dayText(*toIn) : today().toString(QStringLiteral("yyyy-MM-dd"));
        // The returned period is not needed, as partyReport makes its own bound values from the
        // two texts. The call stands before the first query so that a bad day stops the report
        // early.
        periodOf(from, to);  // refuses a day that does not read
        const PartySide& s = salesSide();
        QVariantMap m;
        m.insert(QStringLiteral("period"), QVariantMap{{QStringLiteral("from_date"), from}, {QStringLiteral("to_date"), to}});
        // The names given here become the keys of the stats and of the top rows, and `true` asks
        // for zeros where there is nothing to sum.
        const PartyReport r = partyReport(db, s, QStringLiteral("total_active_customers"), QStringLiteral("total_revenue"),
                                          true, from, to);
        m.insert(QStringLiteral("general_stats"), r.stats);
        m.insert(QStringLiteral("customers_report"), r.activity);
        m.insert(QStringLiteral("top_by_revenue"), r.topByAmount);
        m.insert(QStringLiteral("top_by_frequency"), r.topByCount);
        m.insert(QStringLiteral("customers_with_balances"), r.balances);
        return EnvelopedReport::success(m);
    } catch (const SqlRunner::Error& e) {
        return EnvelopedReport::failure(prefix, e.message());
    }
}

// Shares partyReport with the customers report and adds three lists with statements of their own:
// payment methods, new suppliers and products by supplier. Those three read the database
// separately, so they depend on the snapshot taken above to agree with the rest.
QVariantMap LocalFinancialReportsData::getSuppliersReport(const std::optional<QDateTime>& fromIn,
                                                          const std::optional<QDateTime>& toIn) const {
    const QSqlDatabase db = connection();
    const QString prefix = QStringLiteral("خطأ في استرداد تقرير الموردين: ");
    try {
        ReportSql::Snapshot snapshot(db);
        const QString from = fromIn ? dayText(*fromIn) : monthStart();
        const QString to = toIn ? dayText(*toIn) : monthEnd();
        const QVariantList range = periodOf(from, to).range();
        const PartySide& s = purchaseSide();
        QVariantMap m;
        m.insert(QStringLiteral("period"), QVariantMap{{QStringLiteral("from_date"), from}, {QStringLiteral("to_date"), to}});
        // With `false` the sums stay null when the period has no purchase, where the customers
        // report shows 0.
        const PartyReport r = partyReport(db, s, QStringLiteral("total_active_suppliers"), QStringLiteral("total_purchases"),
                                          false, from, to);
        m.insert(QStringLiteral("general_stats"), r.stats);
        m.insert(QStringLiteral("suppliers_report"), r.activity);
        m.insert(QStringLiteral("top_by_purchases"), r.topByAmount);
        m.insert(QStringLiteral("top_by_frequency"), r.topByCount);
        m.insert(QStringLiteral("suppliers_with_balances"), r.balances);
        // Counts a supplier once per method: three cash invoices from one supplier give 1 in
        // unique_suppliers and 3 in invoices_count. A supplier who used two methods appears under
        // both, so the first column cannot be added up to a number of suppliers.
        m.insert(QStringLiteral("payment_method_analysis"),
                 ReportSql::list(db,
                                 QStringLiteral("SELECT selected_payment_method, COUNT(DISTINCT supplier_id) AS unique_suppliers, "
                                                "COUNT(*) AS invoices_count, SUM(final_amount) AS total_amount "
                                                "FROM purchases_invoices WHERE %1 "
                                                "AND supplier_id IS NOT NULL GROUP BY selected_payment_method "
                                                "ORDER BY total_amount DESC")
                                     .arg(DocumentTime::inDaysSql(QStringLiteral("created_at"))),
                                 range));
        // The period selects suppliers by their registration date, while the count and the sum
        // cover their purchases of all time. Subqueries instead of a join keep a supplier who has
        // no purchases yet, with 0 in both.
        m.insert(QStringLiteral("new_suppliers"),
                 ReportSql::list(db,
                                 QStringLiteral("SELECT p.name AS supplier_name, p.phone, p.email, %1 AS registration_date, "
                                                "(SELECT COUNT(*) FROM purchases_invoices i WHERE CAST(i.supplier_id AS INTEGER) = p.id) "
                                                "AS purchases_count, (SELECT COALESCE(SUM(i.final_amount), 0) FROM purchases_invoices i "
                                                "WHERE CAST(i.supplier_id AS INTEGER) = p.id) AS total_purchased "
                                                "FROM supplier p WHERE %2 ORDER BY p.date DESC")
                                     .arg(DocumentTime::daySql(QStringLiteral("p.date")),
                                          DocumentTime::inDaysSql(QStringLiteral("p.date"))),
                                 range));
        // Groups by the supplier's id, so two suppliers of the same name are not merged. An
        // invoice without a known supplier drops out, while a line whose item is gone stays
        // through the left join. The list has no limit, and its length grows with the suppliers
        // and products of the period.
        m.insert(QStringLiteral("top_products_by_supplier"),
                 ReportSql::list(db,
                                 QStringLiteral("SELECT p.name AS supplier_name, MAX(%1) AS product_name, SUM(d.quantity) AS total_quantity, "
                                                "SUM(d.total_price) AS total_amount, AVG(d.unit_price) AS average_unit_price "
                                                "FROM purchases_invoices i CROSS JOIN purchases_invoice_details d ON d.invoice_id = i.id "
                                                "JOIN supplier p ON p.id = i.supplier_id "
                                                "LEFT JOIN items it ON it.id = CAST(d.product_id AS INTEGER) "
                                                "WHERE %3 "
                                                "GROUP BY p.id, %2 "
                                                "ORDER BY supplier_name, total_amount DESC")
                                     .arg(ReportSql::itemName(QStringLiteral("it"), QStringLiteral("d.product_name"), m_english),
                                          ReportSql::itemKey(QStringLiteral("it"), QStringLiteral("d.product_name")),
                                          DocumentTime::inDaysSql(QStringLiteral("i.created_at"))),
                                 range));
        return EnvelopedReport::success(m);
    } catch (const SqlRunner::Error& e) {
        return EnvelopedReport::failure(prefix, e.message());
    }
}

// Builds a list of SELECTs over two shared WITH tables and runs them together, so the sold lines
// are gathered once for all rankings. Each addPart call returns the index under which that part's
// rows are found afterwards. Missing bounds mean the start of the month and today.
QVariantMap LocalFinancialReportsData::getTopSellingItemsReport(const OptText& fromIn, const OptText& toIn) const {
    const QSqlDatabase db = connection();
    const QString prefix = QStringLiteral("خطأ في استرداد تقرير أفضل المنتجات مبيعاً: ");
    try {
        ReportSql::Snapshot snapshot(db);
        const QString from = fromIn.value_or(monthStart());
        const QString to = toIn.value_or(today().toString(QStringLiteral("yyyy-MM-dd")));
        const QVariantList range = periodOf(from, to).range();
        // Applies to each ranking separately and is also reported to the reader under "period".
        const int limit = 20;
        // The period's sold lines are walked once (invoices by date, each
        // invoice's lines from the covering index) into `sold`; every list
        // of the report is a part of one statement over it.
        const QString with = QStringLiteral(
            "WITH sold AS MATERIALIZED (SELECT d.id AS detail_id, d.invoice_id, d.product_id, %1 AS product_name, "
            "%2 AS product_key, d.quantity, d.unit_price, d.total_price FROM sales_invoices i CROSS JOIN sales_invoice_details d "
            "INDEXED BY ext_idx_sales_invoice_details_invoice_lines ON d.invoice_id = i.id "
            "LEFT JOIN items it ON it.id = d.product_id "
            "WHERE %3), "
            // Each product's figures, summed once for the three rankings;
            // its invoices counted as distinct ids within the product. A
            // product is its item, whichever language it was sold in.
            "per_product AS MATERIALIZED (SELECT MAX(product_id) AS product_id, MAX(product_name) AS product_name, "
            "SUM(quantity) AS quantity, SUM(total_price) AS revenue, AVG(unit_price) AS average_price, "
            "COUNT(DISTINCT invoice_id) AS invoices FROM sold GROUP BY product_key) ")
            .arg(ReportSql::itemName(QStringLiteral("it"), QStringLiteral("d.product_name"), m_english),
                 ReportSql::itemKey(QStringLiteral("it"), QStringLiteral("d.product_name")),
                 DocumentTime::inDaysSql(QStringLiteral("i.created_at")));
        QList<ReportSql::Part> parts;
        // `names` lists the column names, separated by spaces, in the order of the SELECT. They
        // become the keys of the result rows, so a column added to the SELECT needs its name at
        // the same place.
        auto part = [&parts](const QString& select, const char* names) {
            return ReportSql::addPart(parts, select, QString::fromLatin1(names));
        };
        // The average price is taken over sold lines and not weighted by quantity: one line of 1
        // piece at 10 and one of 99 pieces at 20 give 15. Distinct product ids are counted, so
        // lines without an id add nothing to unique_products.
        const qsizetype summaryPart = part(
            QStringLiteral("SELECT (SELECT COUNT(DISTINCT product_id) FROM per_product) AS unique_products, "
                           "SUM(x.quantity) AS total_quantity, "
                           "SUM(x.total_price) AS total_revenue, AVG(x.unit_price) AS average_unit_price FROM sold x"),
            "unique_products total_quantity total_revenue average_unit_price");
        // The printed list: each product's quantity, revenue, average price
        // and category, by revenue; the revenue ranking is the same list.
        const qsizetype itemsPart = part(
            QStringLiteral("SELECT t.product_name, t.total_quantity_sold, t.total_revenue, t.average_price, "
                           "(SELECT c.name_ar FROM items it JOIN categories c ON c.id = it.categories_id "
                           "WHERE it.id = t.product_id) AS category_name FROM (SELECT product_id, product_name, "
                           "quantity AS total_quantity_sold, revenue AS total_revenue, average_price FROM per_product "
                           "ORDER BY total_revenue DESC LIMIT %1) t ORDER BY t.total_revenue DESC")
                .arg(limit),
            "product_name total_quantity_sold total_revenue average_price category_name");
        // Ranked from per_product again and not from the printed list, since a cheap product may
        // sell in great numbers without reaching the first twenty by revenue.
        const qsizetype quantityPart = part(
            QStringLiteral("SELECT product_name, quantity AS total_quantity FROM per_product "
                           "ORDER BY total_quantity DESC LIMIT %1")
                .arg(limit),
            "product_name total_quantity");
        // An invoice with several lines of a product counts once.
        const qsizetype frequencyPart = part(
            QStringLiteral("SELECT product_name, invoices AS frequency FROM per_product "
                           "ORDER BY frequency DESC LIMIT %1")
                .arg(limit),
            "product_name frequency");
        // The inner joins leave out lines whose item or category is missing, so these revenues can
        // add up to less than total_revenue. Grouping by id keeps two categories with the same
        // name apart.
        const qsizetype categoriesPart = part(
            QStringLiteral("SELECT c.name_ar AS category_name, SUM(x.total_price) AS category_revenue FROM sold x "
                           "JOIN items it ON it.id = x.product_id JOIN categories c ON c.id = it.categories_id "
                           "GROUP BY c.id ORDER BY category_revenue DESC LIMIT %1")
                .arg(limit),
            "category_name category_revenue");
        // EXISTS checks that the addon is still defined for the product without joining that
        // table, where two matching definitions would double the sums. Revenue uses the quantity
        // and price kept with the sale, so 3 addons at 2.5 bring 7.5.
        const qsizetype addonsPart = part(
            QStringLiteral("SELECT x.product_name, sa.addons_name AS addon_name, SUM(sa.addons_quantity) AS addon_quantity, "
                           "SUM(sa.addons_quantity * sa.addons_price) AS addon_revenue FROM sold x "
                           "JOIN sales_invoice_addons sa ON sa.invoice_detail_id = x.detail_id "
                           "WHERE EXISTS (SELECT 1 FROM items_addons ia WHERE ia.items_id = x.product_id "
                           "AND ia.addons_name_ar = sa.addons_name) "
                           "GROUP BY x.product_name, sa.addons_name ORDER BY addon_revenue DESC LIMIT %1")
                .arg(limit),
            "product_name addon_name addon_quantity addon_revenue");
        // The day condition stands in the `sold` table alone and the parts read from it, so a
        // single range is bound however many parts there are.
        const QList<QVariantList> lists = ReportSql::parts(db, with, parts, range);

        QVariantMap m;
        m.insert(QStringLiteral("period"), QVariantMap{{QStringLiteral("from_date"), from},
                                                       {QStringLiteral("to_date"), to},
                                                       {QStringLiteral("limit"), limit}});
        // value(0) gives an invalid variant if the list is empty, and toMap() turns that into an
        // empty map, so no check of the length is needed.
        m.insert(QStringLiteral("summary"), lists.at(summaryPart).value(0).toMap());
        // Already in falling order of revenue, so the copy below needs no sorting of its own.
        const QVariantList& topItems = lists.at(itemsPart);
        QVariantList byRevenue;
        for (const QVariant& r : topItems) {
            const QVariantMap item = r.toMap();
            byRevenue.append(QVariantMap{{QStringLiteral("product_name"), item.value(QStringLiteral("product_name"))},
                                         {QStringLiteral("total_revenue"), item.value(QStringLiteral("total_revenue"))}});
        }
        // The category is looked up by a subquery, so a product without one stays in the list with
        // a null category_name.
        m.insert(QStringLiteral("top_items"), topItems);
        m.insert(QStringLiteral("top_by_quantity"), lists.at(quantityPart));
        m.insert(QStringLiteral("top_by_revenue"), byRevenue);
        m.insert(QStringLiteral("top_by_frequency"), lists.at(frequencyPart));
        m.insert(QStringLiteral("top_categories"), lists.at(categoriesPart));
        m.insert(QStringLiteral("top_with_addons"), lists.at(addonsPart));
        return EnvelopedReport::success(m);
    } catch (const SqlRunner::Error& e) {
        return EnvelopedReport::failure(prefix, e.message());
    }
}
