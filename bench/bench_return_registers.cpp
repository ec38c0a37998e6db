// The return registers at shop scale: 100,000 sales returns with 300,000
// lines over a year (or the database given with "--db FILE"). Opening the
// register beside a bare SELECT of the same rows; a filter (this month, cash)
// on the loaded list beside a bare query of its rows; and a 5,000-return A4
// report beside a bare QPdfWriter loop drawing the same strings. Prints
// "ratio <target>: X" (ours / bare).
//
// Then both register pages opened, their cards laid out to the last one, on
// a shop of 1,000,000 invoices (10,000 sales returns, 400 purchase returns)
// against one of 10,000 (400 and 400): "ratio page_open_1m_vs_10k: X" (the
// median on the larger file over the median on the smaller; target 2, a page
// reads what it shows). "--no-pages" leaves that part out.
//
// Every row is dated from the run's own fixed day, to which the program's
// clock is moved first: "this month" finds the same rows on any day the
// benchmark runs.

#include "core/functions/app_clock.h"
#include "controller/returns/return_side_controllers.h"
#include "data/data_source/local/returns/local_returns_side_store.h"
#include "data/data_source/remote/returns/online_returns_side_store.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "documents/print/print_output.h"
#include "documents/returns_print/returns_print.h"
#include "screen/local_screen/returns_register/local_returns_purchases_invoice_view.h"
#include "screen/local_screen/returns_register/local_returns_sales_invoice_view.h"
#include "widget/returns_register/return_card_delegate.h"

#include "bench_fill.h"
#include "bench_pdf.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

// The run's own day: every row is dated from it, and "this month" is its month.
const QDateTime kBenchDay(QDate(2026, 6, 15), QTime(12, 0));

constexpr int kReturns = 100000;
constexpr int kLinesPerReturn = 3;
constexpr int kReportRows = 5000;
// As many as our report fits on an A4 page under its head.
constexpr int kBareRowsPerPage = 25;
const char* const kMethods[] = {"نقدي", "تحويل بنكي", "رصيد عميل", "إستبدال"};

bool fillReturns() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO customers (id, name, address, phone, tax_number, building_number, street_name, "
                             "district, city, postal_code, additional_number, email, balance) VALUES (1, 'عميل', '', '', "
                             "'3100', '', '', '', '', '', '', '', 0)"));
    if (!BenchFill::run(q)) return false;
    QSqlQuery invoice(db), line(db), ret(db), retLine(db);
    invoice.prepare(QStringLiteral("INSERT INTO sales_invoices (id, customer_id, total_amount, tax_amount, discount_amount, "
                                   "final_amount, selected_payment_method, selected_network_or_cash_payment, created_at) "
                                   "VALUES (?, ?, 90, 0, 0, 90, 'cash', 'cash_payment', ?)"));
    line.prepare(QStringLiteral("INSERT INTO sales_invoice_details (id, invoice_id, product_id, product_name, quantity, "
                                "unit_price, total_price, unit) VALUES (?, ?, '1', 'صنف', 3, 30, 90, 'حبة')"));
    ret.prepare(QStringLiteral("INSERT INTO returns_sales_invoices (id, original_invoice_id, total_return_amount, "
                               "tax_return_percent, final_return_amount, return_reason, notes, refund_method, created_at) "
                               "VALUES (?, ?, ?, 0, ?, 'منتج معيب', '', ?, ?)"));
    retLine.prepare(QStringLiteral("INSERT INTO returns_sales_invoice_details (return_invoice_id, original_item_id, "
                                   "product_id, product_name, return_quantity, unit_price, return_amount, unit) VALUES "
                                   "(?, ?, 1, 'صنف', 1, 10, 10, 'حبة')"));
    const QDateTime t0 = AppClock::now();
    for (int n = 1; n <= kReturns; ++n) {
        // Spread over a year, newest last; a return every ~5 minutes.
        const QString at = t0.addSecs(-qint64(kReturns - n) * 315).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        invoice.addBindValue(n);
        invoice.addBindValue(n % 3 == 0 ? QVariant(QStringLiteral("1")) : QVariant());
        invoice.addBindValue(at);
        line.addBindValue(n);
        line.addBindValue(n);
        ret.addBindValue(n);
        ret.addBindValue(n);
        ret.addBindValue(30.0 + n % 7);
        ret.addBindValue(30.0 + n % 7);
        ret.addBindValue(QString::fromUtf8(kMethods[n % 4]));
        ret.addBindValue(at);
        if (!BenchFill::run(invoice) || !BenchFill::run(line) || !BenchFill::run(ret)) return false;
        for (int l = 0; l < kLinesPerReturn; ++l) {
            retLine.addBindValue(n);
            retLine.addBindValue(n);
            if (!BenchFill::run(retLine)) return false;
        }
    }
    return db.commit();
}

// The same rows as the register's list, read to their last value.
const QString& bareListSelect() {
    static const QString sql = QStringLiteral(
        "SELECT ri.*, inv.id, inv.created_at, inv.final_amount, "
        "(SELECT COUNT(d.id) FROM returns_sales_invoice_details d WHERE d.return_invoice_id = ri.id), c.name, "
        "c.tax_number FROM returns_sales_invoices ri LEFT JOIN sales_invoices inv ON ri.original_invoice_id = inv.id "
        "LEFT JOIN customers c ON inv.customer_id = c.id %1 ORDER BY ri.created_at DESC");
    return sql;
}

qint64 readAllValues(QSqlQuery& q) {
    const int columns = q.record().count();
    qint64 rows = 0;
    while (q.next()) {
        for (int i = 0; i < columns; ++i) benchmark::DoNotOptimize(q.value(i));
        ++rows;
    }
    return rows;
}

void BM_Open_Bare(benchmark::State& state) {
    for (auto _ : state) {
        QSqlQuery q(SqliteService::db());
        q.setForwardOnly(true);
        q.exec(bareListSelect().arg(QString()));
        benchmark::DoNotOptimize(readAllValues(q));
    }
}

void BM_Open_Ours(benchmark::State& state) {
    ReturnsSalesInvoiceViewControllerImp c{std::make_unique<LocalReturnsSideStore>(ReturnSide::Sales)};
    for (auto _ : state) {
        c.getData();
        if (c.filteredReturns.isEmpty()) state.SkipWithError("nothing loaded");
    }
}

QString monthStart() {
    const QDate today = AppClock::today();
    return QDate(today.year(), today.month(), 1).startOfDay().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

void BM_Filter_Bare(benchmark::State& state) {
    QSqlQuery q(SqliteService::db());
    q.setForwardOnly(true);
    q.prepare(bareListSelect().arg(QStringLiteral("WHERE ri.created_at > ? AND ri.refund_method = ?")));
    for (auto _ : state) {
        q.addBindValue(monthStart());
        q.addBindValue(QString::fromUtf8(kMethods[0]));
        bareExec(state, q);
        benchmark::DoNotOptimize(readAllValues(q));
        q.finish();
    }
}

void BM_Filter_Ours(benchmark::State& state) {
    ReturnsSalesInvoiceViewControllerImp c{std::make_unique<LocalReturnsSideStore>(ReturnSide::Sales)};
    c.getData();
    for (auto _ : state) {
        c.applyFilterChoices(QStringLiteral("month"), QString::fromUtf8(kMethods[0]), QString());
        benchmark::DoNotOptimize(c.filteredReturns.size());
    }
    c.clearFilters();
}

// Where finished documents go in the run: nowhere.
class DiscardingOutput : public PrintOutput {
public:
    void share(const QByteArray& pdf, const QString&, Done done) override {
        benchmark::DoNotOptimize(pdf.size());
        if (done) done(PrintOutcome{});
    }
    void printWithDialog(const Print::PrintDocument&, Done done) override {
        if (done) done(PrintOutcome{});
    }
    QList<Printer> printers() override { return {}; }
    void printDirect(const Print::PrintDocument&, const QString&, Done done) override {
        if (done) done(PrintOutcome{});
    }
};

QList<ReturnRegisterRow>& reportRows() {
    static QList<ReturnRegisterRow> rows = [] {
        ReturnsSalesInvoiceViewControllerImp c{std::make_unique<LocalReturnsSideStore>(ReturnSide::Sales)};
        c.getData();
        return c.filteredReturns.all().mid(0, kReportRows);
    }();
    return rows;
}

// Everything our report draws on a page: the head with the print date, the
// count and the total; the table's heading; each row's six cells with the
// currency symbol after its amount; and the summary after the last row.
void BM_Report_Bare(benchmark::State& state) {
    const QList<ReturnRegisterRow>& rows = reportRows();
    QImage currency(14, 14, QImage::Format_ARGB32);
    currency.fill(Qt::darkGreen);
    double sum = 0;
    for (const ReturnRegisterRow& r : rows) sum += r.finalReturnAmount;
    const QString count = QStringLiteral("عدد المرتجعات: ") + QString::number(rows.size());
    const QString total = QString::number(sum, 'f', 2);
    const QString printed = QStringLiteral("تاريخ الطباعة: ") + bareReportToday();
    const QString heads[] = {QStringLiteral("#"), QStringLiteral("رقم المرتجع"), QStringLiteral("رقم الفاتورة"),
                             QStringLiteral("التاريخ"), QStringLiteral("المبلغ"), QStringLiteral("طريقة الإرجاع")};
    const double left[] = {520, 440, 360, 260, 140, 40};
    const double width[] = {50, 75, 75, 95, 115, 95};
    for (auto _ : state) {
        BarePdf pdf(QPageSize(QPageSize::A4));
        QPainter& p = pdf.painter();
        p.setFont(pdf.font(9));
        for (int i = 0; i < rows.size(); ++i) {
            if (i % kBareRowsPerPage == 0) {
                if (i > 0) pdf.newPage();
                drawBareReportHead(p, QStringLiteral("تقرير مرتجعات المبيعات"));
                p.drawText(QRectF(300, 70, 260, 16), Qt::AlignCenter, printed);
                p.drawText(QRectF(40, 70, 200, 16), Qt::AlignCenter, count);
                p.drawText(QRectF(40, 86, 200, 16), Qt::AlignCenter, total);
                for (int c = 0; c < 6; ++c) p.drawText(QRectF(left[c], 100, width[c], 16), Qt::AlignCenter, heads[c]);
            }
            const ReturnRegisterRow& r = rows.at(i);
            const double y = 120 + (i % kBareRowsPerPage) * 18;
            const QString cells[] = {QString::number(i + 1), QStringLiteral("#") + QString::number(r.id),
                                     QStringLiteral("#") + QString::number(r.originalInvoiceNumber.value_or(0)),
                                     r.createdAt.left(10), QString::number(r.finalReturnAmount, 'f', 2), r.refundMethod};
            for (int c = 0; c < 6; ++c) p.drawText(QRectF(left[c], y, width[c], 16), Qt::AlignCenter, cells[c]);
            p.drawImage(QRectF(left[4] + 2, y + 1, 14, 14), currency);
        }
        pdf.newPage();
        p.drawText(QRectF(300, 100, 260, 16), Qt::AlignCenter, count);
        p.drawText(QRectF(40, 100, 200, 16), Qt::AlignCenter, total);
        benchmark::DoNotOptimize(pdf.finish().size());
    }
}

void BM_Report_Ours(benchmark::State& state) {
    const QList<ReturnRegisterRow> rows = reportRows();
    const ReturnsListFilters filters;
    for (auto _ : state) {
        const QString error = ReturnsPrint::printReturnsList(false, rows, filters);
        if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
    }
}

// "WITH RECURSIVE n(i) ..." counting 1..count, for an INSERT ... SELECT.
QString numbers(qint64 count) {
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count);
}

// Row i of count spread over the ten years before the run's day, the last
// row on that day, as the program stamps documents.
QString stampOf(const char* column, qint64 count) {
    return QStringLiteral("strftime('%Y-%m-%dT%H:%M:%S.000', '%1', '-' || ((%4 - %2) * 3652 / %4) || ' days', '-' || "
                          "(%2 % 600) || ' minutes')")
        .arg(AppClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), QLatin1String(column))
        .arg(count)
        .arg(count);
}

bool execAll(const QStringList& statements) {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    for (const QString& sql : statements) {
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            std::fprintf(stderr, "fill failed: %s\n  %s\n", qPrintable(q.lastError().text()), qPrintable(sql.left(160)));
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

// A shop of `invoices` sales invoices, a tenth as many purchases, and a
// hundredth as many sales returns (never under two pages of a list: 400),
// 400 purchase returns; a return's reason is none, a word or a paragraph.
bool fillShop(qint64 invoices) {
    const qint64 purchases = std::max<qint64>(10, invoices / 10);
    const qint64 salesReturns = std::max<qint64>(2 * 200, invoices / 100);
    const qint64 purchaseReturns = 400;
    const QString reason = QStringLiteral("CASE i % 3 WHEN 0 THEN '' WHEN 1 THEN 'منتج معيب' ELSE printf('%.*c', 40 + i % "
                                          "300, 'x') END");
    return execAll({
        numbers(200) + QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, "
                                      "street_name, district, city, postal_code, additional_number, email, balance) "
                                      "SELECT 'عميل ' || i, '', '05', '', '', '', '', '', '', '', '', 0 FROM n"),
        numbers(20) + QStringLiteral("INSERT INTO supplier (name, address, phone, tax_number, email) SELECT 'مورد ' || "
                                     "i, '', '05', '', '' FROM n"),
        numbers(invoices) + QStringLiteral("INSERT INTO sales_invoices (id, customer_id, total_amount, tax_amount, "
                                           "discount_amount, final_amount, selected_payment_method, "
                                           "selected_network_or_cash_payment, created_at) SELECT i, CASE WHEN i % 10 = 0 "
                                           "THEN i % 200 + 1 END, 50, 0, 0, 50, 'cash', 'cash_payment', %1 FROM n")
                                .arg(stampOf("i", invoices)),
        numbers(purchases) + QStringLiteral("INSERT INTO purchases_invoices (id, supplier_id, total_amount, tax_amount, "
                                            "discount_amount, final_amount, selected_payment_method, created_at) SELECT "
                                            "i, i % 20 + 1, 100, 0, 0, 100, 'cash', %1 FROM n")
                                 .arg(stampOf("i", purchases)),
        numbers(salesReturns) + QStringLiteral("INSERT INTO returns_sales_invoices (id, original_invoice_id, "
                                               "total_return_amount, tax_return_percent, final_return_amount, "
                                               "return_reason, notes, refund_method, created_at) SELECT i, "
                                               "(i * 97) % %1 + 1, 10, 0, 10, %2, '', 'نقدي', %3 FROM n")
                                    .arg(invoices)
                                    .arg(reason, stampOf("i", salesReturns)),
        numbers(salesReturns) + QStringLiteral("INSERT INTO returns_sales_invoice_details (return_invoice_id, "
                                               "original_item_id, product_id, product_name, return_quantity, unit_price, "
                                               "return_amount, unit) SELECT i, 0, '1', 'صنف', 1, 10, 10, 'حبة' FROM n"),
        numbers(purchaseReturns) + QStringLiteral("INSERT INTO returns_purchases_invoices (id, original_invoice_id, "
                                                  "total_return_amount, tax_return_percent, final_return_amount, "
                                                  "return_reason, notes, refund_method, created_at) SELECT i, "
                                                  "(i * 97) % %1 + 1, 10, 0, 10, %2, '', 'نقدي', %3 FROM n")
                                       .arg(purchases)
                                       .arg(reason, stampOf("i", purchaseReturns)),
        numbers(purchaseReturns) + QStringLiteral("INSERT INTO returns_purchases_invoice_details (return_invoice_id, "
                                                  "original_item_id, product_id, product_name, return_quantity, "
                                                  "unit_price, return_amount, unit) SELECT i, 0, '1', 'صنف', 1, 10, 10, "
                                                  "'حبة' FROM n"),
    });
}

// The shop of `invoices` invoices in its own data folder under `folder`, open.
bool openShop(qint64 invoices, const QString& folder) {
    SqliteService::close();
    const QString data = QDir(folder).filePath(QStringLiteral("shop_%1").arg(invoices));
    QDir().mkpath(data + QStringLiteral("/NavoDB"));
    qputenv("LOCALAPPDATA", data.toUtf8());
    std::printf("making the shop of %lld invoices...\n", invoices);
    std::fflush(stdout);
    QuietStdout quiet;
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen()) return false;
    // The returns' lines name no invoice line of their own.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    const bool filled = fillShop(invoices);
    QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    return filled;
}

// A register page as its route opens it: its controller made and loading,
// the page shown, until its cards show and are laid out to the last one.
template <class Controller, class Page, ReturnSide Side>
bool openRegisterPage() {
    Services::remove<Controller>(true);
    Services::put<Controller>(new Controller(std::make_unique<LocalReturnsSideStore>(Side)));
    bool shown = false;
    {
        Page page;
        page.resize(1366, 768);
        page.show();
        QListView* cards = page.cardsView();
        QElapsedTimer limit;
        limit.start();
        const auto laidOut = [cards] {
            const int rows = cards->model()->rowCount();
            const int whole = rows * ReturnCardDelegate::cardHeight() - cards->viewport()->height();
            return cards->isVisible() && rows > 0 && cards->verticalScrollBar()->maximum() >= whole - 2 * ReturnCardDelegate::cardHeight();
        };
        while (!(shown = laidOut()) && limit.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    Services::remove<Controller>(true);
    return shown;
}

bool openBothRegisters() {
    return openRegisterPage<ReturnsSalesInvoiceViewControllerImp, LocalReturnsSalesInvoiceView, ReturnSide::Sales>() &&
           openRegisterPage<ReturnsPurchasesInvoiceViewControllerImp, LocalReturnsPurchasesInvoiceView, ReturnSide::Purchases>();
}

// The median of five openings, after one that warms the file's pages.
double medianOpenMs(bool* ok) {
    *ok = openBothRegisters();
    std::vector<double> times;
    for (int i = 0; i < 5 && *ok; ++i) {
        QElapsedTimer t;
        t.start();
        *ok = openBothRegisters();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Prints "ratio page_open_1m_vs_10k: X"; false when a page did not open.
bool pageOpenRatio() {
    const QByteArray data = qgetenv("LOCALAPPDATA");
    QTemporaryDir folder;
    double small = 0, large = 0;
    bool ok = openShop(10000, folder.path());
    if (ok) small = medianOpenMs(&ok);
    if (ok) ok = openShop(1000000, folder.path());
    if (ok) large = medianOpenMs(&ok);
    SqliteService::close();
    qputenv("LOCALAPPDATA", data);
    if (!ok || small <= 0) {
        std::fprintf(stderr, "the register pages did not open\n");
        return false;
    }
    std::printf("both return register pages: %.1f ms at 10,000 invoices, %.1f ms at 1,000,000\n", small, large);
    std::printf("ratio page_open_1m_vs_10k: %.2f\n", large / small);
    return true;
}

BENCHMARK(BM_Open_Bare)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(3);
BENCHMARK(BM_Open_Ours)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(3);
BENCHMARK(BM_Filter_Bare)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3);
BENCHMARK(BM_Filter_Ours)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3);
BENCHMARK(BM_Report_Bare)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(2);
BENCHMARK(BM_Report_Ours)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(2);

}  // namespace

int main(int argc, char** argv) {
    // Before anything reads the clock: the rows, the filters and the papers
    // are all dated from the run's own day.
    AppClock::moveTo(kBenchDay);
    QApplication app(argc, argv);
    bool pages = true;
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--no-pages") == 0) {
            pages = false;
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            break;
        }
    const BenchDataFolder folder;
    const QString given = takeDbArgument(argc, argv);
    if (!startBenchmarks(&argc, argv,
                         [&given] {
                             Services::put<MyServices>((new MyServices)->init(), true);
                             Services::put<PrintOutput>(new DiscardingOutput, true);
                             return BenchFill::openOrFill(given, fillReturns);
                         },
                         "the return tables"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("returns_register_open", "BM_Open_Ours", "BM_Open_Bare");
    reporter.printRatio("returns_register_filter", "BM_Filter_Ours", "BM_Filter_Bare");
    reporter.printRatio("returns_list_report", "BM_Report_Ours", "BM_Report_Bare");
    benchmark::Shutdown();
    if (pages && !pageOpenRatio()) return 1;
    Services::reset();
    SqliteService::close();
    return 0;
}
