// The till's search under a burst of keys: 10,000 keys typed as fast as the
// window takes them into the open till's search field (a word typed and taken
// out again, over and over), each key handled and the events it set going
// run, then the last text's answer shown in the grid. What is timed is the
// interface thread's own processor time (the searches read on a worker), at
// 10,000 items and then, the catalogue grown, at 100,000:
//  - till_search_100k: the time at 100,000 items against the time at 10,000
//    (target 1.5: the window's work per key does not grow with the catalogue);
//  - longest_wait_ms: the longest the window was held at once (one key and
//    what it set going, or the answer shown), at 100,000 items;
//  - purchase_open_100k: the interface thread's time to open the purchase
//    entry (its route, its grid painted) at 100,000 items against 10,000
//    (target 2: the entry reads a count and a page, not the catalogue; what
//    is left to grow is the grid laying out its count of cells).
// Run offscreen.

#include "app/app_navigator.h"
#include "controller/sales/sales_cart_controller.h"
#include "data/data_source/local/sales/local_sales_cart_store.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_cart_store.h"
#include "controller/items/local_item_pages.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "core/services/sqlite_service.h"
#include "core/shared/zoom_controller.h"
#include "routes/app_route.h"
#include "routes/purchases_routes.h"
#include "routes/sales_routes.h"
#include "screen/local_screen/purchases/local_purchases_invoice_add.h"
#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "widget/purchases/purchase_items_grid.h"
#include "widget/purchases/purchase_items_picker.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/pos_items_grid.h"
#include "widget/sales/pos/pos_toolbar.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStackedWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kKeys = 10000;
constexpr int kFewItems = 10000;
constexpr int kManyItems = 100000;

BenchFill::Catalogue catalogueOf(int count) {
    BenchFill::Catalogue c = BenchFill::shopCatalogue(false);
    c.count = count;
    return c;
}

bool fillItems(int from, int to) {
    QSqlDatabase db = SqliteService::db();
    return db.isOpen() && db.transaction() && BenchFill::fillCatalogue(db, catalogueOf(to), from) && db.commit();
}

// The interface thread's processor time, in seconds.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A page as its route opens it, in a stack of the window's size.
QWidget* openPage(const QString& route) {
    static QStackedWidget* stack = nullptr;
    if (!stack) {
        stack = new QStackedWidget;
        stack->resize(1366, 768);
        auto* nav = new AppNavigator(stack);
        nav->setRoutes({SalesRoutes::localSalesInvoiceAdd(), PurchasesRoutes::localPurchasesInvoiceAdd(),
                        {QStringLiteral("/benchRest"), QStringLiteral("BenchRest"), BindingKind::None, {},
                         [](const QVariant&) { return new QWidget; }, {}}});
        Services::replaceNamed(Services::nameOf<Navigator>(), nav, true);
        Services::put<ZoomController>(new ZoomController, true);
        Services::put<LocaleController>(new LocaleController, true);
        Services::put<SessionManager>(new SessionManager(600), true);
        stack->show();
    }
    Navigator::get()->offAllNamed(QStringLiteral("/benchRest"));
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Navigator::get()->offAllNamed(route);
    QApplication::processEvents();
    return stack->currentWidget();
}

LocalSalesInvoiceAdd* openTill() {
    return qobject_cast<LocalSalesInvoiceAdd*>(openPage(QStringLiteral("/localSalesInvoiceAdd")));
}

// The purchase entry opened and its first screen of cells painted: the
// interface thread's seconds.
double openPurchase(benchmark::State& state, int items) {
    const double start = threadSeconds();
    auto* page = qobject_cast<LocalPurchasesInvoiceAdd*>(openPage(QStringLiteral("/localPurchasesInvoiceAdd")));
    PurchaseItemsGrid* grid = page && page->picker() ? page->picker()->grid() : nullptr;
    if (grid) grid->viewport()->repaint();
    const double spent = threadSeconds() - start;
    if (!grid || grid->itemsModel()->rowCount() != items) state.SkipWithError("the purchase entry did not open over the catalogue");
    return spent;
}

// One key on the field as the window hands it over.
void press(QLineEdit* field, Qt::Key key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &up);
}

double g_longestWaitMs = 0;

// The burst on the open till: the interface thread's seconds, the longest
// hold kept in g_longestWaitMs.
double typeBurst(benchmark::State& state, int items) {
    LocalSalesInvoiceAdd* till = openTill();
    if (!till || till->browser()->filteredCount() != items) {
        state.SkipWithError("the till did not open over the catalogue");
        return 0;
    }
    QLineEdit* field = till->toolbar()->searchField();
    field->setFocus();
    const QString word = QStringLiteral("تمر 77");
    double longest = 0;
    QElapsedTimer held;
    const double start = threadSeconds();
    for (int k = 0; k < kKeys; ++k) {
        held.start();
        const int at = k % (2 * int(word.size()));
        if (at < word.size())
            press(field, Qt::Key_unknown, word.mid(at, 1));
        else
            press(field, Qt::Key_Backspace, QString());
        QApplication::processEvents();
        longest = std::max(longest, double(held.nsecsElapsed()) / 1e6);
    }
    // The last text's answer, read on the worker, shown.
    const QString last = field->text();
    while (till->browser()->shownSearch() != last) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        held.start();
        QApplication::processEvents();
        longest = std::max(longest, double(held.nsecsElapsed()) / 1e6);
    }
    held.start();
    till->items()->grid()->viewport()->repaint();
    longest = std::max(longest, double(held.nsecsElapsed()) / 1e6);
    const double spent = threadSeconds() - start;
    g_longestWaitMs = longest;
    return spent;
}

void BM_TillKeys_10k(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(typeBurst(state, kFewItems));
}

// The catalogue grown to 100,000 items, once.
bool grownCatalogue(benchmark::State& state) {
    static const bool grown = [] {
        QuietStdout quiet;
        return fillItems(kFewItems + 1, kManyItems);
    }();
    if (!grown) state.SkipWithError("could not grow the catalogue");
    return grown;
}

void BM_TillKeys_100k(benchmark::State& state) {
    if (!grownCatalogue(state)) return;
    for (auto _ : state) state.SetIterationTime(typeBurst(state, kManyItems));
}

void BM_PurchaseOpen_10k(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(openPurchase(state, kFewItems));
}

void BM_PurchaseOpen_100k(benchmark::State& state) {
    if (!grownCatalogue(state)) return;
    for (auto _ : state) state.SetIterationTime(openPurchase(state, kManyItems));
}

BENCHMARK(BM_PurchaseOpen_10k)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_TillKeys_10k)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_TillKeys_100k)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_PurchaseOpen_100k)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchDataFolder folder;
    const bool filled = startBenchmarks(&argc, argv, [] {
        Services::put<MyServices>((new MyServices)->init(), true);
        MyTranslation::setCurrentLanguage(QStringLiteral("ar"));
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        return fillItems(1, kFewItems);
    }, "the items");
    if (!filled) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("till_search_100k", "BM_TillKeys_100k/iterations:1/manual_time",
                        "BM_TillKeys_10k/iterations:1/manual_time");
    std::printf("longest_wait_ms: %.1f\n", g_longestWaitMs);
    reporter.printRatio("purchase_open_100k", "BM_PurchaseOpen_100k/iterations:3/manual_time",
                        "BM_PurchaseOpen_10k/iterations:3/manual_time");
    benchmark::Shutdown();
    Navigator::get()->offAllNamed(QStringLiteral("/benchRest"));
    QApplication::processEvents();
    Services::reset();
    SqliteService::close();
    return 0;
}
