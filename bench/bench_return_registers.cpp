// The return registers at shop scale: 100,000 sales returns with 300,000
// lines over a year (or the database given with "--db FILE"). Opening the
// register beside a bare SELECT of the same rows; a filter (this month, cash)
// on the loaded list beside a bare query of its rows; and a 5,000-return A4
// report beside a bare QPdfWriter loop drawing the same strings. Prints
// "ratio <target>: X" (ours / bare).

#include "core/functions/app_clock.h"
#include "controller/local_controller/returns/local_returns_sales_invoice_view_controller.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "documents/print/print_output.h"
#include "documents/returns_print/returns_print.h"

#include "bench_fill.h"
#include "bench_pdf.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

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
    LocalReturnsSalesInvoiceViewControllerImp c;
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
    LocalReturnsSalesInvoiceViewControllerImp c;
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
        LocalReturnsSalesInvoiceViewControllerImp c;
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
    QVariantList rows;
    for (const ReturnRegisterRow& r : reportRows()) rows.append(r.toMap(ReturnSide::Sales));
    const QVariantMap filters{{QStringLiteral("date_filter"), QStringLiteral("all")},
                              {QStringLiteral("refund_method"), QStringLiteral("all")},
                              {QStringLiteral("search"), QString()}};
    for (auto _ : state) {
        const QString error = ReturnsPrint::printReturnsList(false, rows, filters);
        if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
    }
}

BENCHMARK(BM_Open_Bare)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(3);
BENCHMARK(BM_Open_Ours)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(3);
BENCHMARK(BM_Filter_Bare)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3);
BENCHMARK(BM_Filter_Ours)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3);
BENCHMARK(BM_Report_Bare)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(2);
BENCHMARK(BM_Report_Ours)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(2);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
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
    Services::reset();
    SqliteService::close();
    return 0;
}
