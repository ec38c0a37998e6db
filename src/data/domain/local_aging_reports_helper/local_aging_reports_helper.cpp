#include "data/domain/local_aging_reports_helper/local_aging_reports_helper.h"

#include "core/functions/app_clock.h"

#include <memory>

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/party_documents_sql.h"
#include "core/services/sqlite/return_settlement.h"
#include "core/services/sqlite/schema_additions_aging.h"
#include "core/functions/json_read.h"
#include "data/domain/document_time/document_time.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <array>
#include <QHash>
#include <QSqlQuery>


namespace {

QList<QVariantMap> agingRows(QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, values);
    return SqlRunner::rows(q);
}

QString agingText(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

int agingDays(const QVariant& v) { return int(JsonRead::safeDouble(v)); }

// Every cut-off of the agings as of a day reads a document's time for its
// shop's day (a time stored with its zone is on the day it was there):
// "the time in `column` is on the day or before", binding until(asOf).
QString untilSql(const QString& column) { return DocumentTime::untilDaySql(column); }
QVariantList until(const QString& asOf) { return DocumentTime::untilDayValues(asOf); }

// A side's payments, dated as the statement dates them (by their voucher's
// day), made by the date: binds until(date). `select` is what the rows
// give, `where` what else they meet.
QString paymentsUntil(bool customer, const QString& select, const QString& where) {
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %4")
        .arg(select, DocumentTime::partyPaymentsFrom(customer),
             untilSql(DocumentTime::partyPaymentSql(QStringLiteral("p"), QStringLiteral("v"))), where);
}

// What each credit invoice had been paid by the date; binds until(date).
QString paidPerInvoice(const char* payments) {
    const bool customer = QLatin1String(payments) == QLatin1String("customers_payments");
    return QStringLiteral("paid_per_invoice AS (\n  ") +
           paymentsUntil(customer, QStringLiteral("p.invoice_id AS invoice_id, SUM(p.paid_amount) AS paid_amount"),
                          QStringLiteral("p.invoice_id IS NOT NULL GROUP BY p.invoice_id")) +
           QStringLiteral("\n)");
}

// What each credit sales invoice had written off by the date; binds
// until(date).
const QString kWrittenOffPerInvoice = QStringLiteral(R"(writeoff_per_invoice AS (
  SELECT invoice_id, SUM(amount) AS written_off
  FROM customer_write_offs
  WHERE invoice_id IS NOT NULL AND %1
  GROUP BY invoice_id
))").arg(untilSql(QStringLiteral("write_off_date")));

// The tables one side of the open-invoice statement reads and the names its
// rows give the party.
struct OpenInvoicesSide {
    const char* payments;
    ReturnSettlement::Side returns;
    const char* invoices;
    const char* numberPrefix;
    const char* partyId;
    const char* parties;
    bool writeOffs;  // the side's invoices are settled by write-offs too
};

// Every credit invoice of the side up to the date with what is still due on
// it: less its payments, write-offs and the returns the settlement rule
// takes off it by the date; then the rows alsoOwed adds. Columns: id (a
// unique key), invoice_number, invoice_date, party_id, party_name,
// invoice_amount, paid_amount, balance, days_outstanding. Binds until(date)
// (payments), until(date) (write-offs, when the side has them), until(date)
// (returns), the date (age), until(date) (invoices), then what alsoOwed binds.
QString openInvoicesSql(const OpenInvoicesSide& side, const QString& alsoOwed) {
    QString sql = QStringLiteral("\nWITH ") + paidPerInvoice(side.payments) + QStringLiteral(",\n");
    if (side.writeOffs) sql += kWrittenOffPerInvoice + QStringLiteral(",\n");
    sql += QStringLiteral(R"(returned_per_invoice AS (
  SELECT invoice_id, SUM(amount) AS returned
  FROM ({RETURNS})
  WHERE {RETURNED_UNTIL}
  GROUP BY invoice_id
)
SELECT d.id,
       '{PREFIX}' || d.id AS invoice_number,
       {DAY} AS invoice_date,
       d.{PARTY_ID} AS party_id,
       party.name AS party_name,
       d.final_amount AS invoice_amount,
       COALESCE(p.paid_amount, 0) AS paid_amount,
       d.final_amount - COALESCE(p.paid_amount, 0) - {LESS_WRITTEN_OFF}COALESCE(r.returned, 0) AS balance,
       CAST(JULIANDAY(?) - JULIANDAY({DAY}) AS INTEGER) AS days_outstanding
FROM {INVOICES} d
LEFT JOIN {PARTIES} party ON CAST(d.{PARTY_ID} AS INTEGER) = party.id
LEFT JOIN paid_per_invoice p ON p.invoice_id = d.id
{JOIN_WRITTEN_OFF}LEFT JOIN returned_per_invoice r ON r.invoice_id = d.id
WHERE d.selected_payment_method = 'deferred'
  AND {INVOICED_UNTIL}
)");
    sql.replace(QStringLiteral("{RETURNS}"), ReturnSettlement::offInvoiceReturnsSql(side.returns))
        .replace(QStringLiteral("{RETURNED_UNTIL}"), untilSql(QStringLiteral("created_at")))
        .replace(QStringLiteral("{INVOICED_UNTIL}"), untilSql(QStringLiteral("d.created_at")))
        .replace(QStringLiteral("{DAY}"), CreditDocumentsSql::day(QStringLiteral("d")))
        .replace(QStringLiteral("{PREFIX}"), QLatin1String(side.numberPrefix))
        .replace(QStringLiteral("{PARTY_ID}"), QLatin1String(side.partyId))
        .replace(QStringLiteral("{INVOICES}"), QLatin1String(side.invoices))
        .replace(QStringLiteral("{PARTIES}"), QLatin1String(side.parties))
        .replace(QStringLiteral("{LESS_WRITTEN_OFF}"),
                 side.writeOffs ? QStringLiteral("COALESCE(w.written_off, 0) - ") : QString())
        .replace(QStringLiteral("{JOIN_WRITTEN_OFF}"),
                 side.writeOffs ? QStringLiteral("LEFT JOIN writeoff_per_invoice w ON w.invoice_id = d.id\n") : QString());
    return sql + alsoOwed;
}

const QString kSalesOpenSql = openInvoicesSql(
    {"customers_payments", ReturnSettlement::Side::Sales, "sales_invoices", "SI-", "customer_id", "customers", true},
    QString());

// Binds until(date) (payments), until(date) (write-offs), the date twice
// (ages) and until(date) (invoices).
const QString kSummarySql = QStringLiteral("\nWITH ") + paidPerInvoice("customers_payments") + QStringLiteral(",\n") +
                            kWrittenOffPerInvoice + QStringLiteral(R"(
SELECT c.id,
       c.name AS customer_name,
       COUNT(si.id) AS invoice_count,
       SUM(si.final_amount) AS total_invoiced,
       SUM(COALESCE(p.paid_amount, 0)) AS total_paid,
       SUM(si.final_amount - COALESCE(p.paid_amount, 0) - COALESCE(w.written_off, 0)) AS balance,
       AVG(CAST(JULIANDAY(?) - JULIANDAY({DAY}) AS INTEGER)) AS avg_days_outstanding,
       MAX(CAST(JULIANDAY(?) - JULIANDAY({DAY}) AS INTEGER)) AS max_days_outstanding
FROM customers c
INNER JOIN sales_invoices si ON CAST(si.customer_id AS INTEGER) = c.id
LEFT JOIN paid_per_invoice p ON p.invoice_id = si.id
LEFT JOIN writeoff_per_invoice w ON w.invoice_id = si.id
WHERE si.selected_payment_method = 'deferred'
  AND {INVOICED_UNTIL}
GROUP BY c.id, c.name
HAVING SUM(si.final_amount - COALESCE(p.paid_amount, 0) - COALESCE(w.written_off, 0)) > 0
ORDER BY balance DESC, c.id
)")
                                .replace(QStringLiteral("{DAY}"), CreditDocumentsSql::day(QStringLiteral("si")))
                                .replace(QStringLiteral("{INVOICED_UNTIL}"), untilSql(QStringLiteral("si.created_at")));

// The purchase side adds every fixed asset bought on credit by the date, owed
// whole (payments on account settle it), keyed below every invoice; it binds
// the date (assets' age) and until(date) (assets).
const QString kPurchasesOpenSql =
    openInvoicesSql({"supplier_payments", ReturnSettlement::Side::Purchases, "purchases_invoices", "PI-", "supplier_id", "supplier",
                     false},
                    QStringLiteral(R"(UNION ALL
SELECT -fa.row_key,
       fa.asset_number,
       {ENTRY_DAY},
       CAST(fa.supplier_id AS TEXT),
       s.name,
       fa.amount,
       0,
       fa.amount,
       CAST(JULIANDAY(?) - JULIANDAY({ENTRY_DAY}) AS INTEGER)
FROM ({ASSETS_ON_CREDIT}) fa
LEFT JOIN supplier s ON s.id = fa.supplier_id
WHERE {ENTERED_UNTIL}
)").replace(QStringLiteral("{ASSETS_ON_CREDIT}"), PartyDocumentsSql::assetsOnCredit())
                        .replace(QStringLiteral("{ENTERED_UNTIL}"), untilSql(QStringLiteral("fa.entry_date")))
                        .replace(QStringLiteral("{ENTRY_DAY}"), DocumentTime::daySql(QStringLiteral("fa.entry_date"))));

double agingField(const QVariantMap& m, const char* key) { return JsonRead::safeDouble(m.value(QLatin1String(key))); }

void addTo(QVariantMap& m, const char* key, double v) { AgingSummaryRows::move(m, key, v); }

// One adjustment of the summary by a per-customer amount v: the step's own
// field moves by fieldSign * v and the balance by balanceSign * v, on the
// customer's row (a new one when the customer has no open invoice) and in
// the totals (the balance's part there is the grand total).
struct AgingStep {
    QString sql;
    QVariantList values;
    QString idColumn;
    QString amountColumn;
    bool nameFromQuery = false;
    const char* field = "";
    double fieldSign = 1;
    double balanceSign = 1;
    bool paidOnNew = false;  // a new row's total_paid is v (else 0)
};

// The step's rows, each with whether its party is a row of the kept
// parties' summary (in_parties): matched by the id's text, as the summary's
// rows are matched.
QString withInParties(const QString& sql, const QString& idColumn) {
    return QStringLiteral("SELECT s.*, EXISTS (SELECT 1 FROM ext_aging_parties t JOIN customers c ON c.id = t.party_id "
                          "WHERE t.side = 0 AND t.party_id = s.%1 AND t.balance > %2 "
                          "AND CAST(t.party_id AS TEXT) = CAST(s.%1 AS TEXT)) AS in_parties FROM (%3) s")
        .arg(idColumn, QLatin1String(CreditDocumentsSql::kSettled), sql);
}

// With `moves` (a summary whose parties' rows are read a page at a time),
// the moves of those rows are kept for their read, and `summary` holds only
// the rows the steps add.
void applyAgingStep(QSqlDatabase& db, const AgingStep& step, QVariantList& summary, QVariantMap& totals,
                    AgingSummaryRows::Moves* moves) {
    const QList<QVariantMap> rows =
        agingRows(db, moves ? withInParties(step.sql, step.idColumn) : step.sql, step.values);
    QHash<QString, int> index;
    // No row moves: the summary's rows are not looked through.
    for (int i = 0; i < summary.size() && !rows.isEmpty(); ++i)
        index.insert(summary.at(i).toMap().value(QStringLiteral("id")).toString(), i);
    double sum = 0;
    for (const QVariantMap& r : rows) {
        const double v = JsonRead::safeDouble(r.value(step.amountColumn));
        if (v == 0) continue;
        const QVariant id = r.value(step.idColumn);
        if (moves && r.value(QStringLiteral("in_parties")).toInt() != 0) {
            (*moves)[id.toString()].append({step.field, step.fieldSign * v, step.balanceSign * v});
            sum += v;
            continue;
        }
        const auto found = index.constFind(id.toString());
        QVariantMap row;
        if (found != index.constEnd()) {
            row = summary.at(*found).toMap();
        } else {
            QString name;
            if (step.nameFromQuery) {
                name = agingText(r.value(QStringLiteral("name")));
            } else {
                const QList<QVariantMap> n =
                    agingRows(db, QStringLiteral("SELECT name FROM customers WHERE id = ? LIMIT 1"), {id});
                if (!n.isEmpty()) name = agingText(n.first().value(QStringLiteral("name")));
            }
            row = {{QStringLiteral("id"), id},
                   {QStringLiteral("customer_name"), name},
                   {QStringLiteral("invoice_count"), 0},
                   {QStringLiteral("total_invoiced"), 0.0},
                   {QStringLiteral("total_paid"), step.paidOnNew ? v : 0.0},
                   {QStringLiteral("avg_days_outstanding"), 0},
                   {QStringLiteral("max_days_outstanding"), 0}};
        }
        addTo(row, step.field, step.fieldSign * v);
        addTo(row, "balance", step.balanceSign * v);
        if (found != index.constEnd())
            summary[*found] = row;
        else
            summary.append(row);
        sum += v;
    }
    addTo(totals, step.field, step.fieldSign * sum);
    addTo(totals, "grand_total", step.balanceSign * sum);
}

// Less than this is left of a settled invoice only by the binary noise of
// its sums.
constexpr double kSettled = 1e-9;

// What invoices were settled beyond their amount is the party's credit, as a
// payment on account is: the lines shown (bands, previous balance, less on
// account) add up to the grand total.
void addOverSettled(QVariantMap& totals, double credit) {
    addTo(totals, "under_account", credit);
    addTo(totals, "grand_total", -credit);
}

// What returns of paid invoices that settle against the party's account
// left the parties by the day: a credit no credit invoice's band carries.
double paidInvoicesReturnedOnAccount(QSqlDatabase& db, bool customers, const QString& asOf) {
    const QString sql =
        customers ? QStringLiteral("SELECT COALESCE(SUM(r.final_return_amount), 0) AS c FROM returns_sales_invoices r "
                                   "JOIN sales_invoices s ON s.id = r.original_invoice_id WHERE s.customer_id IS NOT NULL "
                                   "AND s.customer_id <> '' AND ")
                  : QStringLiteral("SELECT COALESCE(SUM(r.final_return_amount), 0) AS c FROM returns_purchases_invoices r "
                                   "JOIN purchases_invoices s ON s.id = r.original_invoice_id WHERE s.supplier_id IS NOT NULL "
                                   "AND s.supplier_id <> '' AND ");
    const QList<QVariantMap> rows =
        agingRows(db,
                  sql +
                      ReturnSettlement::offPaidInvoiceSql(customers ? ReturnSettlement::Side::Sales
                                                                    : ReturnSettlement::Side::Purchases,
                                                          QStringLiteral("r"), QStringLiteral("s")) +
                      QStringLiteral(" AND ") + untilSql(QStringLiteral("r.created_at")),
                  until(asOf));
    return rows.isEmpty() ? 0 : JsonRead::safeDouble(rows.first().value(QStringLiteral("c")));
}

// The age bands by their last day ("over_120" has none), in the bands' order.
struct AgingBandBound {
    const char* key;
    int lastDay;
};
constexpr AgingBandBound kBandBounds[] = {{"current", 30}, {"31_60", 60}, {"61_90", 90}, {"91_120", 120}, {"over_120", -1}};

// The band's condition on a column of whole days, from the bounds above.
QString bandCondition(int band, const QString& days) {
    QStringList parts;
    if (band > 0) parts << days + QStringLiteral(" > ") + QString::number(kBandBounds[band - 1].lastDay);
    if (kBandBounds[band].lastDay >= 0) parts << days + QStringLiteral(" <= ") + QString::number(kBandBounds[band].lastDay);
    return parts.join(QStringLiteral(" AND "));
}

// The band's number (0 for current ...) of a column of whole days, as SQL.
QString bandNumberSql(const QString& days) {
    QString sql = QStringLiteral("CASE");
    for (int i = 0; i + 1 < LocalAgingReportsHelper::kBands; ++i)
        sql += QStringLiteral(" WHEN %1 <= %2 THEN %3").arg(days).arg(kBandBounds[i].lastDay).arg(i);
    return sql + QStringLiteral(" ELSE %1 END").arg(LocalAgingReportsHelper::kBands - 1);
}

const QString& openInvoicesOf(bool customers) { return customers ? kSalesOpenSql : kPurchasesOpenSql; }

// What openInvoicesOf(customers) binds, in order.
QVariantList openInvoicesValues(bool customers, const QString& asOf) {
    const QVariantList u = until(asOf);
    if (customers) return u + u + u + QVariantList{asOf} + u;
    return u + u + QVariantList{asOf} + u + QVariantList{asOf} + u;
}

QString openInvoicesFrom(bool customers) { return QStringLiteral("FROM (") + openInvoicesOf(customers) + QStringLiteral(") oi"); }

const QString kSettledText = QLatin1String(CreditDocumentsSql::kSettled);

// The order a band's invoices are listed in, before their key: the party's
// name, then the date, as one expression, so that a page read from the far
// end reverses it whole (a name holds no control character).
const QString kBandOrder = QStringLiteral("COALESCE(oi.party_name, '') || char(1) || COALESCE(oi.invoice_date, '')");

// The columns a band's row is read from (bandRow), the key first.
const QString kBandColumns = QStringLiteral("oi.id, oi.invoice_number, oi.invoice_date, oi.party_name, oi.balance, "
                                            "oi.days_outstanding, oi.invoice_amount, oi.paid_amount");

// Each band's count and sum of what its invoices still owe, what the
// invoices settled beyond their amount add to the parties' credit, and each
// band's first `firstRows` invoices in their order: the open-invoice
// statement is run once for all of them.
struct BandFigures {
    std::array<qsizetype, LocalAgingReportsHelper::kBands> counts{};
    std::array<double, LocalAgingReportsHelper::kBands> sums{};
    double overSettled = 0;
    std::array<QList<AgingInvoice>, LocalAgingReportsHelper::kBands> firstRows{};
};

BandFigures bandFigures(QSqlDatabase& db, bool customers, const QString& asOf, int firstRows) {
    // The open invoices are worked out once (band -1: settled beyond their
    // amount); then each band's count and sum, then each band's first rows.
    const QString columns = QString(kBandColumns);
    QString sql = QStringLiteral("WITH oi AS MATERIALIZED (SELECT o.*, CASE WHEN o.balance > %1 THEN %2 "
                                 "WHEN o.balance < -%1 THEN -1 END AS band FROM (")
                      .arg(kSettledText, bandNumberSql(QStringLiteral("o.days_outstanding"))) +
                  openInvoicesOf(customers) +
                  QStringLiteral(") o)\nSELECT 0, oi.band, COUNT(*), SUM(oi.balance), %1 FROM oi WHERE oi.band IS NOT NULL "
                                 "GROUP BY oi.band")
                      .arg(QStringLiteral("NULL, ").repeated(int(columns.count(QLatin1Char(',')))) + QStringLiteral("NULL"));
    for (int band = 0; band < LocalAgingReportsHelper::kBands; ++band)
        sql += QStringLiteral("\nUNION ALL SELECT * FROM (SELECT 1, %1, NULL, NULL, %2 FROM oi WHERE oi.band = %1 "
                              "ORDER BY %3, oi.id LIMIT %4)")
                   .arg(band)
                   .arg(columns, kBandOrder)
                   .arg(qMax(0, firstRows));
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, openInvoicesValues(customers, asOf));
    BandFigures out;
    while (q.next()) {
        const int band = q.value(1).toInt();
        if (q.value(0).toInt() == 0) {
            if (band == -1) out.overSettled = -JsonRead::safeDouble(q.value(3));
            if (band < 0 || band >= LocalAgingReportsHelper::kBands) continue;
            out.counts[size_t(band)] = q.value(2).toLongLong();
            out.sums[size_t(band)] = JsonRead::safeDouble(q.value(3));
        } else if (band >= 0 && band < LocalAgingReportsHelper::kBands) {
            out.firstRows[size_t(band)].append(LocalAgingReportsHelper::bandRow(q, 4));
        }
    }
    return out;
}

// The as-of date as SQL's JULIANDAY of it, written from the parsed date
// (digits and dashes only), so that a band's expression binds nothing.
QString julianDayOf(const QDate& asOf) {
    return QStringLiteral("JULIANDAY('%1')").arg(asOf.toString(QStringLiteral("yyyy-MM-dd")));
}

QString dayText(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

// Whether the kept documents hold the side's aging as of the date: it reads,
// no credit document is dated after it and nothing was paid, returned or
// written off after it, so that each
// document's kept remaining is what the exact read works out.
bool keptHolds(QSqlDatabase& db, bool customers, const QString& asOf) {
    const QDate day = QDate::fromString(asOf, QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return false;
    for (const char* table : {SchemaAdditions::kAgingDocumentsTable, SchemaAdditions::kAgingDaysTable,
                              SchemaAdditions::kAgingPartiesTable})
        if (!SqlRunner::tableExists(db, QLatin1String(table))) return false;
    const int side = customers ? 0 : 1;
    const QString sql = QStringLiteral(
        "SELECT EXISTS (SELECT 1 FROM ext_aging_documents WHERE side = ? AND last_paid >= ?) "
        "OR EXISTS (SELECT 1 FROM ext_aging_documents WHERE side = ? AND last_written_off > ?) "
        "OR EXISTS (SELECT 1 FROM ext_aging_days WHERE side = ? AND day > ? AND doc_count > 0)");
    QVariantList values{side, LocalAgingReportsHelper::dayAfter(asOf), side, asOf, side, asOf};
    return SqlRunner::scalar(db, sql, values).toInt() == 0;
}

// A band's open documents as of the date from the kept documents: a range
// of their days. A band of many (count) walks the band-order index, its
// days tested on the way; a band of few reads its days' index and sorts them.
SqlRowsQuery keptBandRows(bool customers, const QString& asOf, int band, qsizetype count) {
    const QDate day = QDate::fromString(asOf, QStringLiteral("yyyy-MM-dd"));
    const int b = std::clamp(band, 0, LocalAgingReportsHelper::kBands - 1);
    // Days outstanding in (previous band's last day, this band's last day].
    const QString newest = dayText(b == 0 ? day : day.addDays(-kBandBounds[b - 1].lastDay - 1));
    const QString oldest = kBandBounds[b].lastDay < 0 ? QStringLiteral("0") : dayText(day.addDays(-kBandBounds[b].lastDay));
    SqlRowsQuery q;
    // A fixed asset (keyed below zero) is numbered as the asset is.
    q.columns = QStringLiteral("oi.doc_id, CASE WHEN oi.doc_id < 0 THEN (SELECT a.asset_number FROM (%3) a "
                               "WHERE a.row_key = -oi.doc_id) ELSE '%1' || oi.doc_id END, oi.day, oi.party_name, "
                               "oi.remaining, CAST(%2 - JULIANDAY(oi.day) AS INTEGER), oi.amount, oi.paid")
                    .arg(customers ? QStringLiteral("SI-") : QStringLiteral("PI-"), julianDayOf(day),
                         PartyDocumentsSql::assetsOnCredit());
    q.from = QStringLiteral("FROM ext_aging_documents oi");
    q.key = QStringLiteral("oi.doc_id");
    q.filtersIndexed = count <= SqlRowPages::kSortedAtMost;
    // "+" keeps the days' index out of a band of many.
    const QString days = q.filtersIndexed ? QStringLiteral("oi.day") : QStringLiteral("+oi.day");
    q.where = QStringLiteral("oi.side = ? AND oi.remaining > %1 AND %2 >= ? AND %2 <= ?").arg(kSettledText, days);
    q.values = {customers ? 0 : 1, oldest, newest};
    q.newestFirst = false;
    q.order = QStringLiteral("COALESCE(oi.party_name, '') || char(1) || oi.day");
    return q;
}

// The band figures from the kept days, and each band's first page from the
// kept documents.
BandFigures keptBandFigures(QSqlDatabase& db, bool customers, const QString& asOf, int firstRows) {
    const QDate day = QDate::fromString(asOf, QStringLiteral("yyyy-MM-dd"));
    const QString sql =
        QStringLiteral("SELECT %1 AS band, SUM(k.open_count), TOTAL(k.open_sum), TOTAL(k.over_sum) FROM ext_aging_days k "
                       "WHERE k.side = ? AND k.day < ? GROUP BY band")
            .arg(bandNumberSql(QStringLiteral("CAST(%1 - JULIANDAY(k.day) AS INTEGER)").arg(julianDayOf(day))));
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, {customers ? 0 : 1, LocalAgingReportsHelper::dayAfter(asOf)});
    BandFigures out;
    while (q.next()) {
        const int band = q.value(0).toInt();
        out.overSettled -= JsonRead::safeDouble(q.value(3));
        if (band < 0 || band >= LocalAgingReportsHelper::kBands) continue;
        out.counts[size_t(band)] = q.value(1).toLongLong();
        out.sums[size_t(band)] = JsonRead::safeDouble(q.value(2));
    }
    for (int band = 0; band < LocalAgingReportsHelper::kBands && firstRows > 0; ++band) {
        if (out.counts[size_t(band)] == 0) continue;
        SqlPagedRows<AgingInvoice> rows;
        rows.setQuery(db, keptBandRows(customers, asOf, band, out.counts[size_t(band)]), &LocalAgingReportsHelper::readBandRow,
                      &LocalAgingReportsHelper::bandRowKey);
        rows.setKnownCount(out.counts[size_t(band)]);
        rows.at(0);  // the first page, the count known
        out.firstRows[size_t(band)] = rows.readFirstPage().rows;
        if (!rows.lastError().isEmpty()) throw SqlRunner::Error(rows.lastError());
    }
    return out;
}

}  // namespace

const QStringList& LocalAgingReportsHelper::bandKeys() {
    static const QStringList keys = [] {
        QStringList k;
        for (const AgingBandBound& b : kBandBounds) k.append(QLatin1String(b.key));
        return k;
    }();
    return keys;
}

QString LocalAgingReportsHelper::today() { return AppClock::today().toString(QStringLiteral("yyyy-MM-dd")); }

QString LocalAgingReportsHelper::dayAfter(const QString& date) {
    const QDate d = QDate::fromString(date.left(10), QStringLiteral("yyyy-MM-dd"));
    // An unreadable date bounds nothing sensible; the text itself then keeps
    // the comparison a plain text one.
    return d.isValid() ? d.addDays(1).toString(QStringLiteral("yyyy-MM-dd")) : date;
}

QString LocalAgingReportsHelper::bandOf(int days) {
    for (const AgingBandBound& b : kBandBounds)
        if (b.lastDay < 0 || days <= b.lastDay) return QLatin1String(b.key);
    return bandKeys().last();
}

QVariantList LocalAgingReportsHelper::customerSummary(QSqlDatabase& db, const QString& asOfDate) {
    QVariantList out;
    const QVariantList u = until(asOfDate);
    QSqlQuery q = SqlRunner::forwardQuery(db, kSummarySql, u + u + QVariantList{asOfDate, asOfDate} + u);
    while (q.next()) out.append(AgingSummaryRows::readRow(q));
    return out;
}

void LocalAgingReportsHelper::applyOpeningBalances(QSqlDatabase& db, QVariantList& summary, QVariantMap& totals,
                                                   AgingSummaryRows::Moves* moves) {
    applyAgingStep(db,
                   {.sql = QStringLiteral("SELECT id, name, opening_balance FROM customers "
                                          "WHERE opening_balance IS NOT NULL AND opening_balance != 0"),
                    .values = {},
                    .idColumn = QStringLiteral("id"),
                    .amountColumn = QStringLiteral("opening_balance"),
                    .nameFromQuery = true,
                    .field = "previous_balance"},
                   summary, totals, moves);
}

void LocalAgingReportsHelper::applyGeneralWriteOffs(const QString& asOfDate, QSqlDatabase& db, QVariantList& summary,
                                                    QVariantMap& totals, AgingSummaryRows::Moves* moves) {
    applyAgingStep(db,
                   {.sql = QStringLiteral("SELECT customer_id, SUM(amount) AS wo FROM customer_write_offs "
                                          "WHERE invoice_id IS NULL AND ") +
                           untilSql(QStringLiteral("write_off_date")) + QStringLiteral(" GROUP BY customer_id"),
                    .values = until(asOfDate),
                    .idColumn = QStringLiteral("customer_id"),
                    .amountColumn = QStringLiteral("wo"),
                    .field = "previous_balance",
                    .fieldSign = -1,
                    .balanceSign = -1},
                   summary, totals, moves);
}

void LocalAgingReportsHelper::applyUnderAccountPayments(const QString& asOfDate, QSqlDatabase& db, QVariantList& summary,
                                                        QVariantMap& totals, AgingSummaryRows::Moves* moves) {
    applyAgingStep(db,
                   {.sql = paymentsUntil(true, QStringLiteral("p.customer_id AS customer_id, SUM(p.paid_amount) AS ua"),
                                         QStringLiteral("p.invoice_id IS NULL GROUP BY p.customer_id")),
                    .values = until(asOfDate),
                    .idColumn = QStringLiteral("customer_id"),
                    .amountColumn = QStringLiteral("ua"),
                    .field = "under_account",
                    .balanceSign = -1,
                    .paidOnNew = true},
                   summary, totals, moves);
}

void LocalAgingReportsHelper::applyReturns(const QString& asOfDate, QSqlDatabase& db, QVariantList& summary,
                                           QVariantMap& totals, AgingSummaryRows::Moves* moves) {
    applyAgingStep(db,
                   {.sql = QStringLiteral("SELECT si.customer_id AS cid, COALESCE(SUM(rs.final_return_amount), 0) AS rt "
                                          "FROM returns_sales_invoices rs "
                                          "INNER JOIN sales_invoices si ON si.id = rs.original_invoice_id "
                                          "WHERE ") +
                               ReturnSettlement::onAccountSql(ReturnSettlement::Side::Sales, QStringLiteral("rs"),
                                                              QStringLiteral("si")) +
                               QStringLiteral(" AND ") + untilSql(QStringLiteral("rs.created_at")) +
                               QStringLiteral(" GROUP BY si.customer_id"),
                    .values = until(asOfDate),
                    .idColumn = QStringLiteral("cid"),
                    .amountColumn = QStringLiteral("rt"),
                    .field = "returns",
                    .balanceSign = -1},
                   summary, totals, moves);
}

QVariantMap LocalAgingReportsHelper::riskAnalysis(const QVariantMap& totals, AgingSide side) {
    const double g = agingField(totals, "grand_total");
    const double overdue = agingField(totals, "31_60") + agingField(totals, "61_90") + agingField(totals, "91_120") +
                           agingField(totals, "over_120");
    const double old = agingField(totals, "over_120");
    const double overdueShare = g > 0 ? overdue / g * 100 : 0;
    const double oldShare = g > 0 ? old / g * 100 : 0;
    // A supplier's overdue invoice is money the shop owes: the advice is about
    // paying on time, not about collecting.
    const bool payables = side == AgingSide::Suppliers;
    QString level;
    QStringList advice;
    if (overdueShare > 50) {
        level = QStringLiteral("high");
        if (payables)
            advice << QStringLiteral("نسبة المستحقات المتأخرة للموردين عالية جداً — جدولة السداد فوراً")
                   << QStringLiteral("مراجعة شروط الدفع مع الموردين");
        else
            advice << QStringLiteral("نسبة الديون المتأخرة عالية جداً — اتخاذ إجراءات فورية")
                   << QStringLiteral("مراجعة سياسات الائتمان والتحصيل");
    } else if (overdueShare > 30) {
        level = QStringLiteral("medium");
        if (payables)
            advice << QStringLiteral("نسبة المستحقات المتأخرة للموردين متوسطة — تحتاج متابعة")
                   << QStringLiteral("التواصل مع الموردين بشأن المبالغ المتأخرة");
        else
            advice << QStringLiteral("نسبة الديون المتأخرة متوسطة — تحتاج متابعة") << QStringLiteral("التواصل مع العملاء المتأخرين");
    } else {
        level = QStringLiteral("low");
        advice << (payables ? QStringLiteral("وضع السداد جيد — استمر في المتابعة")
                            : QStringLiteral("وضع التحصيل جيد — استمر في المتابعة"));
    }
    if (oldShare > 10) {
        if (payables)
            advice << QStringLiteral("مستحقات قديمة للموردين تتجاوز 10% — راجعها معهم وسددها");
        else
            advice << QStringLiteral("ديون قديمة تتجاوز 10% — قد تكون غير قابلة للتحصيل")
                   << QStringLiteral("النظر في إجراءات قانونية أو شطب الديون المعدومة");
    }
    return {{QStringLiteral("risk_level"), level},
            {QStringLiteral("overdue_percentage"), QString::number(overdueShare, 'f', 2)},
            {QStringLiteral("over120_percentage"), QString::number(oldShare, 'f', 2)},
            {QStringLiteral("recommendations"), advice}};
}

SqlRowsQuery LocalAgingReportsHelper::bandRows(bool customers, const QString& asOfDate, int band, bool kept,
                                               qsizetype count) {
    if (kept) return keptBandRows(customers, asOfDate, band, count);
    SqlRowsQuery q;
    q.columns = kBandColumns;
    q.from = openInvoicesFrom(customers);
    q.key = QStringLiteral("oi.id");
    q.where = QStringLiteral("oi.balance > ") + kSettledText + QStringLiteral(" AND ") +
              bandCondition(std::clamp(band, 0, kBands - 1), QStringLiteral("oi.days_outstanding"));
    q.values = openInvoicesValues(customers, asOfDate);
    q.newestFirst = false;
    q.order = kBandOrder;
    q.filtersIndexed = false;
    return q;
}

AgingInvoice LocalAgingReportsHelper::bandRow(const QSqlQuery& q, int from) {
    AgingInvoice r;
    r.key = q.value(from).toLongLong();
    r.invoiceNumber = agingText(q.value(from + 1));
    r.invoiceDate = agingText(q.value(from + 2));
    r.partyName = agingText(q.value(from + 3));
    r.balance = JsonRead::safeDouble(q.value(from + 4));
    r.daysOutstanding = agingDays(q.value(from + 5));
    r.invoiceAmount = JsonRead::safeDouble(q.value(from + 6));
    r.paid = JsonRead::safeDouble(q.value(from + 7));
    return r;
}

QVariantMap LocalAgingReportsHelper::figures(QSqlDatabase& db, bool customers, const std::optional<QString>& asOfDate,
                                             FirstRows* firstRows) {
    const QString asOf = asOfDate && !asOfDate->isEmpty() ? *asOfDate : today();
    const bool kept = keptHolds(db, customers, asOf);
    const bool pages = firstRows && !(kept && firstRows->keptWhenShown);
    const int pageRows = pages ? SqlRowPages::kPageSize : 0;
    BandFigures bands = kept ? keptBandFigures(db, customers, asOf, pageRows) : bandFigures(db, customers, asOf, pageRows);
    if (firstRows) {
        firstRows->rows = std::move(bands.firstRows);
        firstRows->kept = kept;
        firstRows->read = pages;
    }
    QVariantMap totals;
    QVariantList counts;
    double grand = 0;
    for (int i = 0; i < kBands; ++i) {
        totals.insert(bandKeys().at(i), bands.sums[size_t(i)]);
        grand += bands.sums[size_t(i)];
        counts.append(qlonglong(bands.counts[size_t(i)]));
    }
    totals.insert(QStringLiteral("grand_total"), grand);
    const double overSettled = bands.overSettled + paidInvoicesReturnedOnAccount(db, customers, asOf);
    QVariantMap out{{QStringLiteral("as_of_date"), asOf}, {QStringLiteral("band_counts"), counts}};
    if (customers) {
        // Kept: the parties' rows are read a page at a time, the steps'
        // moves replayed on them; `summary` then holds what the steps add.
        auto moves = std::make_shared<AgingSummaryRows::Moves>();
        AgingSummaryRows::Moves* paged = kept ? moves.get() : nullptr;
        QVariantList summary = kept ? QVariantList{} : customerSummary(db, asOf);
        totals.insert(QStringLiteral("previous_balance"), 0.0);
        totals.insert(QStringLiteral("under_account"), 0.0);
        applyOpeningBalances(db, summary, totals, paged);
        applyGeneralWriteOffs(asOf, db, summary, totals, paged);
        applyUnderAccountPayments(asOf, db, summary, totals, paged);
        // The bands are net of each invoice's returns already: the returns go
        // to the summary's rows, and to the totals only as a figure shown.
        QVariantMap returned;
        applyReturns(asOf, db, summary, returned, paged);
        totals.insert(QStringLiteral("returns"), agingField(returned, "returns"));
        addOverSettled(totals, overSettled);
        AgingSummaryRows::Found found{.paged = kept, .asOf = asOf, .parties = {}, .moves = moves, .rows = {}};
        AgingSummaryRows rows;
        if (kept) rows.setQuery(db, asOf, moves, summary);
        else rows.setRows(summary);
        if (firstRows) {
            if (kept) rows.readFirstInto(found);
            found.rows = std::move(summary);
        } else {
            out.insert(QStringLiteral("summary_by_customer"), rows.all());
        }
        if (!rows.lastError().isEmpty()) throw SqlRunner::Error(rows.lastError());
        if (firstRows) firstRows->summary = std::move(found);
    } else {
        const double ob = JsonRead::safeDouble(SqlRunner::scalar(
            db, QStringLiteral("SELECT COALESCE(SUM(opening_balance), 0) AS ob FROM supplier "
                               "WHERE opening_balance IS NOT NULL AND opening_balance != 0")));
        const QList<QVariantMap> ua = agingRows(
            db, paymentsUntil(false, QStringLiteral("COALESCE(SUM(p.paid_amount), 0) AS ua"), QStringLiteral("p.invoice_id IS NULL")),
            until(asOf));
        const QList<QVariantMap> rt = agingRows(db,
                                                QStringLiteral("SELECT COALESCE(SUM(rp.final_return_amount), 0) AS rt "
                                                               "FROM returns_purchases_invoices rp "
                                                               "INNER JOIN purchases_invoices pi ON pi.id = rp.original_invoice_id "
                                                               "WHERE ") +
                                                    ReturnSettlement::onAccountSql(ReturnSettlement::Side::Purchases,
                                                                                   QStringLiteral("rp"), QStringLiteral("pi")) +
                                                    QStringLiteral(" AND ") + untilSql(QStringLiteral("rp.created_at")),
                                                until(asOf));
        const double underAccount = ua.isEmpty() ? 0 : JsonRead::safeDouble(ua.first().value(QStringLiteral("ua")));
        const double returns = rt.isEmpty() ? 0 : JsonRead::safeDouble(rt.first().value(QStringLiteral("rt")));
        totals.insert(QStringLiteral("previous_balance"), ob);
        totals.insert(QStringLiteral("under_account"), underAccount);
        // Shown only: the bands are net of each invoice's returns already.
        totals.insert(QStringLiteral("returns"), returns);
        totals.insert(QStringLiteral("grand_total"), agingField(totals, "grand_total") + ob - underAccount);
        addOverSettled(totals, overSettled);
    }
    out.insert(QStringLiteral("totals"), totals);
    out.insert(QStringLiteral("risk_analysis"), riskAnalysis(totals, customers ? AgingSide::Customers : AgingSide::Suppliers));
    return out;
}

QVariantMap LocalAgingReportsHelper::withEveryInvoice(QSqlDatabase& db, bool customers, const std::optional<QString>& asOfDate) {
    QVariantMap out = figures(db, customers, asOfDate);
    const QString asOf = out.value(QStringLiteral("as_of_date")).toString();
    const bool kept = keptHolds(db, customers, asOf);
    const QString nameKey = customers ? QStringLiteral("customer_name") : QStringLiteral("supplier_name");
    QVariantMap aged;
    for (int band = 0; band < kBands; ++band) {
        SqlPagedRows<AgingInvoice> rows;
        const qsizetype count = out.value(QStringLiteral("band_counts")).toList().value(band).toLongLong();
        rows.setQuery(db, bandRows(customers, asOf, band, kept, count), &readBandRow, &bandRowKey);
        QVariantList list;
        for (const AgingInvoice& r : rows.all())
            list.append(QVariantMap{{QStringLiteral("invoice_number"), r.invoiceNumber},
                                    {QStringLiteral("invoice_date"), r.invoiceDate},
                                    {QStringLiteral("invoice_amount"), r.invoiceAmount},
                                    {QStringLiteral("paid_amount"), r.paid},
                                    {QStringLiteral("balance"), r.balance},
                                    {QStringLiteral("days_outstanding"), int(r.daysOutstanding)},
                                    {nameKey, r.partyName}});
        if (!rows.lastError().isEmpty()) throw SqlRunner::Error(rows.lastError());
        aged.insert(bandKeys().at(band), list);
    }
    out.insert(QStringLiteral("aged_invoices"), aged);
    return out;
}

QVariantMap LocalAgingReportsHelper::getCustomersAging(QSqlDatabase& db, const std::optional<QString>& asOfDate) {
    return withEveryInvoice(db, true, asOfDate);
}

QVariantMap LocalAgingReportsHelper::getSuppliersAging(QSqlDatabase& db, const std::optional<QString>& asOfDate) {
    return withEveryInvoice(db, false, asOfDate);
}
