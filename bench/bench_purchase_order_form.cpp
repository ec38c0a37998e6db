// The purchase-order form at shop scale: 100,000 catalogue items (two units
// each) and 2,000 suppliers.
//  - picker_keystroke: one keystroke of the item picker's search over the
//    loaded catalogue, beside a bare SQLite LIKE over the same names;
//  - quantity_keystroke: on a 200-line form, a quantity typed into one card
//    reaches the line and the totals and both are repainted, beside a bare
//    QListView repainting the same rows after a change of one (p95 printed);
//  - save_200 / resave_200: saving a 200-line order, and saving it again
//    edited, beside a bare transaction writing the same rows;
//  - pdf_1000: the printed document of a 1,000-line order beside a bare
//    QPdfWriter loop drawing the same strings;
//  - sheet_1000: its on-screen sheet shown beside a bare QTableView over the
//    same rows.
// Prints "ratio <target>: X" (ours / bare).
//
//   bench_purchase_order_form [--db FILE] [benchmark flags]

#include "core/functions/app_clock.h"
#include "controller/purchase_order_form/purchase_order_form_controller.h"
#include "data/data_source/local/purchase_orders/local_purchase_orders_store.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "documents/print/document_print_helper.h"
#include "documents/print/print_helper.h"
#include "documents/purchase_order_print/purchase_order_document.h"
#include "widget/purchase_orders/purchase_order_form_widget.h"
#include "widget/purchase_orders/purchase_order_form_page.h"
#include "widget/purchase_orders/purchase_order_sheet.h"

#include "bench_fill.h"
#include "bench_pdf.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QListView>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kItems = 100000;
constexpr int kSuppliers = 2000;
// The order totals written as literals in bareOrderRows (2000, 300, 2300) follow from 200 lines of
// 10 each; change them along with this number.
constexpr int kFormLines = 200;
constexpr int kPrintLines = 1000;

// One transaction around both tables, so the 100,000 items and 2,000 suppliers cost one commit
// instead of one per row. The handle is passed by value, but copies of a QSqlDatabase share the
// same connection.
bool fillForm(QSqlDatabase db) {
    if (!db.transaction()) return false;
    // The picker benchmarks search for "rice 12" and "rice 13", so the English name has to keep
    // matching those.
    const BenchFill::Catalogue catalogue{kItems, QStringLiteral("أرز"), QStringLiteral("Rice"), QStringLiteral("629"),
                                         {{"حبة", "Piece"}, {"كرتون", "Carton"}}, 5.0, 100};
    if (!BenchFill::fillCatalogue(db, catalogue)) return false;
    QSqlQuery s(db);
    s.prepare(QStringLiteral("INSERT INTO supplier (name, address, phone, tax_number, email, balance) VALUES (?, '', '', '', '', 0)"));
    for (int i = 1; i <= kSuppliers; ++i) {
        s.bindValue(0, QStringLiteral("مورد %1").arg(i));
        if (!BenchFill::run(s)) return false;
    }
    return db.commit();
}

// Loaded from the database on the first call and kept until the program ends. The first call must
// therefore come after the database is open and filled, which prepareData sees to; an earlier one
// would fix an empty list for the whole run. Being static, the list also outlives the picker
// models that are given its address.
QList<ItemsModel>& catalogue() {
    static QList<ItemsModel> items = [] {
        QList<ItemsModel> out;
        const QVariantList rows = LocalPurchasesInvoiceData().getItemsAndUnit().value(QStringLiteral("data")).toList();
        for (const QVariant& r : rows) out.append(ItemsModel::fromJson(r.toMap()));
        return out;
    }();
    return items;
}

PurchaseOrderItemModel benchLine(int i) {
    PurchaseOrderItemModel l;
    l.productId = 1 + i;
    l.productName = QStringLiteral("أرز %1").arg(1 + i);
    l.unit = QStringLiteral("حبة");
    l.quantity = 2;
    l.unitPrice = 5;
    l.totalPrice = 10;
    return l;
}

void BM_PickerKeystroke_Ours(benchmark::State& state) {
    ItemPickerModel model(&catalogue());
    int k = 0;
    for (auto _ : state) {
        // The text alternates, so no keystroke repeats the one before it and the filter has new
        // work each time.
        model.filter(k++ % 2 ? QStringLiteral("rice 12") : QStringLiteral("rice 13"));
        benchmark::DoNotOptimize(model.rowCount());
    }
}

void BM_PickerKeystroke_Bare(benchmark::State& state) {
    QSqlQuery q(SqliteService::db());
    q.setForwardOnly(true);
    // The leading % in the pattern and the lower() around the columns keep SQLite from seeking in
    // an index on the names, so a keystroke reads through the whole table.
    q.prepare(QStringLiteral("SELECT id FROM items WHERE lower(name_ar) LIKE ? OR lower(name_en) LIKE ?"));
    int k = 0;
    for (auto _ : state) {
        const QString pattern = k++ % 2 ? QStringLiteral("%rice 12%") : QStringLiteral("%rice 13%");
        bareExec(state, q, {pattern, pattern});
        // SQLite finds matches as the result is stepped through, so this counting loop is part of
        // the search and not an extra.
        int n = 0;
        while (q.next()) ++n;
        benchmark::DoNotOptimize(n);
    }
}

// One sample per timed iteration, gathered across all rounds; main sorts them for the p95, which
// the benchmark library's mean would hide.
std::vector<double> g_keystrokeMs;

void BM_QuantityKeystroke_Ours(benchmark::State& state) {
    auto* form = new PurchaseOrdersAddController(std::make_unique<LocalPurchaseOrdersStore>());
    for (int i = 0; i < kFormLines; ++i) form->addItem(benchLine(i));
    PurchaseOrderFormPage page(form);
    page.resize(1366, 768);
    page.show();
    // Lets the events queued by showing the page run now, so the first layout and paint do not
    // fall into the first timed keystroke.
    QApplication::processEvents();
    QAbstractItemModel* m = page.linesView()->model();
    // Taken once for the whole loop. That holds because only a value changes: a plain QModelIndex
    // must not be kept across rows being added, removed or reset.
    const QModelIndex cell = m->index(5, PurchaseOrderLinesModel::Quantity);
    int k = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        // Runs through 1 to 9 and starts again, so the value differs from the one before and the
        // edit is never a no-op.
        m->setData(cell, QString::number(1 + k++ % 9));
        // repaint() paints before it returns, where update() would only queue the work for the
        // event loop, outside the measured time.
        page.linesView()->viewport()->repaint();
        page.totals()->repaint();
        g_keystrokeMs.push_back(t.nsecsElapsed() / 1e6);
    }
    delete form;
}

void BM_QuantityKeystroke_Bare(benchmark::State& state) {
    QStringList rows;
    for (int i = 0; i < kFormLines; ++i) rows.append(QStringLiteral("أرز %1  2  5  10.00").arg(i + 1));
    QStringListModel model(rows);
    QListView view;
    view.setModel(&model);
    view.resize(1366, 768);
    view.show();
    QApplication::processEvents();
    int k = 0;
    for (auto _ : state) {
        // Row 5 is the sixth line, hence the fixed 6 in the text. Only the quantity changes;
        // nothing is recalculated on this side.
        model.setData(model.index(5), QStringLiteral("أرز 6  %1  5  10.00").arg(1 + k++ % 9));
        view.viewport()->repaint();
    }
}

// The order the re-saves edit: 0 until BM_Save200_Ours has finished once, then the newest order it
// stored. Both re-save benchmarks read it, so they have to run after that one.
qint64 g_savedId = 0;

// Every save run starts from the same file: the given (or filled) orders
// and the one order the re-saves edit. Each stored order makes the next
// save's line-index inserts touch more pages, so orders left by earlier runs
// would put each side on a different file (the first run on the given
// orders, the next on the first's too). Done before the timed loop, then
// checkpointed.
void startFromTheSameOrders(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    // Highest order id at the first call, before any benchmark has saved, and 0 on an empty table.
    // Being static, it keeps that value for later calls, so orders the runs add are always above
    // it. If the file came with orders up to 40 and g_savedId is 55, orders 41 and up are deleted
    // except 55.
    static const qint64 given = [&db] {
        QSqlQuery q(db);
        return q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM purchase_orders")) && q.next()
                   ? q.value(0).toLongLong()
                   : 0;
    }();
    db.transaction();
    // Lines and flags go before the order they refer to. The three statements take the same two
    // values in the same order, so one bind list serves them all.
    for (const char* sql : {"DELETE FROM purchase_order_items WHERE order_id > ? AND order_id <> ?",
                            "DELETE FROM ext_purchase_order_flags WHERE order_id > ? AND order_id <> ?",
                            "DELETE FROM purchase_orders WHERE id > ? AND id <> ?"}) {
        QSqlQuery q(db);
        q.prepare(QString::fromLatin1(sql));
        bareExec(state, q, {given, g_savedId});
    }
    db.commit();
    // Has to follow the commit, since SQLite refuses a checkpoint on a connection with an open
    // write transaction. PASSIVE copies what it can into the database file without waiting for
    // other connections.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
}

void BM_Save200_Ours(benchmark::State& state) {
    startFromTheSameOrders(state);
    for (auto _ : state) {
        // Only saveOrder() is timed; building the form, adding its 200 lines and deleting it stay
        // outside, as the bare side has no form.
        state.PauseTiming();
        auto* form = new PurchaseOrdersAddController(std::make_unique<LocalPurchaseOrdersStore>());
        // A day in milliseconds (86,400,000), far longer than a run, so the delay cannot run out
        // while the form is being measured.
        form->setLeaveDelayForTesting(24 * 3600 * 1000);
        for (int i = 0; i < kFormLines; ++i) form->addItem(benchLine(i));
        // The same date the bare statements carry.
        form->orderDateCtrl.setText(QStringLiteral("2025-01-01"));
        state.ResumeTiming();
        form->saveOrder();
        state.PauseTiming();
        // Read straight after saveOrder() returns, with no event loop in between, so the save has
        // to be finished by then.
        if (form->statusRequest != StatusRequest::success) state.SkipWithError("save failed");
        delete form;
        state.ResumeTiming();
    }
    // Looked up after the loop, so it adds nothing to the timing. The re-saves then work on an
    // order written by the program's own code, with its full set of lines.
    QSqlQuery q(SqliteService::db());
    q.exec(QStringLiteral("SELECT MAX(id) FROM purchase_orders"));
    if (q.next()) g_savedId = q.value(0).toLongLong();
}

// Writes the rows of one order in one transaction. With edit set, it updates order id and replaces
// its lines; otherwise it takes the next number and inserts a new order, and id goes unused.
void bareOrderRows(benchmark::State& state, bool edit, qint64 id) {
    QSqlDatabase db = SqliteService::db();
    // Static, so the statements are prepared by the first call alone and later calls only bind and
    // run them.
    static QSqlQuery insertOrder(db), updateOrder(db), deleteLines(db), insertLine(db), number(db);
    static bool prepared = false;
    if (!prepared) {
        // Strips the prefix and compares as numbers: 'PO-000041' becomes 41 and the next order
        // PO-000042. On an empty table MAX is NULL, which reads as 0 and gives PO-000001.
        number.prepare(QStringLiteral("SELECT MAX(CAST(replace(order_number, 'PO-', '') AS INTEGER)) FROM purchase_orders"));
        // 200 lines of 10 make 2000, 15 percent tax 300, together 2300. Only the order number and
        // the creation time are bound.
        insertOrder.prepare(QStringLiteral("INSERT INTO purchase_orders (order_number, supplier_id, supplier_name, order_date, "
                                           "expected_delivery_date, status, total_amount, tax_percent, tax_amount, "
                                           "discount_percent, discount_amount, final_amount, notes, created_by, created_at) "
                                           "VALUES (?, NULL, '', '2025-01-01', NULL, 'draft', 2000, 15, 300, 0, 0, 2300, '', 1, ?)"));
        // Leaves the order number, status and creation fields as they were; an edit sets
        // updated_at instead.
        updateOrder.prepare(QStringLiteral("UPDATE purchase_orders SET supplier_id = NULL, supplier_name = '', order_date = "
                                           "'2025-01-01', expected_delivery_date = NULL, total_amount = 2000, tax_percent = 15, "
                                           "tax_amount = 300, discount_percent = 0, discount_amount = 0, final_amount = 2300, "
                                           "notes = '', updated_at = ? WHERE id = ?"));
        deleteLines.prepare(QStringLiteral("DELETE FROM purchase_order_items WHERE order_id = ?"));
        // Seven values are bound for nine columns; received_quantity and notes are NULL in the
        // statement itself. The bind list in the loop below must keep this order.
        insertLine.prepare(QStringLiteral("INSERT INTO purchase_order_items (order_id, product_id, product_name, unit, quantity, "
                                          "received_quantity, unit_price, total_price, notes) VALUES (?, ?, ?, ?, ?, NULL, ?, ?, NULL)"));
        prepared = true;
    }
    db.transaction();
    qint64 order = id;
    const QString now = AppClock::now().toString(Qt::ISODate);
    if (edit) {
        bareExec(state, updateOrder, {now, id});
        bareExec(state, deleteLines, {id});
    } else {
        // Read inside the transaction that inserts the order, so finding the number is part of the
        // measured save.
        bareExec(state, number);
        number.next();
        const QString n = QStringLiteral("PO-%1").arg(number.value(0).toLongLong() + 1, 6, 10, QLatin1Char('0'));
        // Ends the read, so the statement is not still open when the transaction commits.
        number.finish();
        bareExec(state, insertOrder, {n, now});
        // The lines need the id SQLite has just given the order, so this comes right after the
        // insert and before any line is written.
        order = insertOrder.lastInsertId().toLongLong();
    }
    for (int i = 0; i < kFormLines; ++i) {
        const PurchaseOrderItemModel l = benchLine(i);
        bareExec(state, insertLine, {order, *l.productId, *l.productName, *l.unit, l.quantity, l.unitPrice, l.totalPrice});
    }
    // The order and its 200 lines reach the file in a single commit.
    db.commit();
}

void BM_Save200_Bare(benchmark::State& state) {
    startFromTheSameOrders(state);
    for (auto _ : state) bareOrderRows(state, false, 0);
}

void BM_Resave200_Ours(benchmark::State& state) {
    // Read once, before the loop. Each iteration starts its form from this copy, so loading the
    // order is not part of the measured edit.
    const auto stored = LocalPurchaseOrdersData().getById(g_savedId);
    if (!stored) {
        state.SkipWithError("no saved order");
        return;
    }
    const PurchaseOrderModel order = PurchaseOrderModel::fromJson(*stored);
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* form = new PurchaseOrdersEditController(std::make_unique<LocalPurchaseOrdersStore>());
        form->setLeaveDelayForTesting(24 * 3600 * 1000);
        form->startEditing(order);
        // A changed copy goes back through updateItem() rather than being written into the list,
        // so the form handles it as an edit. The order must have at least four lines.
        PurchaseOrderItemModel l = form->items[3];
        // Cycles through 3 to 7: never the 2 the line was first saved with, and never the same
        // value twice running, so there is always a change to save.
        l.quantity = 3 + k++ % 5;
        // The line's total does not follow the quantity by itself; 4 at a price of 5 has to be set
        // to 20 here.
        l.totalPrice = l.quantity * l.unitPrice;
        form->updateItem(3, l);
        state.ResumeTiming();
        form->saveEdit();
        state.PauseTiming();
        delete form;
        state.ResumeTiming();
    }
}

void BM_Resave200_Bare(benchmark::State& state) {
    // Writes the quantities back unchanged; what matters for the comparison is the number of rows
    // updated, deleted and inserted.
    for (auto _ : state) bareOrderRows(state, true, g_savedId);
}

// Made in memory, so the PDF and sheet benchmarks need no stored order. The amounts agree with the
// lines: 1,000 * 10 is 10,000, tax 1,500, final 11,500.
PurchaseOrderModel printOrder() {
    PurchaseOrderModel o;
    o.id = 1;
    o.orderNumber = QStringLiteral("PO-000001");
    o.supplierName = QStringLiteral("مورد 1");
    o.orderDate = QStringLiteral("2025-01-01");
    o.taxPercent = 15;
    o.totalAmount = kPrintLines * 10;
    o.taxAmount = o.totalAmount * 0.15;
    o.finalAmount = o.totalAmount + o.taxAmount;
    for (int i = 0; i < kPrintLines; ++i) o.items.append(benchLine(i));
    return o;
}

CompanyInfoModel benchCompany() {
    CompanyInfoModel c;
    c.nameAr = QStringLiteral("شركة");
    c.nameEn = QStringLiteral("Co");
    c.phone = QStringLiteral("0555");
    c.address = QStringLiteral("Riyadh");
    c.taxNumber = QStringLiteral("300000000000003");
    return c;
}

void BM_Pdf1000_Ours(benchmark::State& state) {
    const PurchaseOrderModel o = printOrder();
    // Called for its first-use cost only; the result is dropped. Doing it here keeps that cost out
    // of the first timed document.
    benchPrintFont();
    for (auto _ : state) {
        // Collecting the document's data is timed along with the layout and the PDF, so the figure
        // is for the whole way from order to bytes.
        const Print::PrintDocument doc = DocumentPrintHelper::buildDocument(PurchaseOrderDocument::data(o, benchCompany(), true));
        benchmark::DoNotOptimize(doc.toPdf().size());
    }
}

void BM_Pdf1000_Bare(benchmark::State& state) {
    const PurchaseOrderModel o = printOrder();
    for (auto _ : state) {
        BarePdf pdf(QPageSize(QPageSize::A4));
        QPainter& p = pdf.painter();
        p.setFont(pdf.font(9));
        double y = 120;
        p.drawText(QPointF(40, 40), QStringLiteral("أمر شراء"));
        p.drawText(QPointF(40, 60), *o.orderNumber);
        p.drawText(QPointF(40, 80), *o.supplierName);
        for (int i = 0; i < o.items.size(); ++i) {
            // Checked before a line is drawn. The first page starts at 120 and holds 43 lines (the
            // last at 792), later ones start at 40 and hold 48, so 1,000 lines take 21 pages. The
            // order's head is not repeated.
            if (y > 800) {
                pdf.newPage();
                y = 40;
            }
            const PurchaseOrderItemModel& l = o.items[i];
            p.drawText(QPointF(40, y), QString::number(i + 1));
            p.drawText(QPointF(70, y), *l.productName);
            p.drawText(QPointF(250, y), *l.unit);
            p.drawText(QPointF(320, y), QString::number(l.quantity, 'f', 2));
            p.drawText(QPointF(400, y), QString::number(l.unitPrice, 'f', 2));
            p.drawText(QPointF(480, y), QString::number(l.totalPrice, 'f', 2));
            y += 16;
        }
        benchmark::DoNotOptimize(pdf.finish().size());
    }
}

void BM_Sheet1000_Ours(benchmark::State& state) {
    const PurchaseOrderModel o = printOrder();
    for (auto _ : state) {
        // Made anew each time: the figure covers building, showing, painting and destroying the
        // sheet, and the bare side likewise makes a new model and view.
        PurchaseOrderSheet sheet(o, benchCompany(), QImage(), true);
        sheet.resize(800, 900);
        sheet.show();
        sheet.repaint();
        benchmark::DoNotOptimize(sheet.itemsTable()->model()->rowCount());
    }
}

void BM_Sheet1000_Bare(benchmark::State& state) {
    const PurchaseOrderModel o = printOrder();
    for (auto _ : state) {
        QStandardItemModel model(int(o.items.size()), 6);
        for (int i = 0; i < o.items.size(); ++i) {
            const PurchaseOrderItemModel& l = o.items[i];
            // The model takes ownership of the items, so nothing here deletes them.
            model.setItem(i, 0, new QStandardItem(QString::number(i + 1)));
            model.setItem(i, 1, new QStandardItem(*l.productName));
            model.setItem(i, 2, new QStandardItem(*l.unit));
            model.setItem(i, 3, new QStandardItem(QString::number(l.quantity, 'f', 2)));
            model.setItem(i, 4, new QStandardItem(QString::number(l.unitPrice, 'f', 2)));
            model.setItem(i, 5, new QStandardItem(QString::number(l.totalPrice, 'f', 2)));
        }
        // Declared after the model, so it is destroyed first and never points at a model that is
        // gone.
        QTableView view;
        view.setModel(&model);
        view.resize(800, 900);
        view.show();
        view.repaint();
        benchmark::DoNotOptimize(model.rowCount());
    }
}

// The two sides take turns within a round, so a slow spell on the machine is less likely to hit
// one side only. The order matters in one place: BM_Save200_Ours must come before both re-saves,
// because it stores the order they edit. The names have to match those main passes to printRatio.
void registerFormBenches() {
    for (int round = 0; round < 3; ++round) {
        benchmark::RegisterBenchmark("BM_PickerKeystroke_Bare", BM_PickerKeystroke_Bare)->Unit(benchmark::kMillisecond)->MinTime(0.5);
        benchmark::RegisterBenchmark("BM_PickerKeystroke_Ours", BM_PickerKeystroke_Ours)->Unit(benchmark::kMillisecond)->MinTime(0.5);
        benchmark::RegisterBenchmark("BM_QuantityKeystroke_Bare", BM_QuantityKeystroke_Bare)->Unit(benchmark::kMillisecond)->MinTime(0.3);
        benchmark::RegisterBenchmark("BM_QuantityKeystroke_Ours", BM_QuantityKeystroke_Ours)->Unit(benchmark::kMillisecond)->MinTime(0.3);
        benchmark::RegisterBenchmark("BM_Save200_Bare", BM_Save200_Bare)->Unit(benchmark::kMillisecond)->MinTime(0.3);
        benchmark::RegisterBenchmark("BM_Save200_Ours", BM_Save200_Ours)->Unit(benchmark::kMillisecond)->MinTime(0.3);
        benchmark::RegisterBenchmark("BM_Resave200_Bare", BM_Resave200_Bare)->Unit(benchmark::kMillisecond)->MinTime(0.3);
        benchmark::RegisterBenchmark("BM_Resave200_Ours", BM_Resave200_Ours)->Unit(benchmark::kMillisecond)->MinTime(0.3);
        benchmark::RegisterBenchmark("BM_Pdf1000_Bare", BM_Pdf1000_Bare)->Unit(benchmark::kMillisecond)->MinTime(0.5);
        benchmark::RegisterBenchmark("BM_Pdf1000_Ours", BM_Pdf1000_Ours)->Unit(benchmark::kMillisecond)->MinTime(0.5);
        benchmark::RegisterBenchmark("BM_Sheet1000_Bare", BM_Sheet1000_Bare)->Unit(benchmark::kMillisecond)->MinTime(0.3);
        benchmark::RegisterBenchmark("BM_Sheet1000_Ours", BM_Sheet1000_Ours)->Unit(benchmark::kMillisecond)->MinTime(0.3);
    }
}

bool prepareData(const QString& given) {
    // As the program does at start-up.
    Services::put<MyServices>((new MyServices)->init(), true);
    MyServices::instance()->sharedPreferences().setString(QStringLiteral("id"), QStringLiteral("7"));
    if (!BenchFill::openOrFill(given, [] { return fillForm(SqliteService::db()); })) return false;
    // Loads the catalogue ahead of the timed runs as well as checking it; the database has to be
    // open by this point.
    return !catalogue().isEmpty();
}

}  // namespace

int main(int argc, char** argv) {
    // Keeps a platform chosen by the caller and otherwise runs without a screen. It must be set
    // before QApplication, which reads it when constructed.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qgetenv("QT_QPA_PLATFORM") : QByteArray("offscreen"));
    QApplication app(argc, argv);
    const QString given = takeDbArgument(argc, argv);
    // A local of main, so it is destroyed only after SqliteService::close() has run at the end.
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv, [&given] { return prepareData(given); }, "the purchase-order form data")) return 1;
    registerFormBenches();
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("picker_keystroke", "BM_PickerKeystroke_Ours", "BM_PickerKeystroke_Bare");
    reporter.printRatio("quantity_keystroke", "BM_QuantityKeystroke_Ours", "BM_QuantityKeystroke_Bare");
    reporter.printRatio("save_200", "BM_Save200_Ours", "BM_Save200_Bare");
    reporter.printRatio("resave_200", "BM_Resave200_Ours", "BM_Resave200_Bare");
    reporter.printRatio("pdf_1000", "BM_Pdf1000_Ours", "BM_Pdf1000_Bare");
    reporter.printRatio("sheet_1000", "BM_Sheet1000_Ours", "BM_Sheet1000_Bare");
    // Empty when the benchmark flags filter out the quantity benchmark; there is then no
    // percentile to print.
    if (!g_keystrokeMs.empty()) {
        std::sort(g_keystrokeMs.begin(), g_keystrokeMs.end());
        // With 200 samples this is index 190, the 191st smallest. The index is always below the
        // size, even for a single sample, where it is 0.
        std::printf("p95_ms quantity_keystroke: %.3f\n", g_keystrokeMs[g_keystrokeMs.size() * 95 / 100]);
    }
    benchmark::Shutdown();
    // The services are dropped while the database is still open, and the database is closed last.
    Services::reset();
    SqliteService::close();
    return 0;
}
