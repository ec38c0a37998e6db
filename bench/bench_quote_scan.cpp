// The quotation cart's barcode mode and line edit at shop scale (100,000
// items with three units and a barcode each), beside the bare work in the
// same run:
//  - quote_scan: a code submitted in the barcode mode until the add dialog
//    is shown and painted, against a bare indexed SQLite look-up of the same
//    item shown bare as the edit below is (target 2x; the p95 over 1,000
//    scans is printed too, under 16 ms);
//  - quote_typed_quantity: on a 500-line cart, F11, a digit and Enter, with
//    the lines table, the panel and the totals repainted and the cart kept
//    for a restart, against the same work done bare: a QTableView repaint of
//    the same rows and the preferences file's bytes written whole in place
//    of a copy of it (a temporary file renamed over it), the least that
//    keeps a cart through a kill (target 2x; p95 printed, under 16 ms);
//  - quote_edit_open: the edit dialog of a line whose item has 200 add-ons
//    opened and painted over the cart, against the same work done bare: the
//    same reads of its units and add-ons in a plain dialog holding a
//    QTableView of each (the units shown, the add-ons collapsed as the
//    dialog opens with them), a layer of the same window dimmed the same way
//    and painted the same way (target 2x). The reads alone are not the same
//    work: a dialog over the dimmed page paints the page beneath it.
// Prints "ratio <target>: X" (ours / bare).
//
//   bench_quote_scan [--db FILE] [benchmark flags]

#include "controller/items/item_add_controller.h"
#include "controller/quote_cart/quote_cart_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_cart_store.h"
#include "controller/items/local_item_pages.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "widget/general/dialog_host.h"
#include "widget/quote_cart/quote_cart_barcode_mode.h"
#include "widget/quote_cart/quote_cart_bottom_bar.h"
#include "widget/quote_cart/quote_cart_summary.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/cart_dialogs/sales_cart_dialogs.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kItems = 100000;
constexpr int kCartLines = 500;
constexpr int kAddons = 200;
constexpr int kAddonItem = 77;

const BenchFill::Catalogue& scanCatalogue() {
    static const BenchFill::Catalogue c = BenchFill::shopCatalogue(false);
    return c;
}

bool fillScanShop() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    if (!BenchFill::addCompany(db, QStringLiteral("الرياض"), QStringLiteral("300000000000003")) ||
        !BenchFill::fillCatalogue(db, scanCatalogue()))
        return false;
    QSqlQuery a(db);
    a.prepare(QStringLiteral("INSERT INTO items_addons (items_id, addons_name_ar, addons_name_en, addons_price) "
                             "VALUES (?, ?, ?, ?)"));
    for (int i = 0; i < kAddons; ++i) {
        a.bindValue(0, kAddonItem);
        a.bindValue(1, QStringLiteral("إضافة %1").arg(i));
        a.bindValue(2, QStringLiteral("Add-on %1").arg(i));
        a.bindValue(3, 1 + i % 5);
        if (!a.exec()) return false;
    }
    return db.commit();
}

class ScanBenchDialogs : public DialogPresenter {
public:
    void show(const Request&, Answer answer) override {
        if (answer) answer(false);
    }
};

struct ScanScreen {
    QWidget host;
    SalesInvoiceAddControllerImp browser{std::make_unique<LocalItemPages>()};
    QuoteCartController cart{std::make_unique<LocalQuoteCartStore>()};
    QuoteCartBarcodeMode* mode = nullptr;
    QuoteCartSummary* summary = nullptr;
    QuoteCartBottomBar* bar = nullptr;
    QPointer<CartLineDialog> dialog;

    ScanScreen() {
        prefs().remove(LocalQuoteCartStore::kCartKey);
        browser.onInit();
        cart.onInit();
        host.resize(1366, 768);
        auto* column = new QVBoxLayout(&host);
        auto* row = new QHBoxLayout;
        mode = new QuoteCartBarcodeMode(&cart, &browser, false, [this](const ItemsModel& item) {
            if (dialog) dialog->close();
            dialog = SalesCartDialogs::showAddToCartDialogForQuoteLocal(&host, item, &cart);
        });
        summary = new QuoteCartSummary(&cart, false, {});
        row->addWidget(mode, 3);
        row->addWidget(summary, 2);
        column->addLayout(row, 1);
        bar = new QuoteCartBottomBar(&cart, false);
        column->addWidget(bar);
        host.show();
        QApplication::processEvents();
    }
};

std::unique_ptr<ScanScreen>& screenHolder() {
    static std::unique_ptr<ScanScreen> s;
    return s;
}

ScanScreen& screen() {
    std::unique_ptr<ScanScreen>& s = screenHolder();
    if (!s) s = std::make_unique<ScanScreen>();
    return *s;
}

QString codeOf(int item) { return BenchFill::barcodeOf(scanCatalogue(), item); }

std::vector<double>& scanTimes() {
    static std::vector<double> t;
    return t;
}
std::vector<double>& typedTimes() {
    static std::vector<double> t;
    return t;
}

// The rows as read, for the bare dialog's table.
class ReadRows : public QAbstractTableModel {
public:
    void take(QList<QVariantList> rows, int columns) {
        beginResetModel();
        m_rows = std::move(rows);
        m_columns = columns;
        endResetModel();
    }
    int rowCount(const QModelIndex& = {}) const override { return int(m_rows.size()); }
    int columnCount(const QModelIndex& = {}) const override { return m_columns; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return m_rows.at(index.row()).value(index.column());
    }

private:
    QList<QVariantList> m_rows;
    int m_columns = 0;
};

// A plain dialog over the cart's window, as the kit makes a layer: one card
// (its white panel) holding the rows' tables, the page dimmed beneath it.
struct BareDialog {
    QDialog dialog;
    ReadRows units;
    ReadRows addons;

    QSqlQuery unitsOf{SqliteService::db()};
    QSqlQuery addonsOf{SqliteService::db()};

    explicit BareDialog(QWidget* window) : dialog(window) {
        unitsOf.prepare(QStringLiteral("SELECT * FROM items_units WHERE items_id = ?"));
        addonsOf.prepare(QStringLiteral("SELECT * FROM items_addons WHERE items_id = ?"));
        embedInWindow(&dialog, window);
        dimBehind(&dialog);
        auto* outer = new QVBoxLayout(&dialog);
        outer->setAlignment(Qt::AlignCenter);
        auto* card = new QWidget;
        card->setAutoFillBackground(true);
        card->setMaximumSize(600, int(window->height() * 0.85));
        auto* column = new QVBoxLayout(card);
        for (ReadRows* rows : {&units, &addons}) {
            auto* table = new QTableView;
            table->setModel(rows);
            table->setVisible(rows == &units);
            column->addWidget(table);
        }
        outer->addWidget(card, 0, Qt::AlignCenter);
    }
    // The item's units and add-ons read into the tables, the dialog shown
    // and painted (as the window paints it, then at once).
    bool show(const QVariant& item) {
        for (QSqlQuery* q : {&unitsOf, &addonsOf}) {
            q->bindValue(0, item);
            q->exec();
            const int columns = q->record().count();
            QList<QVariantList> read;
            while (q->next()) {
                QVariantList row;
                row.reserve(columns);
                for (int c = 0; c < columns; ++c) row.append(q->value(c));
                read.append(std::move(row));
            }
            q->finish();
            (q == &unitsOf ? units : addons).take(std::move(read), columns);
        }
        dialog.open();
        QApplication::processEvents();
        dialog.repaint();
        return dialog.isVisible();
    }
    // Closed, the window painted without it.
    void close() {
        dialog.close();
        QApplication::processEvents();
    }
};

void BM_Scan_Ours(benchmark::State& state) {
    ScanScreen& s = screen();
    int n = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        const QString code = codeOf(1 + (n++ * 7919) % kItems);
        clock.start();
        s.mode->_addByBarcode(code);
        QApplication::processEvents();
        // Painted now, whenever the window would have come to it.
        if (s.dialog) s.dialog->repaint();
        if (!s.dialog || !s.dialog->isVisible()) {
            state.SkipWithError("no add dialog");
            break;
        }
        scanTimes().push_back(clock.nsecsElapsed() / 1e6);
        // Closed as the cashier closes it, the window painted without it
        // before the next scan comes; the cart page keeps it for the next
        // scan, as it does in the application.
        state.PauseTiming();
        s.dialog->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_Scan_Bare(benchmark::State& state) {
    ScanScreen& s = screen();
    BareDialog bare(&s.host);
    QSqlQuery q(SqliteService::db());
    q.prepare(QStringLiteral("SELECT * FROM items WHERE barcode = ?"));
    int n = 0;
    for (auto _ : state) {
        q.bindValue(0, codeOf(1 + (n++ * 7919) % kItems));
        q.exec();
        if (!q.next()) {
            state.SkipWithError("the item is missing");
            break;
        }
        const int columns = q.record().count();
        for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(q.value(c));
        const QVariant id = q.value(QStringLiteral("id"));
        q.finish();
        if (!bare.show(id)) {
            state.SkipWithError("no bare dialog");
            break;
        }
        state.PauseTiming();
        bare.close();
        state.ResumeTiming();
    }
}

void fillLines(QuoteCartController& cart) {
    cart.cartItems.clear();
    for (int l = 0; l < kCartLines; ++l) {
        CartItemsModel line;
        line.items.itemsId = QString::number(1 + l);
        line.items.itemsNameAr = QStringLiteral("تمر %1").arg(1 + l);
        line.quantity = 1;
        line.price = 2.5;
        line.unit = QStringLiteral("حبة");
        cart.cartItems.append(line);
    }
    cart.lineChanged();
}

void sendKey(QWidget* to, Qt::Key key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
}

void BM_TypedQuantity_Ours(benchmark::State& state) {
    ScanScreen& s = screen();
    fillLines(s.cart);
    s.mode->refresh();
    QLineEdit* code = s.mode->codeField();
    sendKey(code, Qt::Key_Escape);  // no line selected, whatever the run before left
    sendKey(code, Qt::Key_Down);
    int n = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        const int digit = 2 + n++ % 7;
        clock.start();
        sendKey(code, Qt::Key_F11);
        sendKey(code, Qt::Key(Qt::Key_0 + digit), QString::number(digit));
        sendKey(code, Qt::Key_Enter);
        // What the keys left to paint is painted, as the window does
        // (the changed rows, the panel and the totals; not the whole window).
        QApplication::processEvents();
        typedTimes().push_back(clock.nsecsElapsed() / 1e6);
    }
    if (s.cart.cartItems.first().quantity < 2) state.SkipWithError("the quantity was not applied");
}

void BM_TypedQuantity_Bare(benchmark::State& state) {
    static QStandardItemModel model(kCartLines, 6);
    static QTableView* view = nullptr;
    if (!view) {
        for (int r = 0; r < kCartLines; ++r)
            for (int c = 0; c < 6; ++c) model.setItem(r, c, new QStandardItem(QStringLiteral("تمر %1").arg(r)));
        view = new QTableView;
        view->setModel(&model);
        view->resize(800, 600);
        view->show();
        QApplication::processEvents();
    }
    // The bytes the program keeps the same cart in, written as a whole file.
    fillLines(screen().cart);
    const QString kept = MyServices::instance()->sharedPreferences().filePath();
    QFile source(kept);
    const QByteArray bytes = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    if (bytes.size() < kCartLines * 10) state.SkipWithError("the cart is not in the preferences");
    const QString copy = kept + QStringLiteral(".bare");
    const QString part = copy + QStringLiteral(".part");
    int n = 0;
    for (auto _ : state) {
        model.item(0, 2)->setText(QString::number(2 + n++ % 7));
        view->repaint();
        QFile out(part);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
            state.SkipWithError("bare write failed");
            break;
        }
        out.close();
        std::rename(QFile::encodeName(part).constData(), QFile::encodeName(copy).constData());
    }
    QFile::remove(copy);
}

// The cart beneath both edit dialogs: the one line of the item with add-ons.
ScanScreen& editScreen() {
    ScanScreen& s = screen();
    s.cart.cartItems.clear();
    CartItemsModel line;
    line.items.itemsId = QString::number(kAddonItem);
    line.items.itemsNameAr = QStringLiteral("تمر");
    line.quantity = 1;
    line.price = 2.5;
    line.unit = QStringLiteral("حبة");
    s.cart.cartItems.append(line);
    s.cart.lineChanged();
    QApplication::processEvents();
    return s;
}

void BM_EditOpen_Ours(benchmark::State& state) {
    ScanScreen& s = editScreen();
    for (auto _ : state) {
        CartLineDialog* d = SalesCartDialogs::showEditCartItemDialogForQuoteLocal(&s.cart, 0, &s.host);
        QApplication::processEvents();
        if (d) d->repaint();
        if (!d || !d->isVisible()) {
            state.SkipWithError("no edit dialog");
            break;
        }
        state.PauseTiming();
        d->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_EditOpen_Bare(benchmark::State& state) {
    ScanScreen& s = editScreen();
    BareDialog bare(&s.host);
    for (auto _ : state) {
        if (!bare.show(kAddonItem) || bare.addons.rowCount() != kAddons) {
            state.SkipWithError("no bare dialog");
            break;
        }
        state.PauseTiming();
        bare.close();
        state.ResumeTiming();
    }
}

double p95(std::vector<double>& t) {
    if (t.empty()) return 0;
    std::sort(t.begin(), t.end());
    return t.at(size_t(t.size() * 0.95));
}

BENCHMARK(BM_Scan_Bare)->Unit(benchmark::kMicrosecond)->Iterations(1000)->Repetitions(3);
BENCHMARK(BM_Scan_Ours)->Unit(benchmark::kMicrosecond)->Iterations(1000)->Repetitions(1);
BENCHMARK(BM_TypedQuantity_Bare)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(3);
BENCHMARK(BM_TypedQuantity_Ours)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(3);
BENCHMARK(BM_EditOpen_Bare)->Unit(benchmark::kMicrosecond)->Iterations(100)->Repetitions(3);
BENCHMARK(BM_EditOpen_Ours)->Unit(benchmark::kMicrosecond)->Iterations(100)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString given = takeDbArgument(argc, argv);
    const BenchDataFolder folder;
    const bool ok = startBenchmarks(&argc, argv, [&given] {
        return BenchFill::openShopAsAdmin(given, new ScanBenchDialogs, fillScanShop);
    }, "the shop");
    if (!ok) return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("quote_scan", "BM_Scan_Ours", "BM_Scan_Bare");
    reporter.printRatio("quote_typed_quantity", "BM_TypedQuantity_Ours", "BM_TypedQuantity_Bare");
    reporter.printRatio("quote_edit_open", "BM_EditOpen_Ours", "BM_EditOpen_Bare");
    std::printf("p95 quote_scan: %.3f ms\n", p95(scanTimes()));
    std::printf("p95 quote_typed_quantity: %.3f ms\n", p95(typedTimes()));
    // The widgets go before the application does.
    screenHolder().reset();
    benchmark::Shutdown();
    Services::reset();
    SqliteService::close();
    return 0;
}
