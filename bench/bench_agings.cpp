// The aging, cash-flow and VAT computations over a large shop: each beside
// the bare SQL of the same figures (the same statements read straight into
// numbers, without the result maps). With --db FILE it reads a copy of that
// database; otherwise it generates 200,000 sales invoices (half on credit),
// 150,000 customer payments and 1,000,000 journal lines (250,000 entries of
// four lines, a fifth of them sales invoices with their VAT line), all
// deterministically. Prints the query plans' full scans of lines or
// invoices (none expected) and "ratio aging" (the screen's read: figures and
// each band's first page), "ratio cash_flow" and "ratio vat" (ours / bare).
//
// Then the customers aging opened as its screen opens it (the controller's
// load: the figures on a worker, the bands' pages read as they are shown)
// on two more
// files, 10,000 invoices with 2,500 open on credit and 1,000,000 with
// 250,000, each filled by bulk statements in one transaction: prints
// "ratio aging_open_1m" (the median open on the large file over the small
// one; ceiling 2) and "aging_page_mb" (resident memory with the large
// file's aging open) beside its growth over the open, and the time of a
// page read further down the oldest band and of the page after it.
// --no-scale leaves this part out; --dir DIR keeps the two files there,
// reused by a later run.

#include "controller/advanced_reports/aging_report_controller.h"
#include "data/data_source/local/advanced_reports/local_advanced_reports_store.h"
#include "core/services/report_read/report_read.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/tax_report/local_tax_report_data.h"
#include "data/domain/local_aging_reports_helper/local_aging_reports_helper.h"
#include "data/domain/cash/shop_cash_accounts.h"
#include "data/domain/local_cash_flow_helper/local_cash_flow_helper.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int kCustomers = 2000;
constexpr int kInvoices = 200000;
constexpr int kPayments = 150000;
constexpr int kEntries = 250000;
// Offsets run from 0 to 1094, so the generated dates go from 2023-01-01 to 2025-12-30, and the
// as-of day below, 2025-12-31, falls after the last of them.
constexpr int kDays = 1095;

const QDate kFirst(2023, 1, 1);
// These three are built from kFirst when the program starts, in the order they stand here, so
// kFirst must stay above them. useDatabaseFile() replaces them when a real file is read.
QString g_asOf = kFirst.addDays(kDays).toString(Qt::ISODate);
QString g_start = kFirst.addDays(kDays - 365).toString(Qt::ISODate);
QString g_end = kFirst.addDays(kDays).toString(Qt::ISODate);

// Prints the database's own message at the point of failure, because the callers pass on no more
// than false.
bool agingFillRun(QSqlQuery& q) {
    if (q.exec()) return true;
    std::fprintf(stderr, "fill failed: %s\n", qPrintable(q.lastError().text()));
    return false;
}

// Fills customers, invoices, payments and then the journal in one transaction. Later rows name
// customers and invoices by number instead of reading ids back, so the fill counts on empty tables
// that hand out ids 1, 2, 3 in insertion order.
bool fillShop(QSqlDatabase db) {
    if (!db.transaction()) return false;
    QSqlQuery c(db);
    c.prepare(QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, district, "
                             "city, postal_code, additional_number, email, opening_balance) "
                             "VALUES (?, '', '', '', '', '', '', '', '', '', '', ?)"));
    for (int i = 1; i <= kCustomers; ++i) {
        c.bindValue(0, QStringLiteral("عميل %1").arg(i));
        // Every tenth customer, 200 of the 2,000, starts with a balance of 500, which gives the
        // opening balance statement of bareAging() rows to read.
        c.bindValue(1, i % 10 ? 0.0 : 500.0);
        if (!agingFillRun(c)) return false;
    }
    QSqlQuery inv(db);
    inv.prepare(QStringLiteral("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, final_amount, "
                               "selected_payment_method, selected_network_or_cash_payment, created_at, tax_percent) "
                               "VALUES (?, ?, ?, 0, ?, ?, 'cash_payment', ?, 15)"));
    for (int i = 1; i <= kInvoices; ++i) {
        // The gross amount runs from 50 to 449 and the net and tax are taken out of it at 15%: i =
        // 65 gives 115, split into 100 and 15.
        const double amount = 50.0 + i % 400;
        // Bound as text, which is why the statements below cast customer_id to an integer before
        // they join it. The remainder keeps it between 1 and 2,000.
        inv.bindValue(0, QString::number(1 + i % kCustomers));
        inv.bindValue(1, amount / 1.15);
        inv.bindValue(2, amount - amount / 1.15);
        inv.bindValue(3, amount);
        // Odd numbers are credit sales, so 100,000 of the 200,000 invoices pass the 'deferred'
        // filter.
        inv.bindValue(4, i % 2 ? QStringLiteral("deferred") : QStringLiteral("cash"));
        inv.bindValue(5, kFirst.addDays(i % kDays).toString(Qt::ISODate) + QStringLiteral("T12:00:00"));
        if (!agingFillRun(inv)) return false;
    }
    QSqlQuery pay(db);
    pay.prepare(QStringLiteral("INSERT INTO customers_payments (customer_id, invoice_id, reference_id, paid_amount, payment_date) "
                               "VALUES (?, ?, 0, ?, ?)"));
    for (int i = 1; i <= kPayments; ++i) {
        const int invoice = 1 + (i * 2 - 1) % kInvoices;  // credit invoices
        // The same formula as the invoice's own customer, so a payment and its invoice agree on
        // who paid.
        pay.bindValue(0, 1 + invoice % kCustomers);
        // Every fifteenth payment, 10,000 in all, carries a typed null in place of an invoice.
        // These are payments on account, which the aging must find by customer.
        pay.bindValue(1, i % 15 ? QVariant(invoice) : QVariant(QMetaType(QMetaType::LongLong)));
        pay.bindValue(2, 20.0 + i % 100);
        pay.bindValue(3, kFirst.addDays((invoice + 20) % kDays).toString(Qt::ISODate) + QStringLiteral(" 09:00:00"));
        if (!agingFillRun(pay)) return false;
    }
    // The order matters: the journal lines below pick accounts by position. Positions 0 and 1 take
    // the main debit, 2 the sale, 3 the VAT, and 4 to 7 take turns with the small pair.
    const QStringList codes = {QStringLiteral("1111"), QStringLiteral("1120"), QStringLiteral("4100"), QStringLiteral("2120"),
                               QStringLiteral("5600"), QStringLiteral("2110"), QStringLiteral("1131"), QStringLiteral("5100")};
    QList<qint64> ids;
    for (const QString& code : codes) {
        QSqlQuery a(db);
        a.prepare(QStringLiteral("SELECT id FROM accounts WHERE code = ?"));
        a.addBindValue(code);
        // An account that is missing from the chart stops the fill here, since its lines would
        // have no account to point to.
        if (!a.exec() || !a.next()) return false;
        ids.append(a.value(0).toLongLong());
    }
    QSqlQuery entry(db);
    entry.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, reference_id, "
                                 "total_debit, total_credit, is_posted, is_reversed) VALUES (?, ?, '', ?, ?, ?, ?, 1, 0)"));
    QSqlQuery line(db);
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                                "line_number) VALUES (?, ?, ?, ?, '', ?)"));
    for (int e = 1; e <= kEntries; ++e) {
        const double amount = 100.0 + e % 300;
        // Every fifth entry stands for a sale, and e / 5 numbers its invoice: entry 10 refers to
        // invoice 2. That makes 50,000 sales entries on invoices 1 to 50,000, each with its own.
        const bool sale = e % 5 == 0;
        entry.bindValue(0, QStringLiteral("JE-%1").arg(e));
        entry.bindValue(1, kFirst.addDays(e % kDays).toString(Qt::ISODate));
        entry.bindValue(2, sale ? QStringLiteral("sales_invoice") : QStringLiteral("manual"));
        entry.bindValue(3, sale ? e / 5 : e);
        // Both totals hold the gross amount. For e = 300 the amount is 100 and the header says
        // 115, met by a debit line of 115 against credits of 100 and 15.
        entry.bindValue(4, amount * 1.15);
        entry.bindValue(5, amount * 1.15);
        if (!agingFillRun(entry)) return false;
        // Fetched before the lines go in, since each of the four needs the id of its entry.
        const qint64 id = entry.lastInsertId().toLongLong();
        // Debit cash or customers, credit sales and VAT, and a cost pair.
        const QList<std::tuple<qint64, double, double>> lines = {
            {ids[e % 2], amount * 1.15, 0}, {ids[2], 0, amount}, {ids[3], 0, amount * 0.15}, {ids[4 + e % 4], 0.01, 0.01}};
        int n = 0;
        for (const auto& [account, debit, credit] : lines) {
            line.bindValue(0, id);
            line.bindValue(1, account);
            line.bindValue(2, debit);
            line.bindValue(3, credit);
            line.bindValue(4, ++n);
            if (!agingFillRun(line)) return false;
        }
    }
    return db.commit();
}

// Puts a copy of the given file where the service looks for its database, so the measured file is
// never the caller's own. The copy must come before the first SqliteService::db() call, and
// QFile::copy does not overwrite, so a database already in that folder makes this return false.
bool useDatabaseFile(const QString& path) {
    const QString folder = QString::fromLocal8Bit(qgetenv("LOCALAPPDATA")) + QStringLiteral("/NavoDB");
    QDir().mkpath(folder);
    if (!QFile::copy(path, folder + QLatin1Char('/') + QLatin1String(SqliteService::kFileName))) return false;
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) return false;
    QSqlQuery q(db);
    // MAX over an empty journal still gives one row, holding null. The null check then keeps the
    // default dates instead of setting them to empty text.
    if (q.exec(QStringLiteral("SELECT MAX(entry_date) FROM journal_entries")) && q.next() && !q.value(0).isNull()) {
        g_end = q.value(0).toString();
        g_asOf = g_end;
        // The period becomes the 365 days up to the last entry, so the reports read the part of
        // the file where its latest entries are.
        g_start = QDate::fromString(g_end, Qt::ISODate).addDays(-365).toString(Qt::ISODate);
    }
    return true;
}

// The bare baseline: each statement run and its rows read as numbers.
double bareRows(QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q(db);
    // Lets the driver drop each row once it is passed, so the baseline does not pay for a cache of
    // rows it never goes back to.
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) {
        std::fprintf(stderr, "bare failed: %s\n", qPrintable(q.lastError().text()));
        // A statement that fails is reported and adds 0 to the caller's sum.
        return 0;
    }
    double sum = 0;
    const int columns = q.record().count();
    // Every column is fetched and converted, as a reader of the figures would have to do. Nulls
    // and text that is not a number count as 0, so the sum has no meaning beyond keeping the reads
    // in use.
    while (q.next())
        for (int c = 0; c < columns; ++c) sum += q.value(c).toDouble();
    return sum;
}

// Payments and write-offs are summed per invoice before they are joined; joined as raw rows, two
// payments and two write-offs would make four rows and count each amount twice. COALESCE turns the
// null of an invoice without any into 0. The placeholders are, in order, the payment limit, the
// write-off day, the day ages are counted to, and the invoice limit. An invoice of 2025-12-01 seen
// on 2025-12-31 is 30 days old.
const char* const kBareOpen =
    "WITH p AS (SELECT invoice_id, SUM(paid_amount) AS paid FROM customers_payments WHERE payment_date < ? AND invoice_id "
    "IS NOT NULL GROUP BY invoice_id), w AS (SELECT invoice_id, SUM(amount) AS wo FROM customer_write_offs WHERE invoice_id IS "
    "NOT NULL AND write_off_date <= ? GROUP BY invoice_id) SELECT si.id, si.final_amount - COALESCE(p.paid, 0) - "
    "COALESCE(w.wo, 0), CAST(JULIANDAY(?) - JULIANDAY(DATE(si.created_at)) AS INTEGER) FROM sales_invoices si LEFT JOIN "
    "customers c ON CAST(si.customer_id AS INTEGER) = c.id LEFT JOIN p ON p.invoice_id = si.id LEFT JOIN w ON w.invoice_id = "
    "si.id WHERE si.selected_payment_method = 'deferred' AND si.created_at < ? AND si.final_amount - COALESCE(p.paid, 0) - "
    "COALESCE(w.wo, 0) > 0 ORDER BY c.name, DATE(si.created_at)";

// Runs four statements: the open invoices, the totals per customer, the opening balances, and the
// payments that name no invoice.
double bareAging(QSqlDatabase& db) {
    // Invoice and payment times are text with a time of day, so "2025-12-31T12:00:00" sorts after
    // "2025-12-31". Comparing with "less than the next day" keeps the whole as-of day in.
    const QString next = LocalAgingReportsHelper::dayAfter(g_asOf);
    double s = bareRows(db, QLatin1String(kBareOpen), {next, g_asOf, g_asOf, next});
    s += bareRows(db,
                  QStringLiteral("WITH p AS (SELECT invoice_id, SUM(paid_amount) AS paid FROM customers_payments WHERE payment_date < ? "
                                 "AND invoice_id IS NOT NULL GROUP BY invoice_id) SELECT c.id, COUNT(si.id), SUM(si.final_amount), "
                                 "SUM(COALESCE(p.paid, 0)), SUM(si.final_amount - COALESCE(p.paid, 0)), "
                                 "AVG(CAST(JULIANDAY(?) - JULIANDAY(DATE(si.created_at)) AS INTEGER)) FROM customers c JOIN "
                                 "sales_invoices si ON CAST(si.customer_id AS INTEGER) = c.id LEFT JOIN p ON p.invoice_id = si.id "
                                 "WHERE si.selected_payment_method = 'deferred' AND si.created_at < ? GROUP BY c.id "
                                 "HAVING SUM(si.final_amount - COALESCE(p.paid, 0)) > 0 ORDER BY 5 DESC"),
                  {next, g_asOf, next});
    s += bareRows(db, QStringLiteral("SELECT id, opening_balance FROM customers WHERE opening_balance != 0"), {});
    // Payments with no invoice are left out of both joins above, so they are summed on their own
    // here.
    s += bareRows(db,
                  QStringLiteral("SELECT customer_id, SUM(paid_amount) FROM customers_payments WHERE invoice_id IS NULL AND "
                                 "payment_date < ? GROUP BY customer_id"),
                  {next});
    return s;
}

// Shared by the period statements, which append it last and therefore bind the two dates last.
// Both days are included. IFNULL is needed because a null reference type would make NOT LIKE and
// != null as well, and the entry would drop out. The spaces at both ends keep it apart from the
// text it is joined to.
const char* const kBarePeriod =
    " je.entry_date BETWEEN ? AND ? AND je.is_posted = 1 AND IFNULL(je.reference_type, '') NOT LIKE '%opening%' "
    "AND IFNULL(je.reference_type, '') != 'period_closing' ";

// Reads the period's revenue and expenses, the movement on six balance accounts, the movement of
// cash and its balance before the period, then depreciation and the fixed assets bought and
// disposed of.
double bareCashFlow(QSqlDatabase& db) {
    // Ends in WHERE, so a statement can add its own condition and "AND" before kBarePeriod. In the
    // loop over the codes this puts the code's placeholder before the dates, which is the order
    // its values are given in.
    const QString lines = QStringLiteral("FROM journal_entry_lines ln JOIN journal_entries je ON je.id = ln.journal_entry_id "
                                         "JOIN accounts a ON a.id = ln.account_id WHERE");
    double s = bareRows(db,
                        QStringLiteral("SELECT SUM(CASE WHEN a.account_type = 'revenue' THEN ln.credit - ln.debit ELSE 0 END), "
                                       "SUM(CASE WHEN a.account_type = 'expense' THEN ln.debit - ln.credit ELSE 0 END) ") +
                            lines + QLatin1String(kBarePeriod),
                        {g_start, g_end});
    for (const char* code : {"1120", "1131", "2110", "2120", "3100", "3300"})
        s += bareRows(db, QStringLiteral("SELECT SUM(ln.debit), SUM(ln.credit) ") + lines + QStringLiteral(" a.code = ? AND") +
                              QLatin1String(kBarePeriod),
                      {QLatin1String(code), g_start, g_end});
    const ShopCashAccounts::Found cash = ShopCashAccounts::read(db);
    QStringList marks;
    QVariantList ids;
    // One placeholder for each cash account, built along with the list of ids so that the two
    // cannot differ in length.
    for (qint64 id : cash.ids) {
        marks << QStringLiteral("?");
        ids << id;
    }
    // With no cash accounts the list becomes IN (NULL), which is valid SQL and matches no row, so
    // both cash sums come back null and count as 0. Two accounts give IN (?, ?).
    const QString in = marks.isEmpty() ? QStringLiteral("NULL") : marks.join(QStringLiteral(", "));
    s += bareRows(db,
                  QStringLiteral("SELECT SUM(ln.debit) - SUM(ln.credit) FROM journal_entry_lines ln JOIN journal_entries je ON "
                                 "je.id = ln.journal_entry_id WHERE ln.account_id IN (%1) AND")
                          .arg(in) +
                      QLatin1String(kBarePeriod),
                  ids + QVariantList{g_start, g_end});
    // The cash held before the period: entries dated before the start, plus opening entries
    // whatever their date. kBarePeriod leaves opening entries out of the movement, so none is
    // counted in both sums.
    s += bareRows(db,
                  QStringLiteral("SELECT SUM(ln.debit) - SUM(ln.credit) FROM journal_entry_lines ln JOIN journal_entries je ON "
                                 "je.id = ln.journal_entry_id WHERE ln.account_id IN (%1) AND je.is_posted = 1 AND "
                                 "(je.entry_date < ? OR IFNULL(je.reference_type, '') LIKE '%opening%')")
                      .arg(in),
                  ids + QVariantList{g_start});
    s += bareRows(db, QStringLiteral("SELECT SUM(depreciation_amount) FROM depreciation_entries WHERE period_date BETWEEN ? AND ?"),
                  {g_start, g_end});
    s += bareRows(db, QStringLiteral("SELECT SUM(purchase_cost) FROM fixed_assets WHERE acquisition_date BETWEEN ? AND ?"),
                  {g_start, g_end});
    s += bareRows(db, QStringLiteral("SELECT SUM(disposal_amount) FROM fixed_assets WHERE disposal_date BETWEEN ? AND ?"),
                  {g_start, g_end});
    return s;
}

// Reads account 2120 in entries that are posted and not reversed: one sum for each of four
// document types, then the list of sales invoices with their tax.
double bareVat(QSqlDatabase& db) {
    // The period is written as from g_start up to, but not including, the day after g_end, so an
    // entry on the last day counts even if its date has a time behind it.
    const QString next = LocalAgingReportsHelper::dayAfter(g_end);
    const QString lines = QStringLiteral("FROM journal_entry_lines jel JOIN journal_entries je ON je.id = jel.journal_entry_id "
                                         "JOIN accounts a ON a.id = jel.account_id WHERE a.code = '2120' AND je.is_posted = 1 "
                                         "AND je.is_reversed = 0 AND je.entry_date >= ? AND je.entry_date < ? ");
    double s = 0;
    // Each document type is read on the side where its tax is booked: sales on the credit side and
    // purchases on the debit side, with returns on the side opposite to their originals.
    for (const auto& [type, side] : QList<std::pair<const char*, const char*>>{
             {"sales_invoice", "credit"}, {"purchase_invoice", "debit"}, {"sales_return", "debit"}, {"purchase_return", "credit"}})
        s += bareRows(db,
                      QStringLiteral("SELECT SUM(jel.%1) ").arg(QLatin1String(side)) + lines +
                          QStringLiteral("AND je.reference_type = '%1' AND jel.%2 > 0").arg(QLatin1String(type), QLatin1String(side)),
                      {g_start, next});
    // The shared text is cut at its WHERE so that the invoice join can go between the FROM part
    // and the conditions. Lines are grouped per invoice and their credits summed. MAX takes the
    // invoice's own figures once, where a sum would add them again for each line.
    s += bareRows(db,
                  QStringLiteral("SELECT je.reference_id, MAX(si.created_at), MAX(si.total_amount), SUM(jel.credit), "
                                 "MAX(si.final_amount) ") +
                      lines.left(lines.indexOf(QStringLiteral("WHERE"))) +
                      QStringLiteral("LEFT JOIN sales_invoices si ON si.id = je.reference_id ") + lines.mid(lines.indexOf(QStringLiteral("WHERE"))) +
                      QStringLiteral("AND je.reference_type = 'sales_invoice' AND jel.credit > 0 GROUP BY je.reference_id "
                                     "ORDER BY je.reference_id DESC"),
                  {g_start, next});
    return s;
}

// What the aging screen reads: the figures and each band's first page.
QVariant screenAging(QSqlDatabase& db) {
    LocalAgingReportsHelper::FirstRows pages;
    // One call gives the figures and also fills pages, so the timed work covers the rows the
    // screen shows first as well as the totals.
    const QVariantMap figures = LocalAgingReportsHelper::figures(db, true, g_asOf, &pages);
    qsizetype rows = 0;
    for (const QList<AgingInvoice>& page : pages) rows += page.size();
    // The count has no use as a number. It gives the runner a QVariant to hand back and makes the
    // result depend on what was read.
    return QVariant(qlonglong(rows) + figures.size());
}

// Goes through ReportRead::runHere() as the other two reports do, so what the runner itself costs
// is part of the measured time. A failed read marks the benchmark as failed instead of leaving a
// short time in the ratio.
void BM_Aging_Ours(benchmark::State& state) {
    for (auto _ : state) {
        const ReportRead::Result r = ReportRead::runHere(&screenAging);
        if (!r.ok()) state.SkipWithError("aging failed");
        benchmark::DoNotOptimize(r.value);
    }
}
// The connection is fetched once before the loop, so the baseline times its statements and nothing
// else.
void BM_Aging_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) benchmark::DoNotOptimize(bareAging(db));
}
void BM_CashFlow_Ours(benchmark::State& state) {
    for (auto _ : state) {
        const ReportRead::Result r = ReportRead::runHere(
            [](QSqlDatabase& db) { return QVariant(LocalCashFlowHelper::calculateCashFlow(db, g_start, g_end)); });
        if (!r.ok()) state.SkipWithError("cash flow failed");
        benchmark::DoNotOptimize(r.value);
    }
}
void BM_CashFlow_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) benchmark::DoNotOptimize(bareCashFlow(db));
}
// The conversion by toVariant() is inside the timed call, so the ratio includes the cost of
// packing the result.
void BM_Vat_Ours(benchmark::State& state) {
    for (auto _ : state) {
        const ReportRead::Result r = ReportRead::runHere(
            [](QSqlDatabase& db) { return LocalTaxReportData::toVariant(LocalTaxReportData::load(db, g_start, g_end)); });
        if (!r.ok()) state.SkipWithError("vat failed");
        benchmark::DoNotOptimize(r.value);
    }
}
void BM_Vat_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) benchmark::DoNotOptimize(bareVat(db));
}

// Each benchmark repeats until it has run for about a second, which steadies the times the ratios
// are made of.
BENCHMARK(BM_Aging_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Aging_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CashFlow_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CashFlow_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Vat_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Vat_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Lists every plan step that scans the journal lines or the invoices whole.
void printFullScans() {
    QSqlDatabase db = SqliteService::db();
    const QString next = LocalAgingReportsHelper::dayAfter(g_asOf);
    // The statements go with their values in placeholder order. The first is the very text of the
    // aging baseline; the other two keep the joins and date filters of the cash-flow and VAT
    // baselines, so their plans show how the lines are reached.
    const QList<std::pair<QString, QVariantList>> statements = {
        {QLatin1String(kBareOpen), {next, g_asOf, g_asOf, next}},
        {QStringLiteral("SELECT SUM(ln.debit) FROM journal_entry_lines ln JOIN journal_entries je ON je.id = ln.journal_entry_id "
                        "JOIN accounts a ON a.id = ln.account_id WHERE") + QLatin1String(kBarePeriod),
         {g_start, g_end}},
        {QStringLiteral("SELECT SUM(jel.credit) FROM journal_entry_lines jel JOIN journal_entries je ON je.id = jel.journal_entry_id "
                        "JOIN accounts a ON a.id = jel.account_id WHERE a.code = '2120' AND je.is_posted = 1 AND je.is_reversed = 0 "
                        "AND je.entry_date >= ? AND je.entry_date < ?"),
         {g_start, next}}};
    int scans = 0;
    for (const auto& [sql, values] : statements) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        for (const QVariant& v : values) q.addBindValue(v);
        // A statement that cannot be explained is passed over and adds nothing to the count.
        if (!q.exec()) continue;
        while (q.next()) {
            // Column 3 of EXPLAIN QUERY PLAN is the readable description of the step.
            const QString step = q.value(3).toString();
            // SQLite names a table by its alias where it has one, so both the table names and the
            // aliases jel, ln and si are tested. Steps that begin with SEARCH go straight to
            // matching rows and are not counted.
            if (step.startsWith(QLatin1String("SCAN journal_entry_lines")) || step.startsWith(QLatin1String("SCAN sales_invoices")) ||
                step.startsWith(QLatin1String("SCAN jel")) || step.startsWith(QLatin1String("SCAN ln")) ||
                step.startsWith(QLatin1String("SCAN si"))) {
                std::printf("full scan: %s\n", qPrintable(step));
                ++scans;
            }
        }
    }
    std::printf("full_scans_of_lines_or_invoices: %d\n", scans);
}

// The scale files: `invoices` sales over the decade before the bench day,
// every fourth on a customer's credit and left open (every other one of
// those part paid), a hundredth as many customers (at least 100).
bool fillAgingScale(QSqlDatabase db, qint64 invoices) {
    // 10,000 invoices give 100 customers and 1,000,000 give 10,000, so both files have the same 25
    // credit invoices per customer.
    const qint64 customers = std::max<qint64>(100, invoices / 100);
    const QString numbers = BenchFill::countTo(invoices);
    // Spreads the invoices evenly over 3,650 days in number order: number 500,000 of 1,000,000
    // falls 1,825 days after the first day. It multiplies before dividing because the division is
    // in whole numbers, and i / %1 alone would be 0 up to the last invoice.
    const QString day = QStringLiteral("strftime('%Y-%m-%d', '2016-06-15', '+' || (i * 3650 / %1) || ' days')").arg(invoices);
    // Customers, invoices and payments, in that order. In the small file invoice 8 goes on credit
    // to customer 8 / 4 % 100 + 1 = 3, and as 8 also divides by 8 it gets a payment of 30, which
    // leaves 70 of 100 open. Invoice 4 stays open in full. A cash sale has a null customer, since
    // its CASE has no ELSE. The day text holds percent signs of its own and is filled in last.
    return BenchFill::runBulk(
        db,
        {BenchFill::countTo(customers) +
             QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, district, "
                            "city, postal_code, additional_number, email) SELECT 'عميل ' || i, '', '', '', '', '', '', '', '', "
                            "'', '' FROM n"),
         numbers + QStringLiteral("INSERT INTO sales_invoices (id, customer_id, total_amount, tax_amount, discount_amount, "
                                  "final_amount, selected_payment_method, selected_network_or_cash_payment, created_at, "
                                  "journal_posted) SELECT i, CASE WHEN i % 4 = 0 THEN (i / 4) % %1 + 1 END, 100, 0, 0, 100, "
                                  "CASE WHEN i % 4 = 0 THEN 'deferred' ELSE 'cash' END, 'cash_payment', %2 || 'T10:00:00.000', 1 "
                                  "FROM n")
                       .arg(customers)
                       .arg(day),
         numbers + QStringLiteral("INSERT INTO customers_payments (customer_id, invoice_id, reference_id, paid_amount, "
                                  "payment_date) SELECT (i / 4) % %1 + 1, i, 0, 30, %2 || ' 12:00:00' FROM n WHERE i % 8 = 0")
                       .arg(customers)
                       .arg(day)});
}

// A scale file of its own folder, made on first use.
bool openAgingScale(const QString& folder, qint64 invoices) {
    return BenchFill::openScaleFile(folder, QStringLiteral("agings"), invoices, &fillAgingScale);
}

// The customers aging as its screen opens it; the controller stays open.
std::unique_ptr<CustomersAgingController> openCustomersAging() {
    auto ctl = std::make_unique<CustomersAgingController>(std::make_unique<LocalAdvancedReportsStore>());
    // The load may still be running when this returns, so events are handled until the status is
    // no longer loading. A failed load ends the wait too, which leaves it to the caller to look at
    // the status.
    ctl->getData();
    while (ctl->statusRequest() == StatusRequest::loading) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return ctl;
}

// Opens the aging once without timing it, then times `runs` opens and returns the middle one: with
// three, the second fastest, so one slow open does not move the result. runs must be at least 1,
// or there is no element to return.
double medianOpenMs(int runs = 3) {
    openCustomersAging();  // warms the file's pages and the statements
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        const auto ctl = openCustomersAging();
        // The time is taken before ctl goes out of scope, so tearing the controller down is not
        // part of it.
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        // A failed open is reported on stderr, and its time stays among the others.
        if (ctl->statusRequest() != StatusRequest::success) std::fprintf(stderr, "the aging failed to open\n");
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Measures the small file, then the large one, and prints after both are done. Returns false when
// a file cannot be opened or made, which main() turns into exit code 1.
bool runAgingScale(QString dir) {
    // Declared first so that the temporary folder outlives the controller and the connection that
    // use files in it. With a folder given by the caller it stays empty.
    QTemporaryDir scratch;
    if (dir.isEmpty()) dir = scratch.path();
    // The small file comes first: index 1 is the large one, both in the test inside the loop and
    // in the ratio at the end.
    const qint64 sizes[] = {10000, 1000000};
    double ms[2] = {0, 0};
    long before = 0;
    long open = 0;
    double pageMs = 0;
    double walkedMs = 0;
    std::unique_ptr<CustomersAgingController> held;
    for (int i = 0; i < 2; ++i) {
        if (!openAgingScale(dir, sizes[i])) return false;
        // Lives until the end of this pass, so the results are printed after the loop, when no
        // such object is left.
        QuietStdout quiet;
        ms[i] = medianOpenMs();
        if (i == 1) {
            // Read after the timed opens, so what they left in memory is already counted and the
            // growth shows what the one held controller adds.
            before = residentKb();
            held = openCustomersAging();
            open = residentKb();
            // A page of the oldest band's middle, read as a scroll there reads it.
            const SqlPagedRows<AgingInvoice>& oldest = held->bandRows(LocalAgingReportsHelper::kBands - 1);
            QElapsedTimer t;
            t.start();
            // Reads a row in the middle of the band, far from the first page that came with the
            // load, so the time includes fetching the page it is on.
            benchmark::DoNotOptimize(oldest.at(oldest.size() / 2).key);
            pageMs = double(t.nsecsElapsed()) / 1e6;
            // Then the next page down, as a scroll on from there reads it.
            t.restart();
            benchmark::DoNotOptimize(oldest.at(oldest.size() / 2 + SqlRowPages::kPageSize / 2).key);
            walkedMs = double(t.nsecsElapsed()) / 1e6;
        }
    }
    // The controller goes before the connection is closed, because its bands read their rows from
    // that database on demand.
    held.reset();
    SqliteService::close();
    std::printf("aging open: 10000: %.2f ms  1000000: %.2f ms\n", ms[0], ms[1]);
    // The lower bound of 0.001 ms keeps a time of zero from being divided by. Opens of 20 ms and
    // 30 ms would print 1.500.
    std::printf("ratio aging_open_1m: %.3f\n", ms[1] / std::max(ms[0], 0.001));
    // The readings are in kilobytes and are printed in megabytes. The first figure is the whole
    // process, the second the part added by the held controller.
    std::printf("aging_page_mb: %.1f\naging_page_growth_mb: %.1f\n", double(open) / 1024, double(open - before) / 1024);
    std::printf("aging_scrolled_page_1m_ms: %.2f\naging_walked_page_1m_ms: %.2f\n", pageMs, walkedMs);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchDataFolder folder;
    // The program's own options are read first, before startBenchmarks() is given argc and argv.
    const bool noScale = takeFlag(argc, argv, "--no-scale");
    const QString scaleDir = takeFileArgument(argc, argv, "--dir");
    const QString dbFile = takeDbArgument(argc, argv);
    // A given file replaces the generated shop altogether. That branch leaves the opening to
    // useDatabaseFile(), which has to copy the file into place before the service connects.
    const auto fill = [&dbFile] {
        if (!dbFile.isEmpty()) return useDatabaseFile(dbFile);
        return SqliteService::db().isOpen() && fillShop(SqliteService::db());
    };
    if (!startBenchmarks(&argc, argv, fill, "the shop")) return 1;
    // Runs after the fill, so the plans are made for the filled tables and for the dates the fill
    // has settled on.
    printFullScans();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("aging", "BM_Aging_Ours", "BM_Aging_Bare");
    reporter.printRatio("cash_flow", "BM_CashFlow_Ours", "BM_CashFlow_Bare");
    reporter.printRatio("vat", "BM_Vat_Ours", "BM_Vat_Bare");
    benchmark::Shutdown();
    // With --no-scale the right side is not evaluated, and the run counts as successful without
    // it.
    const bool scaled = noScale || runAgingScale(scaleDir);
    // Needed even though runAgingScale() closes the database at its end, since that part can be
    // left out or can return early.
    SqliteService::close();
    return scaled ? 0 : 1;
}
