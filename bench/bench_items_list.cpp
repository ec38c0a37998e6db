// The local items list at shop scale: 100,000 items in 50 categories with 3
// units and 1 add-on each, the page opened offscreen beside the bare SQL on
// the same file in the same run:
//  - open: "/localItemsView"'s page built, loaded and painted until its first
//    rows show, against the bare SQLite read of the same rows (target 4x);
//  - search: one keystroke in the search field, its search (the pause after
//    typing left out) read on the worker and the table repainted, against
//    the bare LIKE query on the two names (target 3x);
//  - jump: the table scrolled to its last row and repainted, against the bare
//    query for one screen of rows (target 3x).
// Prints "ratio <target>: X" (ours / bare). Run offscreen.

#include "controller/items/items_view_controller.h"
#include "data/data_source/local/items/local_items_store.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "screen/local_screen/items/local_items_view.h"
#include "widget/general/custom_data_table.h"

#include "bench_fill.h"
#include "bench_read.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>
#include <memory>

namespace {

constexpr int kItems = 100000;
constexpr int kScreenRows = 30;
const QSize kWindow(1366, 768);

bool fillItems() {
    QSqlDatabase db = SqliteService::db();
    return db.isOpen() && db.transaction() && BenchFill::fillShelvedItems(db) && db.commit();
}

// The page as the route opens it: its list controller registered, the page
// built, shown and painted.
std::unique_ptr<LocalItemsView> openPage() {
    Services::remove<ItemsViewController>(true);
    Services::put<ItemsViewController>(new ItemsViewController(std::make_unique<LocalItemsStore>()));
    auto page = std::make_unique<LocalItemsView>();
    page->resize(kWindow);
    page->show();
    page->repaint();
    QApplication::processEvents();
    return page;
}

// The page the keystrokes and jumps run on, opened once after the opening
// runs (each of which replaces the registered list controller).
std::unique_ptr<LocalItemsView>& openedPage() {
    static std::unique_ptr<LocalItemsView> page;
    if (!page) page = openPage();
    return page;
}

void BM_Open_Bare(benchmark::State& state) {
    for (auto _ : state) {
        bareRead(QStringLiteral("SELECT items.*, categories.id, categories.name_ar, categories.name_en FROM items "
                                 "LEFT JOIN categories ON categories.id = items.categories_id"));
        bareRead(QStringLiteral("SELECT * FROM items_units"));
        bareRead(QStringLiteral("SELECT * FROM items_addons"));
    }
}

void BM_Open_Ours(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<LocalItemsView> page = openPage();
        if (page->table()->rowCount() != kItems) state.SkipWithError("the page did not list every item");
        state.PauseTiming();
        page.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// Two keystrokes taking turns, each a fragment that about one item in a
// hundred matches.
const QString kKeys[] = {QStringLiteral("تمر 77"), QStringLiteral("Dates 45")};

void BM_Search_Bare(benchmark::State& state) {
    int n = 0;
    for (auto _ : state)
        bareRead(QStringLiteral("SELECT id, name_ar, name_en FROM items WHERE name_ar LIKE ? OR name_en LIKE ?"),
                  {QLatin1Char('%') + kKeys[n % 2] + QLatin1Char('%'), QLatin1Char('%') + kKeys[n++ % 2] + QLatin1Char('%')});
}

void BM_Search_Ours(benchmark::State& state) {
    LocalItemsView* page = openedPage().get();
    auto* list = Services::find<ItemsViewController>();
    list->setSearchPauseForTesting(0);
    int n = 0;
    for (auto _ : state) {
        const QString& key = kKeys[n++ % 2];
        page->searchField()->setText(key);
        while (list->shownSearch() != key) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        page->table()->viewport()->repaint();
        QApplication::processEvents();
        if (page->table()->rowCount() == 0 || page->table()->rowCount() > kItems / 50)
            state.SkipWithError("the search did not narrow the list");
    }
    page->searchField()->clear();
    while (!list->shownSearch().isEmpty()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    list->setSearchPauseForTesting(ItemsViewController::kSearchPauseMs);
}

void BM_Jump_Bare(benchmark::State& state) {
    int n = 0;
    for (auto _ : state)
        bareRead(QStringLiteral("SELECT items.id, items.name_ar, items.name_en, items.barcode, categories.name_ar "
                                 "FROM items LEFT JOIN categories ON categories.id = items.categories_id "
                                 "ORDER BY items.id LIMIT ? OFFSET ?"),
                  {kScreenRows, (n++ % 2) ? 0 : kItems - kScreenRows});
}

void BM_Jump_Ours(benchmark::State& state) {
    LocalItemsView* page = openedPage().get();
    QScrollBar* bar = page->table()->verticalScrollBar();
    int n = 0;
    for (auto _ : state) {
        bar->setValue((n++ % 2) ? bar->minimum() : bar->maximum());
        page->table()->viewport()->repaint();
        QApplication::processEvents();
    }
}

// A few openings each, so that one cold start (fonts, first allocations) does
// not decide the figure.
BENCHMARK(BM_Open_Bare)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_Open_Ours)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_Search_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jump_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Jump_Ours)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchDataFolder folder;
    const bool filled = startBenchmarks(&argc, argv, [] {
        Services::put<MyServices>((new MyServices)->init(), true);
        MyTranslation::setCurrentLanguage(QStringLiteral("ar"));
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        return fillItems();
    }, "the items");
    if (!filled) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("open", "BM_Open_Ours/iterations:4", "BM_Open_Bare/iterations:4");
    reporter.printRatio("search", "BM_Search_Ours", "BM_Search_Bare");
    reporter.printRatio("jump", "BM_Jump_Ours", "BM_Jump_Bare");
    benchmark::Shutdown();
    openedPage().reset();
    Services::reset();
    SqliteService::close();
    return 0;
}
