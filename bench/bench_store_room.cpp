// The store-room at a busy store's scale: 5,000 coded items in 20
// departments and 50,000 vouchers of 1 to 5 lines. Measures the store-room
// screen's whole load plus one search keystroke, and the save of a 30-line
// out voucher, each beside the bare SQLite work on the same file in the same
// run. Prints "ratio <target>: X" (ours / bare).

#include "controller/warehouse/warehouse_controller.h"
#include "data/data_source/local/warehouse/local_warehouse_store.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/warehouse/local_warehouse_data.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>

namespace {

// Fills departments, items and vouchers in one transaction, then times the screen's load and the
// saving of an out voucher, in each pair the plain SQL first. storeLines() builds the JSON lines
// both for the filled vouchers and for those saved during the run, so both sides of the voucher
// pair handle lines of the same shape. The load pair has to run before the voucher pair, because
// saved vouchers stay in the database and the load checks for the exact number that fillStore()
// put there.
constexpr int kItems = 5000;
constexpr int kDepartments = 20;
constexpr int kVouchers = 50000;
constexpr int kOutLines = 30;

// Steps through the items 37 apart and wraps at kItems: first = 1 and count = 2 give items 2 and
// 39. Since 37 shares no factor with 5,000, the 30 lines of an out voucher name 30 different
// items. The quantity is stored as text.
QString storeLines(int first, int count, const QString& quantity) {
    QJsonArray a;
    for (int i = 0; i < count; ++i) {
        const int id = 1 + (first + i * 37) % kItems;
        a.append(QJsonObject{{"item_id", QString::number(id)}, {"item_code", QStringLiteral("D%1-%2").arg(id % kDepartments).arg(id)},
                             {"item_name_ar", QStringLiteral("صنف %1").arg(id)}, {"item_name_en", QStringLiteral("Item %1").arg(id)},
                             {"quantity", quantity}});
    }
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

// Returns false at the first failed insert and leaves the transaction uncommitted. Items name
// their department by number, which counts on the departments getting ids 1 to 20 in the order
// they are inserted.
bool fillStore() {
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
        // Spreads the items evenly, 250 to a department: item 7 goes to department 8 with code
        // D08-0007, and item 20 to department 1.
        const int d = 1 + i % kDepartments;
        item.addBindValue(QStringLiteral("D%1-%2").arg(d, 2, 10, QLatin1Char('0')).arg(i, 4, 10, QLatin1Char('0')));
        item.addBindValue(QStringLiteral("صنف %1").arg(i));
        item.addBindValue(QStringLiteral("Item %1").arg(i));
        item.addBindValue(d);
        item.addBindValue(1.0e9);  // enough for every out voucher of the run
        // The item number serves as the fraction of the second, so no two items share a created_at
        // and sorting by it gives one definite order.
        item.addBindValue(QStringLiteral("2024-01-01T08:00:00.%1").arg(i, 6, 10, QLatin1Char('0')));
        item.addBindValue(QStringLiteral("2024-01-01T08:00:00.%1").arg(i, 6, 10, QLatin1Char('0')));
        if (!item.exec()) return false;
    }
    voucher.prepare("INSERT INTO warehouse_transactions (type, invoice_number, date, items, notes, created_at) "
                    "VALUES (?, ?, ?, ?, '', ?)");
    for (int v = 1; v <= kVouchers; ++v) {
        // Every third voucher is an out voucher: 16,666 of them against 33,334 in vouchers.
        const bool in = v % 3 != 0;
        // One voucher a minute. The format gives milliseconds and the literal 000 fills them up to
        // six digits, so voucher 1 is dated 2024-01-01T09:01:00.000000.
        const QString when = QDateTime(QDate(2024, 1, 1), QTime(9, 0)).addSecs(v * 60).toString("yyyy-MM-ddTHH:mm:ss.zzz000");
        voucher.addBindValue(in ? QStringLiteral("in") : QStringLiteral("out"));
        voucher.addBindValue(QStringLiteral("%1-%2").arg(in ? "IN" : "OUT").arg(v, 6, 10, QLatin1Char('0')));
        voucher.addBindValue(when);
        voucher.addBindValue(storeLines(v, 1 + v % 5, QStringLiteral("2")));
        voucher.addBindValue(when);
        if (!voucher.exec()) return false;
    }
    return db.commit();
}

// Reads every value of every row, since stepping through the rows alone would leave out the cost
// of fetching the columns. DoNotOptimize() keeps the compiler from dropping the unused values.
void readStoreRows(QSqlQuery& q) {
    const int columns = q.record().count();
    while (q.next())
        for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(q.value(c));
}

void BM_Load_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        for (const char* sql :
             {"SELECT * FROM warehouse_categories WHERE is_active = 1 ORDER BY sort_order ASC, name_ar ASC",
              "SELECT i.*, c.name_ar, c.name_en, c.prefix, c.color FROM warehouse_items i "
              "LEFT JOIN warehouse_categories c ON c.id = i.category_id ORDER BY i.created_at DESC",
              "SELECT * FROM warehouse_transactions ORDER BY date DESC, created_at DESC",
              "SELECT * FROM warehouse_inventory_reports ORDER BY created_at DESC"}) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.exec(QString::fromLatin1(sql));
            readStoreRows(q);
        }
    }
}

void BM_Load_Ours(benchmark::State& state) {
    // Made once, outside the loop, so each pass loads again into the same controller and its
    // construction is not measured.
    WarehouseController c{std::make_unique<LocalWarehouseStore>()};
    for (auto _ : state) {
        c.loadAllData();
        c.search(QStringLiteral("صنف 12"));
        // Checks the exact counts, so that a load which fails or comes up short cannot pass for a
        // fast one. The search text occurs in the Arabic names of 111 items: 12, 120-129 and
        // 1200-1299.
        if (c.items().size() != kItems || c.transactions().size() != kVouchers || c.filteredItems().isEmpty())
            state.SkipWithError("load failed");
    }
}

// Never set back, as the library may call a benchmark several times and each voucher needs a
// number not yet used. The prefixes B- and O- keep the two benchmarks apart.
int g_voucherNumber = 0;

void BM_OutVoucher_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        const int n = ++g_voucherNumber;
        const QString items = storeLines(n * 101, kOutLines, QStringLiteral("1"));
        db.transaction();
        // Made and prepared inside the loop, so the preparing counts as part of saving one
        // voucher.
        QSqlQuery exists(db), stock(db), insert(db), update(db);
        exists.prepare("SELECT 1 FROM warehouse_transactions WHERE invoice_number = ?");
        exists.addBindValue(QStringLiteral("B-%1").arg(n));
        bareExec(state, exists);
        // The number is new, so no row comes back; reading to the end still finishes the query
        // before the inserts begin.
        readStoreRows(exists);
        stock.prepare("SELECT current_stock, name_ar, code FROM warehouse_items WHERE id = ?");
        const QJsonArray lines = QJsonDocument::fromJson(items.toUtf8()).array();
        for (const QJsonValue& line : lines) {
            stock.addBindValue(line.toObject().value("item_id").toString());
            bareExec(state, stock);
            readStoreRows(stock);
        }
        insert.prepare("INSERT INTO warehouse_transactions (type, invoice_number, date, items, notes, created_at) "
                       "VALUES ('out', ?, ?, ?, '', ?)");
        insert.addBindValue(QStringLiteral("B-%1").arg(n));
        insert.addBindValue(QStringLiteral("2024-03-05T10:00:00.000000"));
        insert.addBindValue(items);
        insert.addBindValue(QStringLiteral("2024-03-05T10:00:00.000000"));
        bareExec(state, insert);
        update.prepare("UPDATE warehouse_items SET current_stock = current_stock - ?, updated_at = ? WHERE id = ?");
        for (const QJsonValue& line : lines) {
            update.addBindValue(1.0);
            update.addBindValue(QStringLiteral("2024-03-05T10:00:00.000000"));
            update.addBindValue(line.toObject().value("item_id").toString());
            bareExec(state, update);
        }
        db.commit();
    }
}

void BM_OutVoucher_Ours(benchmark::State& state) {
    LocalWarehouseData data;
    for (auto _ : state) {
        const int n = ++g_voucherNumber;
        // Takes its lines from the same formula as the bare run, and building them is inside the
        // measured time in both.
        const QVariantMap r = data.addTransaction({{"type", "out"}, {"invoice_number", QStringLiteral("O-%1").arg(n)},
                                                   {"date", "2024-03-05T10:00:00.000000"},
                                                   {"items", storeLines(n * 101, kOutLines, QStringLiteral("1"))},
                                                   {"notes", ""}});
        if (r.value("status").toString() != QLatin1String("success")) state.SkipWithError("voucher refused");
    }
}

// The library runs these in the order of registration. With the voucher pair first, the
// transaction count checked in BM_Load_Ours would no longer equal kVouchers.
BENCHMARK(BM_Load_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutVoucher_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutVoucher_Ours)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Declared ahead of everything that uses the database, so it is destroyed only after
    // SqliteService::close().
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv, fillStore, "the store-room")) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("load_and_search", "BM_Load_Ours", "BM_Load_Bare");
    reporter.printRatio("out_voucher", "BM_OutVoucher_Ours", "BM_OutVoucher_Bare");
    benchmark::Shutdown();
    SqliteService::close();
    return 0;
}
