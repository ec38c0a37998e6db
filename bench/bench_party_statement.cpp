// One customer's statement at scale: 200,000 sales invoices over 5,000
// customers, customer 1 holding 20,000 credit invoices and 20,000 receipts
// (or a file given with --db FILE, customer 1), beside the bare work on the
// same file in the same run:
//  - statement: the statement map and the list-kit model with its first
//    screenful of rows, against the bare SQL returning the same rows (target 2x);
//  - unpaid: the unpaid-invoice list against its bare query (target 1.5x);
//  - statement_pdf: 40,000 movements to PDF against a bare QPdfWriter loop
//    drawing the same texts at fixed places (target 2x).
// Prints "ratio <target>: X" (ours / bare).

#include "core/services/sqlite_service.h"
#include "data/domain/statement/statement_helper.h"
#include "documents/statement/statement_print_helper.h"
#include "widget/statement/statement_widgets.h"

#include "bench_fill.h"
#include "bench_pdf.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <memory>

namespace {

// The data is shaped so that customer 1 has a long statement inside a table mostly filled by other
// customers, which makes the reads pick 20,000 invoices out of 200,000. The statement and unpaid
// pairs read that database, the bare side through hand-written SQL and ours through
// StatementHelper. The PDF pair never touches the database: both sides draw the same movements
// built in memory. Row and page counters are reported beside the times, to show how much work a
// run did.
constexpr int kCustomers = 5000;
constexpr int kInvoices = 200000;
constexpr int kOwnInvoices = 20000;
constexpr int kOwnReceipts = 20000;
constexpr int kScreenRows = 30;
constexpr int kPdfRows = 40000;
constexpr int kBareRowsPerPage = 40;

// Returns false whatever the query holds, so a caller can print the error and leave in one
// statement. Call it before the query is used again, while it still holds that error.
bool failed(const QSqlQuery& q) {
    std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
    return false;
}

bool fillStatement(QSqlDatabase db) {
    if (!db.transaction()) return false;
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, district, "
                                  "city, postal_code, additional_number, email, opening_balance) "
                                  "VALUES (?, '', '', '', '', '', '', '', '', '', '', ?)")))
        return failed(q);
    // Customer 1 is the only one with an opening balance, 500. The values are bound by position,
    // and addBindValue starts again at the first placeholder after each exec, so the order of the
    // calls must match the column list.
    for (int c = 1; c <= kCustomers; ++c) {
        q.addBindValue(QStringLiteral("عميل %1").arg(c));
        q.addBindValue(c == 1 ? 500.0 : 0.0);
        if (!q.exec()) return failed(q);
    }
    if (!q.prepare(QStringLiteral("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, final_amount, "
                                  "selected_payment_method, selected_network_or_cash_payment, tax_percent, tax_inclusive, created_at) "
                                  "VALUES (?, ?, 0, 0, ?, ?, 'cash_payment', 0, 0, ?)")))
        return failed(q);
    const QDateTime start(QDate(2020, 1, 1), QTime(8, 0));
    // One invoice every 600 seconds from the start of 2020, which takes the last one to October
    // 2023.
    for (int i = 0; i < kInvoices; ++i) {
        // Every tenth invoice is customer 1's; the rest go round the others.
        const bool own = i % 10 == 0;
        // The others get 2 to 5000, never 1: i = 7 gives customer 9, and i = 4999 comes round to
        // customer 2 again. Customer 1 therefore holds exactly the 20,000 invoices with i
        // divisible by 10.
        const int customer = own ? 1 : 2 + i % (kCustomers - 1);
        const double amount = double((i * 37) % 900) + 100.25;
        q.addBindValue(QString::number(customer));
        q.addBindValue(amount);
        q.addBindValue(amount);
        // Read as (own || i % 3) ? deferred : cash. Customer 1's invoices are all on credit, even
        // i = 30; for the others every i divisible by 3 is cash, such as i = 3. The statement and
        // unpaid queries keep deferred invoices only.
        q.addBindValue(own || i % 3 ? QStringLiteral("deferred") : QStringLiteral("cash"));
        q.addBindValue(start.addSecs(qint64(i) * 600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        if (!q.exec()) return failed(q);
    }
    // A second query, so that the voucher insert and the payment insert both stay prepared while
    // the loop below alternates between them.
    QSqlQuery v(db);
    if (!v.prepare(QStringLiteral("INSERT INTO receipt_vouchers (voucher_number, voucher_date, amount, payment_method, payment_from, "
                                  "payer_id, payer_name) VALUES (?, ?, ?, 'cash', 'customer', 1, 'c')")))
        return failed(v);
    if (!q.prepare(QStringLiteral("INSERT INTO customers_payments (customer_id, invoice_id, reference_id, paid_amount, payment_date, "
                                  "under_account, notes) VALUES (1, ?, ?, ?, ?, ?, '')")))
        return failed(q);
    for (int i = 0; i < kOwnReceipts; ++i) {
        // A receipt every 6000 seconds keeps pace with customer 1's invoices, which are ten steps
        // of 600 seconds apart, and falls 300 seconds after one. Receipt i = 2 is at 11:25 on the
        // first day, five minutes after invoice 21 at 11:20.
        const QString at = start.addSecs(qint64(i) * 6000 + 300).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        const double amount = double((i * 13) % 400) + 20;
        v.addBindValue(QStringLiteral("RV-%1").arg(i + 1, 6, 10, QLatin1Char('0')));
        v.addBindValue(at.left(10));
        v.addBindValue(amount);
        if (!v.exec()) return failed(v);
        const bool linked = i % 2 == 0;
        // Even receipts pay an invoice: i = 2 gives 2 × 10 + 1 = 21, which customer 1 owns. Odd
        // ones carry a null invoice and under_account 1. The sum holds only while invoice ids
        // start at 1 in an empty table and every tenth invoice is customer 1's.
        q.addBindValue(linked ? QVariant(qint64(i) * 10 + 1) : QVariant());  // customer 1's invoice ids are 1, 11, 21, ...
        // Must be read after the voucher's insert and before the next one; the statement finds the
        // voucher number by joining on this id.
        q.addBindValue(v.lastInsertId());
        q.addBindValue(amount);
        q.addBindValue(at);
        q.addBindValue(linked ? 0 : 1);
        if (!q.exec()) return failed(q);
    }
    return db.commit();
}

// The statement's rows as the bare SQL returns them, each value read once.
qint64 bareStatement() {
    const QSqlDatabase db = SqliteService::db();
    qint64 rows = 0;
    // Runs one query for customer 1 and adds its rows to the shared count. The column number must
    // equal the number of selected columns, or values go unread. On the filled file the five reads
    // give 1 + 20,000 + 20,000 rows, since fillStatement writes no write-offs and no returns.
    const auto read = [&](const QString& sql, int columns) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(sql);
        q.addBindValue(1);
        q.exec();
        while (q.next()) {
            for (int i = 0; i < columns; ++i) benchmark::DoNotOptimize(q.value(i));
            ++rows;
        }
    };
    read(QStringLiteral("SELECT id, name, phone, address, tax_number, opening_balance FROM customers WHERE id = ? LIMIT 1"), 6);
    // The fill binds customer_id as text, so it is cast to a number before it is compared with the
    // bound 1.
    read(QStringLiteral("SELECT id, final_amount, created_at FROM sales_invoices WHERE CAST(customer_id AS INTEGER) = ? "
                        "AND selected_payment_method = 'deferred'"),
         3);
    // The left join keeps a payment whose voucher is not found, with a null number.
    read(QStringLiteral("SELECT p.payment_date, v.voucher_number, p.invoice_id, p.paid_amount FROM customers_payments p "
                        "LEFT JOIN receipt_vouchers v ON v.id = p.reference_id WHERE p.customer_id = ?"),
         4);
    read(QStringLiteral("SELECT write_off_date, invoice_id, amount FROM customer_write_offs WHERE customer_id = ?"), 3);
    read(QStringLiteral("SELECT r.id, r.created_at, r.original_invoice_id, r.final_return_amount FROM returns_sales_invoices r "
                        "JOIN sales_invoices s ON s.id = r.original_invoice_id WHERE CAST(s.customer_id AS INTEGER) = ? "
                        "AND s.selected_payment_method = 'deferred'"),
         4);
    return rows;
}

void BM_Statement_Bare(benchmark::State& state) {
    qint64 rows = 0;
    for (auto _ : state) rows = bareStatement();
    state.counters["rows"] = double(rows);
}

void BM_Statement_Ours(benchmark::State& state) {
    qint64 rows = 0;
    for (auto _ : state) {
        // The map and the model live on the heap so that both can be freed by hand while the clock
        // is paused. As plain locals they would be destroyed at the end of the loop body, after
        // the timing has resumed.
        auto s = std::make_unique<QVariantMap>(StatementHelper::getStatement(std::nullopt, 1, std::nullopt, EntityType::customer));
        auto model = std::make_unique<StatementMovementsModel>();
        model->setMovements(s->value(QStringLiteral("movements")).toList(), [](const QString& t) { return t; }, true);
        for (int r = 0; r < kScreenRows; ++r) benchmark::DoNotOptimize(model->rowAt(r));
        rows = model->rowCount();
        // The statement goes when the screen closes, which is not part of the opening.
        state.PauseTiming();
        model.reset();
        s.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
}

void BM_Unpaid_Bare(benchmark::State& state) {
    qint64 rows = 0;
    for (auto _ : state) {
        QSqlQuery q(SqliteService::db());
        q.setForwardOnly(true);
        // Three sums are looked up for each of the customer's credit invoices. TOTAL gives 0.0
        // where an invoice has no matching rows, while SUM would give null. Nothing filters on
        // what is left to pay, so settled invoices come back too, and the rows counter is 20,000
        // on the filled file.
        q.prepare(QStringLiteral("SELECT s.id, s.final_amount, s.created_at, "
                                 "(SELECT TOTAL(p.paid_amount) FROM customers_payments p WHERE p.invoice_id = s.id), "
                                 "(SELECT TOTAL(w.amount) FROM customer_write_offs w WHERE w.invoice_id = s.id), "
                                 "(SELECT TOTAL(r.final_return_amount) FROM returns_sales_invoices r WHERE r.original_invoice_id = s.id) "
                                 "FROM sales_invoices s WHERE CAST(s.customer_id AS INTEGER) = ? "
                                 "AND s.selected_payment_method = 'deferred' ORDER BY s.created_at DESC, s.id DESC"));
        q.addBindValue(1);
        q.exec();
        // Set back in each iteration, so the counter shows one run's rows and not their sum.
        rows = 0;
        while (q.next()) {
            for (int i = 0; i < 6; ++i) benchmark::DoNotOptimize(q.value(i));
            ++rows;
        }
    }
    state.counters["rows"] = double(rows);
}

void BM_Unpaid_Ours(benchmark::State& state) {
    qint64 rows = 0;
    for (auto _ : state) rows = StatementHelper::getUnpaidInvoices(1, EntityType::customer).size();
    state.counters["rows"] = double(rows);
}

// 40,000 movements as the statement document receives them.
const StatementPrintData& pdfData() {
    // Built once, on the first call. BM_StatementPdf_Bare calls it before its loop, so the
    // building is not in that benchmark's time.
    static const StatementPrintData data = [] {
        StatementPrintData d;
        d.entityName = QStringLiteral("عميل كبير");
        d.companyName = QStringLiteral("شركة النور للتجارة");
        d.fromDate = QStringLiteral("2020-01-01");
        double running = 0;
        for (int i = kPdfRows; i >= 1; --i) {
            const bool invoice = i % 2 == 0;
            const double amount = double((i * 37) % 900) + 100.25;
            // Even i adds an invoice as a debit, odd i takes off half its amount as a credit. The
            // first, i = 40,000, gives 500.25; the next takes off 463.25 / 2 = 231.625 and leaves
            // 268.625.
            running += invoice ? amount : -amount / 2;
            d.movements.append(QVariantMap{{QStringLiteral("date"), QStringLiteral("2024-03-10 10:00")},
                                           {QStringLiteral("type"), invoice ? QStringLiteral("invoice") : QStringLiteral("payment")},
                                           {QStringLiteral("reference"), QString::number(100000 + i)},
                                           {QStringLiteral("debit"), invoice ? amount : 0.0},
                                           {QStringLiteral("credit"), invoice ? 0.0 : amount / 2},
                                           {QStringLiteral("running_balance"), running}});
        }
        return d;
    }();
    return data;
}

int g_pages = 0;

void BM_StatementPdf_Ours(benchmark::State& state) {
    for (auto _ : state) {
        // Building the document and writing it out are both timed, and both are done afresh in
        // each iteration.
        const Print::PrintDocument doc = StatementPrintHelper::buildDocument(pdfData(), benchPrintFont());
        benchmark::DoNotOptimize(doc.toPdf());
        g_pages = doc.pageCount();
    }
    state.counters["pages"] = g_pages;
}

// The same texts at fixed places: six cells a row, a header and a footer a page.
void BM_StatementPdf_Bare(benchmark::State& state) {
    const StatementPrintData& d = pdfData();
    for (auto _ : state) {
        BarePdf pdf{QPageSize(QPageSize::A4)};
        QPainter& p = pdf.painter();
        p.setFont(pdf.font(9));
        // Rounds up, so a part-filled last page still counts: 40,000 rows give 1000 pages, 40,001
        // would give 1001.
        const int pages = int((d.movements.size() + kBareRowsPerPage - 1) / kBareRowsPerPage);
        const double width = 539.0 / 6;
        const QString today = bareReportToday();
        for (int page = 0; page < pages; ++page) {
            // The writer starts with its first page open; a call for page 0 would leave a blank
            // sheet in front.
            if (page > 0) pdf.newPage();
            drawBareReportHead(p, QStringLiteral("كشف حساب عميل"));
            double y = 90;
            for (int i = page * kBareRowsPerPage; i < qMin(int(d.movements.size()), (page + 1) * kBareRowsPerPage); ++i) {
                const QVariantMap m = d.movements.at(i).toMap();
                // Listed from left to right, so the date ends up in the rightmost column, where an
                // Arabic reader starts.
                const QString cells[6] = {QString::number(m.value(QStringLiteral("running_balance")).toDouble(), 'f', 2),
                                          QString::number(m.value(QStringLiteral("credit")).toDouble(), 'f', 2),
                                          QString::number(m.value(QStringLiteral("debit")).toDouble(), 'f', 2),
                                          m.value(QStringLiteral("reference")).toString(),
                                          m.value(QStringLiteral("type")).toString(),
                                          m.value(QStringLiteral("date")).toString()};
                // Six equal columns run from x = 28 to 567. Rows are 17.5 apart from y = 90, so
                // the fortieth starts at 772.5 and ends at 788.5; a change to kBareRowsPerPage
                // moves that end.
                for (int c = 0; c < 6; ++c) p.drawText(QRectF(28 + c * width, y, width, 16), Qt::AlignCenter, cells[c]);
                y += 17.5;
            }
            drawBareReportFoot(p, today, page, pages);
        }
        benchmark::DoNotOptimize(pdf.finish());
    }
}

}  // namespace

BENCHMARK(BM_Statement_Bare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Statement_Ours)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Unpaid_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Unpaid_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_StatementPdf_Bare)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_StatementPdf_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
    // Set before the application object is made, as Qt picks its platform plugin there. A value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Enough for fonts, painting and item models. A benchmark that creates a widget would need
    // QApplication instead.
    QGuiApplication app(argc, argv);
    const QString given = takeDbArgument(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv,
                         [&given] { return BenchFill::openOrFill(given, [] { return fillStatement(SqliteService::db()); }); },
                         "the statement's documents"))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("statement", "BM_Statement_Ours", "BM_Statement_Bare");
    reporter.printRatio("unpaid", "BM_Unpaid_Ours", "BM_Unpaid_Bare");
    reporter.printRatio("statement_pdf", "BM_StatementPdf_Ours", "BM_StatementPdf_Bare");
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
