// The online returns registers at shop scale: a list reply of 100,000 sales
// returns read through the register (rows from the reply's bytes, figures,
// the cards model) beside a bare QJsonDocument::fromJson of the same bytes;
// the three filters (this month, cash, invoice number "12") on the loaded
// rows beside a bare SQLite LIKE and range over the same rows; and a
// 5,000-return A4 list printed through the print dialog's layer beside a
// bare QPdfWriter loop drawing the same strings. Prints "ratio <target>: X"
// (ours / bare).

#include "core/functions/app_clock.h"
#include "controller/returns/return_side_controllers.h"
#include "data/data_source/local/returns/local_returns_side_store.h"
#include "data/data_source/remote/returns/online_returns_side_store.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/remote/returns/online_returns_register_rows.h"
#include "documents/print/print_output.h"
#include "widget/returns_register/return_cards_model.h"

#include "bench_pdf.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// With n running from 1 to 100,000 and createdAt stepping 315 seconds per return, the rows reach
// back about 364.6 days from the clock's now, so a month filter has both rows to keep and rows to
// drop.
constexpr int kReturns = 100000;
constexpr int kReportRows = 5000;
constexpr int kBareRowsPerPage = 25;
// Both data sets pick a method by n % 4, so each one covers 25,000 returns. Index 0 is the cash
// value that the two filter benchmarks ask for; reordering the list changes what they select.
const char* const kMethods[] = {"نقدي", "تحويل بنكي", "رصيد عميل", "إستبدال"};

// The highest n gets the clock's now and each lower one lies 315 seconds earlier, so n = 99,999 is
// 5 minutes 15 seconds old. The base time is taken once, on the first call, and kept for the whole
// run: the JSON reply and the SQLite table get equal times for equal n. The clock therefore has to
// be moved before anything calls this.
QString createdAt(int n) {
    static const QDateTime t0 = AppClock::now();
    return t0.addSecs(-qint64(kReturns - n) * 315).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The server's reply: numbers as text and as numbers, as a server sends them.
const QByteArray& replyBytes() {
    // Built on the first call and kept, so later calls cost only a reference and no benchmark
    // times the building.
    static const QByteArray bytes = [] {
        QJsonArray data;
        // Counting down puts the newest return first, because createdAt grows with n.
        for (int n = kReturns; n >= 1; --n)
            data.append(QJsonObject{{"id", n},
                                    {"original_invoice_id", n},
                                    {"original_invoice_number", n % 2 ? QJsonValue(n) : QJsonValue(QString::number(n))},
                                    {"created_at", createdAt(n)},
                                    {"total_return_amount", QString::number(30 + n % 7) + ".00"},
                                    {"tax_return_percent", "0.00"},
                                    {"final_return_amount", QString::number(30 + n % 7) + ".00"},
                                    {"refund_method", QString::fromUtf8(kMethods[n % 4])},
                                    {"return_reason", QStringLiteral("منتج معيب")},
                                    {"notes", ""},
                                    {"items_count", "3"},
                                    {"customer_name", n % 3 ? QJsonValue(QStringLiteral("عميل")) : QJsonValue()}});
        // The stated total agrees with the rows. Amounts run from 30 to 36 by n % 7: 14,285 full
        // cycles of 231 give 3,299,835, and the last five rows add 31 + 32 + 33 + 34 + 35 = 165,
        // which makes 3,300,000. Changing kReturns or the amounts means changing this text too.
        return QJsonDocument(QJsonObject{{"status", "success"},
                                         {"data", data},
                                         {"statistics", QJsonObject{{"total_returns", QString::number(kReturns)},
                                                                    {"total_amount", "3300000.00"},
                                                                    {"today_returns", "12"}}}})
            .toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

// The register's store answering with the reply's bytes at once.
class BytesStore : public OnlineReturnsSideStore {
public:
    BytesStore() : OnlineReturnsSideStore(ReturnSide::Sales) {}
    // The real reader parses the bytes, but no request is made, and the branch and context
    // arguments are ignored. Since done runs before load returns, a caller of getData can use the
    // rows on the very next line, which the benchmarks below depend on.
    void load(const std::optional<QString>&, QObject*, Loaded done) override {
        OnlineReturnsRegisterRows::Reply reply = OnlineReturnsRegisterRows::read(ReturnSide::Sales, replyBytes());
        ReturnsRegisterLoad out;
        // Both conditions are needed: bytes that parse but carry another status count as a failed
        // load.
        out.ok = reply.readable && reply.status == QLatin1String("success");
        out.rows = std::move(reply.rows);
        out.statistics = reply.statistics;
        done(out);
    }
    void details(const QString&, QObject*, Details done) override { done(QVariant(), QString()); }
};

// The online sales register over those bytes, its branch already known.
class BenchRegister : public ReturnsSalesInvoiceViewControllerImp {
public:
    BenchRegister() : ReturnsSalesInvoiceViewControllerImp(std::make_unique<BytesStore>()) {}

protected:
    // Lets getData go straight to the store, with no further condition to be met by the
    // benchmark's set-up.
    bool mayLoad() override { return true; }
};

// Only the parse is measured. Asking for the size of the top object, which has three members,
// keeps the document from being optimised away without walking the rows.
void BM_Load_Bare(benchmark::State& state) {
    for (auto _ : state) {
        const QJsonDocument doc = QJsonDocument::fromJson(replyBytes());
        benchmark::DoNotOptimize(doc.object().size());
    }
}

void BM_Load_Ours(benchmark::State& state) {
    for (auto _ : state) {
        // A new register and model per pass, so each pass pays for the full load and nothing is
        // carried over from the one before.
        BenchRegister c;
        ReturnCardsModel cards(&c);
        c.getData();
        // The model was made while the register was still empty, so it is told to take up the rows
        // once getData has filled them.
        cards.reload();
        // Guards the ratio: a reader that dropped rows would look faster, so a short count marks
        // the run as an error.
        if (cards.rowCount() != kReturns) state.SkipWithError("not every return loaded");
        benchmark::DoNotOptimize(c.totalReturnsAmount);
    }
}

// The same rows in SQLite: created_at, method and number, for LIKE and range.
QSqlDatabase& bareRows() {
    static QSqlDatabase db = [] {
        // A connection name of its own keeps this database apart from the default connection and
        // from others the program opens.
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare_returns"));
        d.setDatabaseName(QStringLiteral(":memory:"));
        d.open();
        QSqlQuery q(d);
        q.exec(QStringLiteral("CREATE TABLE r (id INTEGER, original_invoice_number TEXT, created_at TEXT, "
                              "final_return_amount REAL, refund_method TEXT, customer_name TEXT)"));
        // One transaction around all 100,000 inserts; otherwise SQLite would commit after every
        // row.
        d.transaction();
        q.prepare(QStringLiteral("INSERT INTO r VALUES (?, ?, ?, ?, ?, ?)"));
        for (int n = kReturns; n >= 1; --n) {
            // Values are bound by position, so this order must follow the table's columns. Each
            // exec starts the positions again at the first placeholder, which lets one prepared
            // statement serve the whole loop.
            q.addBindValue(n);
            // Stored as text, so that LIKE can look for digits inside the number.
            q.addBindValue(QString::number(n));
            q.addBindValue(createdAt(n));
            q.addBindValue(30 + n % 7);
            q.addBindValue(QString::fromUtf8(kMethods[n % 4]));
            q.addBindValue(QStringLiteral("عميل"));
            q.exec();
        }
        d.commit();
        return d;
    }();
    return db;
}

// Gives midnight on the first of the clock's month in the same text form as createdAt. Year, month
// and day come first and are padded with zeros, so SQLite's plain text comparison also orders the
// values by time: "2026-03-01 00:00:00" sorts before "2026-03-01 00:05:15". A different format on
// either side would break the range.
QString monthStart() {
    const QDate today = AppClock::today();
    return QDate(today.year(), today.month(), 1).startOfDay().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void BM_Filter_Bare(benchmark::State& state) {
    QSqlQuery q(bareRows());
    // The rows are read once from start to end, so the driver need not keep earlier ones for going
    // back.
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM r WHERE created_at > ? AND refund_method = ? AND "
                             "original_invoice_number LIKE ?"));
    for (auto _ : state) {
        // Bound in the order of the placeholders: start of month, method, number pattern. The
        // pattern has a % on both sides, so 12, 120 and 3127 all match.
        q.addBindValue(monthStart());
        q.addBindValue(QString::fromUtf8(kMethods[0]));
        q.addBindValue(QStringLiteral("%12%"));
        q.exec();
        qint64 rows = 0;
        while (q.next()) {
            // SQLite finds rows as next is called, and reading all six columns makes the query
            // deliver whole records rather than just a count.
            for (int i = 0; i < 6; ++i) benchmark::DoNotOptimize(q.value(i));
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
        // Ends the finished result, so the prepared statement is ready for the next pass without
        // being prepared again.
        q.finish();
    }
}

void BM_Filter_Ours(benchmark::State& state) {
    BenchRegister c;
    // Loaded once outside the timed loop; only the filtering is measured.
    c.getData();
    for (auto _ : state) {
        // The three choices correspond to the three conditions of the bare query: month, cash and
        // "12".
        c.applyFilterChoices(QStringLiteral("month"), QString::fromUtf8(kMethods[0]), QStringLiteral("12"));
        benchmark::DoNotOptimize(c.filteredReturns.size());
    }
}

// Takes the place of real printing and sharing, so the report benchmark does not wait for a dialog
// or a printer. Each operation with a callback answers it before returning, with a default
// outcome, and a missing callback is tolerated. The printer list is empty.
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

CompanyInfoModel benchCompany() {
    CompanyInfoModel c;
    c.nameAr = QStringLiteral("شركة نافو");
    c.nameEn = QStringLiteral("Navo");
    c.phone = QStringLiteral("0500000000");
    c.address = QStringLiteral("الرياض");
    c.taxNumber = QStringLiteral("300000000000003");
    return c;
}

void BM_Report_Bare(benchmark::State& state) {
    BenchRegister c;
    c.getData();
    // Takes the rows from the same register that the other report benchmark uses, and the same
    // first 5,000, so both sides print equal data. The sum and the fixed texts are also made
    // before the timed loop.
    const QList<ReturnRegisterRow> rows = c.filteredReturns.all().mid(0, kReportRows);
    QImage currency(14, 14, QImage::Format_ARGB32);
    currency.fill(Qt::darkGreen);
    double sum = 0;
    for (const ReturnRegisterRow& r : rows) sum += r.finalReturnAmount;
    const QString count = QStringLiteral("عدد المرتجعات: ") + QString::number(rows.size());
    const QString total = QString::number(sum, 'f', 2);
    const QString printed = QStringLiteral("تاريخ الطباعة: ") + bareReportToday();
    const QString heads[] = {QStringLiteral("#"), QStringLiteral("رقم المرتجع"), QStringLiteral("رقم الفاتورة"),
                             QStringLiteral("التاريخ"), QStringLiteral("المبلغ"), QStringLiteral("طريقة الإرجاع")};
    // The columns run from right to left, as the Arabic list is read: the row number stands at 520
    // and the method at 40. left, width, heads and cells share one index, so a new column needs an
    // entry in all four and a higher loop bound.
    const double left[] = {520, 440, 360, 260, 140, 40};
    const double width[] = {50, 75, 75, 95, 115, 95};
    for (auto _ : state) {
        BarePdf pdf(QPageSize(QPageSize::A4));
        QPainter& p = pdf.painter();
        p.setFont(pdf.font(9));
        for (int i = 0; i < rows.size(); ++i) {
            // Each page holds 25 rows, so 5,000 rows fill 200 pages. The first page is already
            // open, which is why a new one is started only when i is above 0.
            if (i % kBareRowsPerPage == 0) {
                if (i > 0) pdf.newPage();
                drawBareReportHead(p, QStringLiteral("تقرير مرتجعات المبيعات"));
                p.drawText(QRectF(300, 70, 260, 16), Qt::AlignCenter, printed);
                p.drawText(QRectF(40, 70, 200, 16), Qt::AlignCenter, count);
                p.drawText(QRectF(40, 86, 200, 16), Qt::AlignCenter, total);
                for (int k = 0; k < 6; ++k) p.drawText(QRectF(left[k], 100, width[k], 16), Qt::AlignCenter, heads[k]);
            }
            const ReturnRegisterRow& r = rows.at(i);
            // The row's place on its page sets its height: i = 27 is the third row of the second
            // page, at 120 + 2 * 18 = 156.
            const double y = 120 + (i % kBareRowsPerPage) * 18;
            // A return without an invoice number is drawn as "#0", and left(10) keeps only the
            // date part of the time text.
            const QString cells[] = {QString::number(i + 1), QStringLiteral("#") + QString::number(r.id),
                                     QStringLiteral("#") + QString::number(r.originalInvoiceNumber.value_or(0)),
                                     r.createdAt.left(10), QString::number(r.finalReturnAmount, 'f', 2), r.refundMethod};
            for (int k = 0; k < 6; ++k) p.drawText(QRectF(left[k], y, width[k], 16), Qt::AlignCenter, cells[k]);
            p.drawImage(QRectF(left[4] + 2, y + 1, 14, 14), currency);
        }
        // The totals go on a page of their own after the list, which makes 201 pages.
        pdf.newPage();
        p.drawText(QRectF(300, 100, 260, 16), Qt::AlignCenter, count);
        p.drawText(QRectF(40, 100, 200, 16), Qt::AlignCenter, total);
        benchmark::DoNotOptimize(pdf.finish().size());
    }
}

// The print dialog's operation over the first 5,000 shown returns.
void BM_Report_Ours(benchmark::State& state) {
    BenchRegister c;
    c.setCompanyInfo(benchCompany());
    c.getData();
    // Cuts the shown rows to the 5,000 that the bare loop draws; without this the report would
    // cover all 100,000.
    c.filteredReturns.setRows(c.filteredReturns.all().mid(0, kReportRows));
    for (auto _ : state) {
        // A marker that no answer has come yet. It must differ from the empty text, because an
        // empty error means success. The callback writes to this local by reference, so the pass
        // must not end before the answer arrives.
        QString error = QStringLiteral("unset");
        c.printFilteredResults([&error](const QString& e) { error = e; });
        // The logo step answers through the event loop.
        while (error == QLatin1String("unset")) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
    }
}

BENCHMARK(BM_Load_Bare)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(3);
BENCHMARK(BM_Load_Ours)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(3);
BENCHMARK(BM_Filter_Bare)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3);
BENCHMARK(BM_Filter_Ours)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3);
// The reports run a fixed two passes per repetition instead of a minimum time, since each pass
// draws a whole document.
BENCHMARK(BM_Report_Bare)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(BM_Report_Ours)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);

}  // namespace

// The order matters. The application must exist before fonts and images are used, and the clock is
// moved before the data is built, because createdAt freezes its base time on first use. The
// services are in place before any register is made.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    moveClockToTheBenchDay();
    const BenchDataFolder folder;
    Services::put<MyServices>((new MyServices)->init(), true);
    // Registered up front, so code that asks the registry for a PrintOutput gets the one that
    // discards its work.
    Services::put<PrintOutput>(new DiscardingOutput, true);
    // The reply and the bare table are made before anything is timed.
    benchmark::DoNotOptimize(replyBytes().size());
    benchmark::DoNotOptimize(bareRows().isOpen());
    // Runs after QApplication has taken its own arguments, and removes the benchmark flags from
    // what is left.
    benchmark::Initialize(&argc, argv);
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must be those of the registered functions, ours first and then the bare one, since
    // the ratio is ours divided by bare.
    reporter.printRatio("online_returns_register_load", "BM_Load_Ours", "BM_Load_Bare");
    reporter.printRatio("online_returns_register_filter", "BM_Filter_Ours", "BM_Filter_Bare");
    reporter.printRatio("online_returns_list_report", "BM_Report_Ours", "BM_Report_Bare");
    benchmark::Shutdown();
    Services::reset();
    return 0;
}
