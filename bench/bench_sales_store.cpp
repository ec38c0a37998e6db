// The sales invoice store at shop scale: 100,000 items with three units
// (each with its stock row) and one add-on, 200,000 saved invoices with
// 1,000,000 lines. A 20-line sale through createSalesInvoice beside a bare
// transaction writing the same rows, and a changed line through
// updateInvoiceItem beside a bare transaction of the same writes. Prints
// "ratio <target>: X" (ours / bare).

#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"
#include "helper/stock/local_stock_functions.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kItems = 100000;
constexpr int kUnits = 3;
constexpr int kInvoices = 200000;
constexpr int kLinesPerInvoice = 5;
constexpr int kSaleLines = 20;
const char* const kUnitsAr[kUnits] = {"حبة", "علبة", "كرتون"};
const char* const kUnitsEn[kUnits] = {"Piece", "Pack", "Carton"};

bool execOrSay(QSqlQuery& q) {
    if (q.exec()) return true;
    std::fprintf(stderr, "fill failed: %s in %s\n", qPrintable(q.lastError().text()), qPrintable(q.lastQuery()));
    return false;
}

bool fillSales() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isOpen() || !db.transaction()) return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, "
                             "email, gmail_email, logo) VALUES ('شركة', 'Co', '', '', '', '', '', '', '')"));
    if (!execOrSay(q)) return false;
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO categories (id, name_ar, name_en) VALUES (1, 'عام', 'General')"));
    if (!execOrSay(q)) return false;
    QSqlQuery item(db), unit(db), stock(db), addon(db), invoice(db), line(db);
    item.prepare(QStringLiteral("INSERT INTO items (id, name_ar, name_en, description_ar, description_en, image, "
                                "categories_id, barcode) VALUES (?, ?, ?, '', '', '', 1, ?)"));
    unit.prepare(QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price, quantity) "
                                "VALUES (?, ?, ?, ?, 1000000)"));
    stock.prepare(QStringLiteral("INSERT INTO stock (items_id, unit_name, quantity, last_updated) VALUES (?, ?, 1000000, ?)"));
    addon.prepare(QStringLiteral("INSERT INTO items_addons (items_id, addons_name_ar, addons_name_en, addons_price) "
                                 "VALUES (?, 'سكر', 'Sugar', 1)"));
    invoice.prepare(QStringLiteral("INSERT INTO sales_invoices (id, total_amount, tax_amount, discount_amount, "
                                   "final_amount, selected_payment_method, selected_network_or_cash_payment, "
                                   "created_at) VALUES (?, 50, 0, 0, 50, 'cash', 'cash_payment', ?)"));
    line.prepare(QStringLiteral("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, "
                                "unit_price, total_price, unit) VALUES (?, ?, 'x', 1, 10, 10, ?)"));
    const QString now = LocalStockFunctions::nowText();
    for (int i = 1; i <= kItems; ++i) {
        item.addBindValue(i);
        item.addBindValue(QStringLiteral("تمر %1").arg(i));
        item.addBindValue(QStringLiteral("Dates %1").arg(i));
        item.addBindValue(QStringLiteral("628%1").arg(i, 8, 10, QLatin1Char('0')));
        if (!execOrSay(item)) return false;
        for (int u = 0; u < kUnits; ++u) {
            unit.addBindValue(i);
            unit.addBindValue(QString::fromUtf8(kUnitsAr[u]));
            unit.addBindValue(QString::fromLatin1(kUnitsEn[u]));
            unit.addBindValue(2.5 * (u + 1));
            if (!execOrSay(unit)) return false;
            stock.addBindValue(i);
            stock.addBindValue(QString::fromUtf8(kUnitsAr[u]));
            stock.addBindValue(now);
            if (!execOrSay(stock)) return false;
        }
        addon.addBindValue(i);
        if (!execOrSay(addon)) return false;
    }
    for (int n = 1; n <= kInvoices; ++n) {
        invoice.addBindValue(n);
        invoice.addBindValue(now);
        if (!execOrSay(invoice)) return false;
        for (int l = 0; l < kLinesPerInvoice; ++l) {
            line.addBindValue(n);
            line.addBindValue(QString::number(1 + (qint64(n) * 7919 + l) % kItems));
            line.addBindValue(QString::fromUtf8(kUnitsAr[l % kUnits]));
            if (!execOrSay(line)) return false;
        }
    }
    return db.commit();
}

int& saleRound() {
    static int n = 0;
    return n;
}

int firstItemOfRound() { return 1 + (saleRound()++ * kSaleLines) % (kItems - kSaleLines); }

QVariantList saleLines(int first) {
    QVariantList lines;
    for (int l = 0; l < kSaleLines; ++l)
        lines.append(QVariantMap{{"product_id", QString::number(first + l)},
                                 {"product_name", QStringLiteral("تمر %1").arg(first + l)},
                                 {"quantity", 1.0},
                                 {"unit_price", 2.5},
                                 {"addons_price", 1.0},
                                 {"total_price", 3.5},
                                 {"unit", QString::fromUtf8(kUnitsAr[0])},
                                 {"addons", QVariantList{QVariantMap{
                                                {"addons_name", "سكر"}, {"addons_price", 1.0}, {"addons_quantity", 1.0}}}}});
    return lines;
}

// The statements of one stock move as the stock routine makes them.
struct BareStockMove {
    explicit BareStockMove(const QSqlDatabase& db) : savepoint(db), release(db), find(db), update(db), log(db) {
        savepoint.prepare(QStringLiteral("SAVEPOINT bare_move"));
        release.prepare(QStringLiteral("RELEASE SAVEPOINT bare_move"));
        find.prepare(QStringLiteral("SELECT id, quantity, unit_name FROM stock WHERE items_id = ? AND unit_name = ? "
                                    "ORDER BY id LIMIT 1"));
        update.prepare(QStringLiteral("UPDATE stock SET quantity = ?, last_updated = ? WHERE id = ?"));
        log.prepare(QStringLiteral("INSERT INTO stock_adjustments (stock_id, old_quantity, new_quantity, difference, "
                                   "reason, notes, user_id, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    }
    void move(int item, const QString& unit, double change, const QString& reason, const QString& notes) {
        savepoint.exec();
        find.bindValue(0, item);
        find.bindValue(1, unit);
        find.exec();
        find.next();
        const qint64 id = find.value(0).toLongLong();
        const double oldQ = find.value(1).toDouble();
        find.finish();
        const QString now = LocalStockFunctions::nowText();
        update.bindValue(0, oldQ + change);
        update.bindValue(1, now);
        update.bindValue(2, id);
        update.exec();
        log.bindValue(0, id);
        log.bindValue(1, oldQ);
        log.bindValue(2, oldQ + change);
        log.bindValue(3, change);
        log.bindValue(4, reason);
        log.bindValue(5, notes);
        log.bindValue(6, 7);
        log.bindValue(7, now);
        log.exec();
        release.exec();
    }
    QSqlQuery savepoint, release, find, update, log;
};

// The catalogue unit's whole quantity, found and rewritten.
struct BareUnitQuantity {
    explicit BareUnitQuantity(const QSqlDatabase& db) : find(db), update(db) {
        find.prepare(QStringLiteral("SELECT id, quantity FROM items_units WHERE items_id = ? AND (unit_name_ar = ? OR "
                                    "unit_name_en = ?) ORDER BY id LIMIT 1"));
        update.prepare(QStringLiteral("UPDATE items_units SET quantity = ? WHERE id = ?"));
    }
    void add(int item, const QString& unit, qint64 change) {
        find.bindValue(0, item);
        find.bindValue(1, unit);
        find.bindValue(2, unit);
        find.exec();
        find.next();
        const qint64 id = find.value(0).toLongLong();
        const qint64 q = find.value(1).toLongLong();
        find.finish();
        update.bindValue(0, q + change);
        update.bindValue(1, id);
        update.exec();
    }
    QSqlQuery find, update;
};

void BM_CreateInvoice_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery company(db), invoice(db), line(db), addon(db);
    company.prepare(QStringLiteral("SELECT id FROM company_info LIMIT 1"));
    invoice.prepare(QStringLiteral("INSERT INTO sales_invoices (customer_id, delivery_number, total_amount, tax_percent, "
                                   "discount_percent, tax_amount, discount_amount, final_amount, selected_payment_method, "
                                   "selected_network_or_cash_payment, notes, exchange_amount, user_id, tax_inclusive, "
                                   "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    line.prepare(QStringLiteral("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, "
                                "unit_price, addons_price, total_price, unit) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    addon.prepare(QStringLiteral("INSERT INTO sales_invoice_addons (invoice_detail_id, addons_name, addons_price, "
                                 "addons_quantity) VALUES (?, ?, ?, ?)"));
    BareStockMove stock(db);
    BareUnitQuantity units(db);
    const QString unit = QString::fromUtf8(kUnitsAr[0]);
    for (auto _ : state) {
        const int first = firstItemOfRound();
        company.exec();
        company.next();
        company.finish();
        db.transaction();
        const QVariantList values = {QVariant(), QVariant(), 70.0, 0.0, 0.0, 0.0, 0.0, 70.0, "cash", "cash_payment",
                                     "", 0.0, "7", 0, LocalStockFunctions::nowText()};
        for (int i = 0; i < values.size(); ++i) invoice.bindValue(i, values.at(i));
        invoice.exec();
        const qint64 invoiceId = invoice.lastInsertId().toLongLong();
        for (int l = 0; l < kSaleLines; ++l) {
            const QString name = QStringLiteral("تمر %1").arg(first + l);
            const QVariantList lv = {invoiceId, QString::number(first + l), name, 1.0, 2.5, 1.0, 3.5, unit};
            for (int i = 0; i < lv.size(); ++i) line.bindValue(i, lv.at(i));
            line.exec();
            const QVariantList av = {line.lastInsertId(), "سكر", 1.0, 1.0};
            for (int i = 0; i < av.size(); ++i) addon.bindValue(i, av.at(i));
            addon.exec();
            stock.move(first + l, unit, -1, QStringLiteral("sale"),
                       QStringLiteral("فاتورة مبيعات رقم: ") + QString::number(invoiceId) + QStringLiteral(" - ") + name);
            units.add(first + l, unit, -1);
        }
        db.commit();
    }
}

void BM_CreateInvoice_Ours(benchmark::State& state) {
    const LocalSalesInvoiceData store;
    for (auto _ : state) {
        const QVariantList lines = saleLines(firstItemOfRound());
        const QVariantMap r = store.createSalesInvoice(QVariant(), QVariant(), lines, "", "cash_payment", 0, 0, 70, 0, 0,
                                                       70, "cash", "7");
        if (r.value("status").toString() != QLatin1String("success")) state.SkipWithError("the sale was refused");
    }
}

int& editRound() {
    static int n = 0;
    return n;
}

// A line of one of the saved invoices, changed between 1 and 2 units (or 2
// and 3 on the bare side) so that every change moves stock.
qint64 lineOfRound(int round) { return 1 + qint64(round % 5000) * 97; }

void BM_UpdateLine_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery read(db), created(db), update(db), sum(db), invoice(db), totals(db);
    read.prepare(QStringLiteral("SELECT invoice_id, quantity, unit_price, product_id, unit, addons_price FROM "
                                "sales_invoice_details WHERE id = ?"));
    created.prepare(QStringLiteral("SELECT created_at FROM sales_invoices WHERE id = ?"));
    update.prepare(QStringLiteral("UPDATE sales_invoice_details SET quantity = ?, unit_price = ?, total_price = ? WHERE id = ?"));
    sum.prepare(QStringLiteral("SELECT SUM(total_price) FROM sales_invoice_details WHERE invoice_id = ?"));
    invoice.prepare(QStringLiteral("SELECT discount_percent, tax_percent, tax_inclusive, selected_payment_method, "
                                   "customer_id, final_amount FROM sales_invoices WHERE id = ?"));
    totals.prepare(QStringLiteral("UPDATE sales_invoices SET total_amount = ?, discount_amount = ?, tax_amount = ?, "
                                  "final_amount = ? WHERE id = ?"));
    BareStockMove stock(db);
    BareUnitQuantity units(db);
    for (auto _ : state) {
        const int round = editRound()++;
        const qint64 lineId = lineOfRound(round);
        read.bindValue(0, lineId);
        read.exec();
        read.next();
        const qint64 invoiceId = read.value(0).toLongLong();
        const double oldQ = read.value(1).toDouble();
        const int item = read.value(3).toInt();
        const QString unit = read.value(4).toString();
        read.finish();
        created.bindValue(0, invoiceId);
        created.exec();
        created.next();
        created.finish();
        const double newQ = oldQ == 1 ? 2 : 1;
        db.transaction();
        update.bindValue(0, newQ);
        update.bindValue(1, 10.0);
        update.bindValue(2, newQ * 10);
        update.bindValue(3, lineId);
        update.exec();
        stock.move(item, unit, oldQ - newQ, QStringLiteral("sale_edit"),
                   QStringLiteral("تعديل فاتورة مبيعات رقم: ") + QString::number(invoiceId));
        units.add(item, unit, qint64(std::llround(oldQ - newQ)));
        sum.bindValue(0, invoiceId);
        sum.exec();
        sum.next();
        const double s = sum.value(0).toDouble();
        sum.finish();
        invoice.bindValue(0, invoiceId);
        invoice.exec();
        invoice.next();
        invoice.finish();
        totals.bindValue(0, s);
        totals.bindValue(1, 0.0);
        totals.bindValue(2, 0.0);
        totals.bindValue(3, s);
        totals.bindValue(4, invoiceId);
        totals.exec();
        db.commit();
    }
}

void BM_UpdateLine_Ours(benchmark::State& state) {
    const LocalSalesInvoiceData store;
    QSqlQuery read(SqliteService::db());
    read.prepare(QStringLiteral("SELECT quantity FROM sales_invoice_details WHERE id = ?"));
    for (auto _ : state) {
        const qint64 lineId = lineOfRound(editRound()++);
        state.PauseTiming();
        read.bindValue(0, lineId);
        read.exec();
        read.next();
        const double oldQ = read.value(0).toDouble();
        read.finish();
        state.ResumeTiming();
        const QVariantMap r = store.updateInvoiceItem(lineId, oldQ == 1 ? 2 : 1, 10);
        if (r.value("status").toString() != QLatin1String("success")) state.SkipWithError("the change was refused");
    }
}

// Every commit waits for the disk, which a shared machine makes jumpy: each
// side runs five times and the ratio takes each side's best run.
BENCHMARK(BM_CreateInvoice_Bare)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(5);
BENCHMARK(BM_CreateInvoice_Ours)->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(5);
BENCHMARK(BM_UpdateLine_Bare)->Unit(benchmark::kMicrosecond)->MinTime(1)->Repetitions(5);
BENCHMARK(BM_UpdateLine_Ours)->Unit(benchmark::kMicrosecond)->MinTime(1)->Repetitions(5);

// The ratio reporter keeping the fastest of a benchmark's repetitions.
class BestRunReporter : public RatioReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            const double t = r.GetAdjustedRealTime();
            const auto it = times.find(r.benchmark_name());
            if (it == times.end() || t < it->second) times[r.benchmark_name()] = t;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv,
                         [] {
                             Services::put<MyServices>((new MyServices)->init(), true);
                             MyServices::instance()->sharedPreferences().setString(QStringLiteral("id"),
                                                                                   QStringLiteral("7"));
                             return fillSales();
                         },
                         "the sales tables"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("create_invoice", "BM_CreateInvoice_Ours", "BM_CreateInvoice_Bare");
    reporter.printRatio("update_line", "BM_UpdateLine_Ours", "BM_UpdateLine_Bare");
    benchmark::Shutdown();
    Services::reset();
    SqliteService::close();
    return 0;
}
