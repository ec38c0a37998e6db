// The closures history at shop scale: 50,000 closures of 20 cashiers (or
// the database given with --db FILE, measured on a copy). Two targets, each
// beside a bare baseline in the same run:
//   load   a filtered load as the page makes it (cashier-name search over
//          three years): its count and totals and the first screen of rows,
//          beside the bare plain sums of the same rows and the bare SELECT
//          of their first page read into a list.
//   a4     a 5,000-closure A4 history to PDF, beside a bare QPdfWriter loop
//          drawing the same strings at fixed places.
// Also prints the time of one keystroke's load and repaint of the page.
// Prints "ratio <target>: X" (ours / bare).

#include "controller/cashier_closure/closures_history_controller.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_store.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/cashier_closure/local_closures_history_data.h"
#include "data/domain/cashier_closure/closure_figures.h"
#include "documents/closure_print/closures_history_report.h"
#include "widget/cashier_closure/closures_history_page.h"

#include "bench_fill.h"
#include "bench_pdf.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kClosures = 50000;
constexpr int kCashiers = 20;
constexpr int kPrinted = 5000;
const QString kSearch = QStringLiteral("Cashier 7");
const QString kFrom = QStringLiteral("2024-01-01");
const QString kTo = QStringLiteral("2026-12-31");

bool fillHistory() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO cashier_closures (cashier_name, user_id, shift_start_date, shift_end_date, total_cash_sales, "
        "total_network_sales, total_deferred_sales, total_returns, opening_balance, expected_cash, actual_cash, "
        "cash_difference, status, created_at, tax_percent) VALUES (?, ?, ?, ?, ?, 50, 30, 5, 100, ?, ?, ?, 'closed', ?, 15)"));
    const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
    for (int i = 0; i < kClosures; ++i) {
        const int cashier = 1 + i % kCashiers;
        const QDateTime start = base.addSecs(qint64(i) * 1800);
        const QString end = start.addSecs(8 * 3600).toString(Qt::ISODateWithMs);
        const double cash = 100 + i % 97;
        q.bindValue(0, QStringLiteral("Cashier %1").arg(cashier));
        q.bindValue(1, cashier);
        q.bindValue(2, start.toString(Qt::ISODateWithMs));
        q.bindValue(3, end);
        // Every tenth amount stored as text, as older rows hold them.
        q.bindValue(4, i % 10 == 0 ? QVariant(QString::number(cash, 'f', 2)) : QVariant(cash));
        q.bindValue(5, cash + 95);
        q.bindValue(6, cash + 95 - i % 3);
        q.bindValue(7, -(i % 3));
        q.bindValue(8, end);
        if (!BenchFill::run(q)) return false;
    }
    return db.commit();
}

void BM_Load_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM cashier_closures WHERE cashier_name LIKE ? AND DATE(shift_end_date) >= ? "
                             "AND DATE(shift_end_date) <= ? ORDER BY shift_end_date DESC, id DESC LIMIT 200"));
    // The totals of the same rows, plain sums.
    QSqlQuery t(db);
    t.setForwardOnly(true);
    t.prepare(QStringLiteral("SELECT TOTAL(total_cash_sales), TOTAL(total_network_sales), TOTAL(total_deferred_sales), "
                             "TOTAL(total_exchange_sales), TOTAL(total_returns), TOTAL(total_cash_returns), "
                             "TOTAL(total_exchange_returns), TOTAL(expected_cash), TOTAL(actual_cash), "
                             "TOTAL(cash_difference), COUNT(*) FROM cashier_closures WHERE cashier_name LIKE ? AND "
                             "DATE(shift_end_date) >= ? AND DATE(shift_end_date) <= ?"));
    for (auto _ : state) {
        if (bareExec(state, t, {QStringLiteral("%") + kSearch + QStringLiteral("%"), kFrom, kTo}) && t.next())
            benchmark::DoNotOptimize(t.value(0).toDouble());
        QList<QVariantList> rows;
        if (bareExec(state, q, {QStringLiteral("%") + kSearch + QStringLiteral("%"), kFrom, kTo})) {
            const int n = q.record().count();
            while (q.next()) {
                QVariantList r;
                r.reserve(n);
                for (int c = 0; c < n; ++c) r.append(q.value(c));
                rows.append(std::move(r));
            }
        }
        benchmark::DoNotOptimize(rows.size());
    }
}

void BM_Load_Ours(benchmark::State& state) {
    LocalClosuresHistoryData data;
    const ClosuresHistoryFilter filter{.cashierName = kSearch, .fromDate = kFrom, .toDate = kTo};
    for (auto _ : state) {
        const QVariantMap reply = data.getClosuresHistory(filter);
        SqlPagedRows<QVariantMap> rows;
        rows.setQuery(SqliteService::db(), LocalClosuresHistoryData::historyRows(filter),
                      LocalClosuresHistoryData::recordReader(), &ClosuresHistoryController::closureKey);
        rows.setKnownCount(reply.value(QStringLiteral("totals")).toMap().value(QStringLiteral("count")).toLongLong());
        for (int i = 0; i < 40 && i < rows.size(); ++i) benchmark::DoNotOptimize(rows.at(i).size());
    }
}

QList<QVariantMap> printedRows() {
    QSqlQuery q(SqliteService::db());
    q.exec(QStringLiteral("SELECT * FROM cashier_closures ORDER BY id LIMIT %1").arg(kPrinted));
    QList<QVariantMap> rows;
    while (q.next()) {
        QVariantMap r;
        for (int c = 0; c < q.record().count(); ++c) r.insert(q.record().fieldName(c), q.value(c));
        rows.append(r);
    }
    return rows;
}

void BM_A4_Bare(benchmark::State& state) {
    const QList<QVariantMap> rows = printedRows();
    static const char* columns[] = {"cash_difference", "actual_cash", "expected_cash", "total_returns",
                                    "total_deferred_sales", "total_network_sales", "total_cash_sales", "opening_balance"};
    for (auto _ : state) {
        BarePdf pdf(QPageSize(QSizeF(841.89, 595.28), QPageSize::Point));
        QPainter& p = pdf.painter();
        p.setFont(pdf.font(8));
        drawBareReportHead(p, QStringLiteral("تقرير الإقفالات"));
        double y = 200;
        const double w = (841.89 - 2 * 56.69) / 11;
        for (int i = 0; i < rows.size(); ++i) {
            if (y > 595.28 - 56.69 - 24) {
                pdf.newPage();
                y = 56.69;
            }
            const QVariantMap& r = rows.at(i);
            double x = 56.69;
            for (const char* c : columns) {
                p.drawText(QRectF(x, y, w, 24), Qt::AlignCenter,
                           ClosuresHistoryController::_formatMoney(r.value(QLatin1String(c))));
                x += w;
            }
            p.drawText(QRectF(x, y, w, 24), Qt::AlignCenter,
                       ClosuresHistoryReport::_formatDateRange(r.value(QStringLiteral("shift_start_date")),
                                                               r.value(QStringLiteral("shift_end_date"))));
            p.drawText(QRectF(x + w, y, w, 24), Qt::AlignCenter, r.value(QStringLiteral("cashier_name")).toString());
            p.drawText(QRectF(x + 2 * w, y, w, 24), Qt::AlignCenter, QString::number(i + 1));
            y += 24;
        }
        benchmark::DoNotOptimize(pdf.finish().size());
    }
}

void BM_A4_Ours(benchmark::State& state) {
    ClosuresHistoryReportInput in;
    const QList<QVariantMap> rows = printedRows();
    for (const QVariantMap& row : rows) in.closures.append(ClosureHistoryRow::of(row));
    in.totals = ClosureHistoryTotals::of(LocalClosuresHistoryData::_calculateTotals(rows));
    in.company.name = QStringLiteral("شركة النور للتجارة");
    in.company.logo = benchLogo();
    for (auto _ : state) {
        const Print::PrintDocument doc = ClosuresHistoryReport::a4(in, benchPrintFont());
        benchmark::DoNotOptimize(doc.toPdf().size());
    }
}

// One keystroke on the page. The rows are read on a worker: the window is
// held only while the keystroke starts the read and repaints, and again
// while the rows that came back are shown and painted. Prints both (each
// against a 16 ms frame) and the time until the rows show.
double keystrokeMs(ClosuresHistoryController* c, ClosuresHistoryPage& page, const QString& typed) {
    QElapsedTimer total;
    total.start();
    QElapsedTimer timer;
    timer.start();
    c->cashierFilterController->setText(typed);
    c->applyFilters();
    page.repaint();
    const double keyMs = double(timer.nsecsElapsed()) / 1e6;
    // The turn of the event loop that takes the rows: the reply read into
    // the list, the totals and the table, and the page painted.
    double arrivalMs = 0;
    QMetaObject::Connection shown = QObject::connect(c, &Controller::changed, &page, [&] {
        if (!c->isLoadPending()) page.repaint();
    });
    while (c->isLoadPending()) {
        QElapsedTimer turn;
        turn.start();
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!c->isLoadPending()) arrivalMs = double(turn.nsecsElapsed()) / 1e6;
    }
    QObject::disconnect(shown);
    const double wallMs = double(total.nsecsElapsed()) / 1e6;
    std::printf("keystroke \"%s\": %d rows; window held %.1f ms at the key, %.1f ms showing the rows; rows shown after %.1f ms\n",
                qPrintable(typed), int(c->closures.size()), keyMs, arrivalMs, wallMs);
    return std::max(keyMs, arrivalMs);
}

void keystrokes() {
    prefs().setString(QStringLiteral("id"), QStringLiteral("7"));
    prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    auto* c = new ClosuresHistoryController(std::make_unique<LocalCashierClosureStore>());
    c->onInit();
    {
        ClosuresHistoryPage page(c, false);
        page.resize(1366, 768);
        page.show();
        QApplication::processEvents();
        // One cashier's closures (2,500), then a search that matches eleven cashiers.
        keystrokeMs(c, page, QStringLiteral("Cashier 7"));
        keystrokeMs(c, page, QStringLiteral("Cashier 1"));
    }
    delete c;
}

}  // namespace

// Repeated and taking turns with the bare run, the best of each counting:
// the other processes of a shared machine make single runs jumpy.
BENCHMARK(BM_Load_Bare)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(6);
BENCHMARK(BM_Load_Ours)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(6);
BENCHMARK(BM_A4_Bare)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_A4_Ours)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchDataFolder folder;
    const QString given = takeDbArgument(argc, argv);
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    argc = int(args.size());
    args.push_back(nullptr);
    argv = args.data();
    if (!startBenchmarks(&argc, argv,
                         [&given] {
                             Services::put<MyServices>((new MyServices)->init(), true);
                             return BenchFill::openOrFill(given, fillHistory);
                         },
                         "the closures history"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("load", "BM_Load_Ours", "BM_Load_Bare");
    reporter.printRatio("a4", "BM_A4_Ours", "BM_A4_Bare");
    keystrokes();
    benchmark::Shutdown();
    Services::reset();
    SqliteService::close();
    return 0;
}
