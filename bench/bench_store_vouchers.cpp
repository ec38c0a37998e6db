// The store-room's vouchers tab and count dialog at a busy store's scale:
// 5,000 coded items in 20 departments and 50,000 vouchers of 1 to 5 lines.
//  - vouchers_type_filter: the type filter switched between Out and In on
//    the real store-room page (both tabs follow the controller), the
//    vouchers table repainted, against the bare SQLite SELECT of the
//    vouchers of that type;
//  - count_search: one keystroke in the count dialog's search field, its
//    table repainted, against the bare SELECT of the items it then shows.
// Prints "ratio <target>: X" (ours / bare). Run offscreen.

#include "controller/warehouse/warehouse_controller.h"
#include "data/data_source/local/warehouse/local_warehouse_store.h"
#include "controller/warehouse_vouchers/warehouse_vouchers.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "widget/general/custom_data_table.h"
#include "widget/warehouse/inventory_count_dialog.h"
#include "widget/warehouse/warehouse_view_base.h"
#include "widget/warehouse/warehouse_vouchers_tab.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTableView>

#include <cstdio>
#include <memory>

namespace {

// Builds the real page and the count dialog once over a filled database, then drives their widgets
// as a user would and times each change up to the finished repaint. main() fills the tables first,
// because the page loads its data in its constructor and the dialog takes its items from the
// page's controller. The benchmarks reach both through g_page and g_count, which main() sets
// before the run and deletes after it. Each bare partner alternates between the same two filters
// with a plain query.
constexpr int kItems = 5000;
constexpr int kDepartments = 20;
constexpr int kVouchers = 50000;

// Items lie 37 apart and wrap at kItems: voucher 4 gets five lines, for items 5, 42, 79, 116 and
// 153.
QString voucherBenchLines(int first, int count) {
    QJsonArray a;
    for (int i = 0; i < count; ++i) {
        const int id = 1 + (first + i * 37) % kItems;
        a.append(QJsonObject{{"item_id", QString::number(id)}, {"item_code", QStringLiteral("D%1-%2").arg(id % kDepartments).arg(id)},
                             {"item_name_ar", QStringLiteral("صنف %1").arg(id)}, {"item_name_en", QStringLiteral("Item %1").arg(id)},
                             {"quantity", QStringLiteral("2")}});
    }
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

// Commits only when every insert has worked; otherwise it returns false and main() ends with 1.
// Department numbers in the items count on ids 1 to 20 in insertion order.
bool fillVoucherStore() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    QSqlQuery dept(db), item(db), voucher(db);
    dept.prepare("INSERT INTO warehouse_categories (name_ar, name_en, prefix, sort_order) VALUES (?, ?, ?, ?)");
    for (int d = 1; d <= kDepartments; ++d) {
        dept.addBindValue(QStringLiteral("قسم %1").arg(d));
        dept.addBindValue(QStringLiteral("Department %1").arg(d));
        dept.addBindValue(QStringLiteral("D%1").arg(d, 2, 10, QLatin1Char('0')));
        dept.addBindValue(d);
        if (!dept.exec()) return false;
    }
    item.prepare("INSERT INTO warehouse_items (code, name_ar, name_en, category_id, current_stock, created_at, updated_at) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (int i = 1; i <= kItems; ++i) {
        const int d = 1 + i % kDepartments;
        const QString when = QStringLiteral("2024-01-01T08:00:00.%1").arg(i, 6, 10, QLatin1Char('0'));
        item.addBindValue(QStringLiteral("D%1-%2").arg(d, 2, 10, QLatin1Char('0')).arg(i, 4, 10, QLatin1Char('0')));
        item.addBindValue(QStringLiteral("صنف %1").arg(i));
        item.addBindValue(QStringLiteral("Item %1").arg(i));
        item.addBindValue(d);
        // Stock runs from 0 to 24, so 200 of the items have none.
        item.addBindValue(double(i % 25));
        item.addBindValue(when);
        item.addBindValue(when);
        if (!item.exec()) return false;
    }
    voucher.prepare("INSERT INTO warehouse_transactions (type, invoice_number, date, items, notes, created_at) "
                    "VALUES (?, ?, ?, ?, '', ?)");
    for (int v = 1; v <= kVouchers; ++v) {
        const bool in = v % 3 != 0;
        const QString when = QDateTime(QDate(2024, 1, 1), QTime(9, 0)).addSecs(v * 60).toString("yyyy-MM-ddTHH:mm:ss.zzz000");
        voucher.addBindValue(in ? QStringLiteral("in") : QStringLiteral("out"));
        voucher.addBindValue(QStringLiteral("%1-%2").arg(in ? "IN" : "OUT").arg(v, 6, 10, QLatin1Char('0')));
        voucher.addBindValue(when);
        voucher.addBindValue(voucherBenchLines(v, 1 + v % 5));
        voucher.addBindValue(when);
        if (!voucher.exec()) return false;
    }
    return db.commit();
}

void readVoucherBenchRows(QSqlQuery& q) {
    const int columns = q.record().count();
    while (q.next())
        for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(q.value(c));
}

// The page as the route shows it, loaded once; its controller outlives it.
struct VoucherBenchPage {
    // Has to stay above page: members are destroyed in reverse order, so the page goes while the
    // controller it points to still exists.
    WarehouseController controller{std::make_unique<LocalWarehouseStore>()};
    std::unique_ptr<WarehouseViewBase> page;
    QComboBox* typeFilter = nullptr;
    CustomDataTable* table = nullptr;

    VoucherBenchPage() {
        controller.loadAllData();
        page = std::make_unique<WarehouseViewBase>(&controller, WarehouseViewBase::Options{});
        page->resize(1200, 800);
        page->show();
        // findChild() returns null when no child has that object name, and the result is used
        // unchecked, so the names here must change together with the page's. Index 2 is the third
        // tab.
        page->findChild<QTabBar*>(QStringLiteral("warehouseTabs"))->setCurrentIndex(2);
        typeFilter = page->findChild<QComboBox*>(QStringLiteral("warehouseVouchersTypeFilter"));
        table = page->vouchersTab()->table();
        // Handles the events left over from showing the page, so they do not fall into the first
        // measured pass.
        QApplication::processEvents();
    }
};

VoucherBenchPage* g_page = nullptr;

// Out (value at index 2) then In (index 1), turn about.
int voucherBenchType(int turn) { return turn % 2 == 0 ? 2 : 1; }

void BM_TypeFilter_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    int turn = 0;
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // Turns in the same order as the page, out first: 16,666 rows, then 33,334.
        q.prepare("SELECT * FROM warehouse_transactions WHERE type = ? ORDER BY date DESC, created_at DESC");
        q.addBindValue(voucherBenchType(turn++) == 2 ? QStringLiteral("out") : QStringLiteral("in"));
        if (!q.exec()) state.SkipWithError("query failed");
        readVoucherBenchRows(q);
    }
}

void BM_TypeFilter_Ours(benchmark::State& state) {
    int turn = 0;
    for (auto _ : state) {
        const int index = voucherBenchType(turn++);
        g_page->typeFilter->setCurrentIndex(index);
        // Qt sends activated() only when the user picks an entry, not when code calls
        // setCurrentIndex(), so it is emitted by hand to complete the user's choice.
        emit g_page->typeFilter->activated(index);
        // repaint() paints at once, where update() would only queue the painting; processEvents()
        // then runs whatever the change has left waiting.
        g_page->table->viewport()->repaint();
        QApplication::processEvents();
        // Integer division matches the fill, where every third voucher is out: 50,000 / 3 gives
        // 16,666, and the rest are in.
        const int expected = index == 2 ? kVouchers / 3 : kVouchers - kVouchers / 3;
        if (g_page->table->rowCount() != expected) state.SkipWithError("the filter showed other rows");
    }
}

// The count dialog over every item; the keystroke alternates "12" -> "123" -> "12".
struct CountBenchDialog {
    std::unique_ptr<QWidget> host;
    // Belongs to host, its Qt parent, which deletes it; it must not be deleted separately.
    InventoryCountDialog* dialog = nullptr;
    explicit CountBenchDialog(const QList<WarehouseItemModel>& items) : host(std::make_unique<QWidget>()) {
        host->resize(1200, 800);
        host->show();
        dialog = new InventoryCountDialog(items, {}, host.get());
        dialog->show();
        // The starting text that BM_CountSearch_Ours relies on. setText() leaves the cursor at the
        // end, so the inserted "3" makes "123".
        dialog->searchField()->setText(QStringLiteral("12"));
        QApplication::processEvents();
    }
};

CountBenchDialog* g_count = nullptr;

void BM_CountSearch_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    int turn = 0;
    for (auto _ : state) {
        // Starts with the longer text because the dialog, already at "12", goes to "123" first.
        // That pattern finds 15 items: 123, 1123, 2123, 3123, 4123 and 1230-1239. The shorter one
        // finds 444, as it also fits all of department 12 through the code and the department
        // name.
        const QString like = (turn++ % 2 == 0) ? QStringLiteral("%123%") : QStringLiteral("%12%");
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare("SELECT i.*, c.name_ar, c.name_en FROM warehouse_items i LEFT JOIN warehouse_categories c "
                  "ON c.id = i.category_id WHERE i.code LIKE ? OR i.name_ar LIKE ? OR i.name_en LIKE ? "
                  "OR c.name_ar LIKE ? ORDER BY i.code");
        for (int i = 0; i < 4; ++i) q.addBindValue(like);
        if (!q.exec()) state.SkipWithError("query failed");
        readVoucherBenchRows(q);
    }
}

void BM_CountSearch_Ours(benchmark::State& state) {
    QLineEdit* field = g_count->dialog->searchField();
    for (auto _ : state) {
        // Turn by the field's own text: the library calls this function more
        // than once, and a count kept here would start again at "123" -> "1233".
        if (field->text() == QLatin1String("12")) field->insert(QStringLiteral("3"));
        else field->backspace();
        g_count->dialog->table()->viewport()->repaint();
        QApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform when the QApplication is made, so this has to come before it. A
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv, fillVoucherStore, "the store-room")) return 1;
    RatioReporter reporter;
    {
        QuietStdout quiet;
        // Only possible after startBenchmarks() has filled the tables. The dialog comes second
        // because it needs the items the page's controller has loaded.
        g_page = new VoucherBenchPage;
        g_count = new CountBenchDialog(g_page->controller.items());
    }
    // Registered here instead of by macro, and run in this order.
    benchmark::RegisterBenchmark("BM_TypeFilter_Bare", BM_TypeFilter_Bare)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_TypeFilter_Ours", BM_TypeFilter_Ours)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CountSearch_Bare", BM_CountSearch_Bare)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CountSearch_Ours", BM_CountSearch_Ours)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("vouchers_type_filter", "BM_TypeFilter_Ours", "BM_TypeFilter_Bare");
    reporter.printRatio("count_search", "BM_CountSearch_Ours", "BM_CountSearch_Bare");
    benchmark::Shutdown();
    // Widgets have to be gone before the QApplication, which is destroyed when main() returns, and
    // the page's controller with its store before the database closes.
    delete g_count;
    delete g_page;
    SqliteService::close();
    return 0;
}
