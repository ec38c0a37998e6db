/*
 * Builds the database and the helpers the purchase tests stand on. SetUp() adds a company, a cash
 * box, a supplier and two items to what the posting fixture prepared, and keeps the ids the tests
 * need in members. A purchase can then be made through a cart from newCart(), or straight through
 * the store with storeOk(). Tests compare purchaseSnapshot() before and after an action, and small
 * readers fetch single balances and quantities.
 */
#pragma once

#include "posting/posting_fixture.h"

#include "support/purchase_carts.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"

#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

// Everything a purchase writes; two equal snapshots mean nothing was kept.
struct PurchaseSnapshot {
    // The order of the fields matters, because purchaseSnapshot() fills them by position.
    qint64 invoices, lines, stockMoves, entries, boxMoves;
    double stockTotal, unitsTotal, supplierBalances, boxBalances;
    // The counts must match exactly; the sums are floating point and may differ by less than 1e-9.
    bool operator==(const PurchaseSnapshot& o) const {
        return invoices == o.invoices && lines == o.lines && stockMoves == o.stockMoves && entries == o.entries &&
               boxMoves == o.boxMoves && qAbs(stockTotal - o.stockTotal) < 1e-9 &&
               qAbs(unitsTotal - o.unitsTotal) < 1e-9 && qAbs(supplierBalances - o.supplierBalances) < 1e-9 &&
               qAbs(boxBalances - o.boxBalances) < 1e-9;
    }
};

// Lets GoogleTest print readable values when two snapshots differ. It is inline because a header
// included by several source files may not define an ordinary function.
inline std::ostream& operator<<(std::ostream& os, const PurchaseSnapshot& s) {
    return os << "{invoices " << s.invoices << " lines " << s.lines << " stock moves " << s.stockMoves
              << " entries " << s.entries << " box moves " << s.boxMoves << " stock " << s.stockTotal << " units "
              << s.unitsTotal << " suppliers " << s.supplierBalances << " boxes " << s.boxBalances << "}";
}

// The real database file with the seeded chart, a complete company row, a
// default cash box holding 1000 linked to account 1111, one supplier and two
// items of one category: "Rice" (units "كيس"/"bag" holding 2 and "كرتون"/"carton" holding 0,
// each with a stock row) and "Salt" (no unit rows).
class PurchasesStoreTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        // A fatal assertion in the base SetUp() ends that function but not this one, so without
        // the check rows would be added to a database that is not ready.
        if (HasFatalFailure()) return;
        run("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, gmail_email, "
            "logo) VALUES ('شركة', 'Co', 'Riyadh', '0555', '', '300000000000003', '', '', '')");
        box = addTreasury(accountId("1111"), 1000, true, true);
        supplier = run("INSERT INTO supplier (name, address, phone, tax_number, email, balance) "
                       "VALUES ('مورد', '', '', '3100', '', 0)")
                       .lastInsertId()
                       .toLongLong();
        // Comes before addItem(), which writes the category id into the item row.
        category = run("INSERT INTO categories (name_ar, name_en) VALUES ('مواد', 'Goods')").lastInsertId().toLongLong();
        // The trailing space is part of the stored barcode.
        rice = addItem("أرز", "Rice", "123 ");
        addUnit(rice, "كيس", "bag", 2);
        addUnit(rice, "كرتون", "carton", 0);
        salt = addItem("ملح", "Salt", "ABC");
    }

    qint64 addItem(const QString& ar, const QString& en, const QString& barcode) {
        return run("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, categories_id, barcode) "
                   "VALUES (?, ?, '', '', '', ?, ?)",
                   {ar, en, category, barcode})
            .lastInsertId()
            .toLongLong();
    }
    // Writes the same quantity to items_units and to stock, so the two agree at the start. The
    // stock row carries the Arabic unit name, which is why stockOf() is asked with that name.
    static void addUnit(qint64 item, const QString& ar, const QString& en, double quantity) {
        run("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price, quantity) VALUES (?, ?, ?, 1, ?)",
            {item, ar, en, quantity});
        run("INSERT INTO stock (items_id, unit_name, quantity) VALUES (?, ?, ?)", {item, ar, quantity});
    }
    // Accepts the Arabic or the English unit name; if several rows match, the one with the lowest
    // id is read.
    static double unitQuantity(qint64 item, const QString& unit) {
        return scalar("SELECT quantity FROM items_units WHERE items_id = ? AND (unit_name_ar = ? OR unit_name_en = ?) "
                      "ORDER BY id LIMIT 1",
                      {item, unit, unit})
            .toDouble();
    }
    // SQLite's TOTAL gives 0.0 when no row matches, where SUM would give NULL.
    static double stockOf(qint64 item, const QString& unit) {
        return scalar("SELECT TOTAL(quantity) FROM stock WHERE items_id = ? AND unit_name = ?", {item, unit}).toDouble();
    }
    static double supplierBalance(qint64 id) {
        return scalar("SELECT balance FROM supplier WHERE id = ?", {id}).toDouble();
    }
    // The name is put into the SQL text because a table name cannot be bound as a parameter.
    static qint64 count(const char* table) {
        // Table names come from the tests' own literals.
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toLongLong();
    }
    static PurchaseSnapshot purchaseSnapshot() {
        return {count("purchases_invoices"),
                count("purchases_invoice_details"),
                count("stock_adjustments"),
                count("journal_entries"),
                count("treasury_transactions"),
                scalar("SELECT TOTAL(quantity) FROM stock").toDouble(),
                scalar("SELECT TOTAL(quantity) FROM items_units").toDouble(),
                scalar("SELECT TOTAL(balance) FROM supplier").toDouble(),
                scalar("SELECT TOTAL(current_balance) FROM treasuries").toDouble()};
    }

    static ItemsModel item(qint64 id, const QString& ar, const QString& en) {
        ItemsModel m;
        m.itemsId = QString::number(id);
        m.itemsNameAr = ar;
        m.itemsNameEn = en;
        return m;
    }
    ItemsModel riceItem() const { return item(rice, "أرز", "Rice"); }
    ItemsModel saltItem() const { return item(salt, "ملح", "Salt"); }
    SupplierModel theSupplier() const {
        SupplierModel s;
        s.id = QString::number(supplier);
        s.name = QStringLiteral("مورد");
        return s;
    }

    // A fresh cart as the entry page makes it (stored lines restored).
    std::unique_ptr<PurchasesCartController> newCart() {
        auto c = PurchaseCarts::local();
        // A later call in the same test also sees lines stored by an earlier cart, unless they
        // were cleared or saved in between.
        c->onInit();
        return c;
    }

    // Builds one line as the map the store takes, with the item id as text. A caller can overwrite
    // total_price afterwards to give a line more than quantity times price.
    static QVariantMap line(qint64 item, const QString& name, double quantity, double price, const QString& unit) {
        return {{"product_id", QString::number(item)}, {"product_name", name}, {"quantity", quantity},
                {"unit_price", price}, {"total_price", quantity * price}, {"unit", unit}};
    }
    // A purchase written straight through the store, without an entry, at the
    // given tax and discount; amounts by the stored-invoice rule.
    qint64 storeOk(const QVariantList& lines, const QString& method = "deferred", double taxPercent = 0,
                   double discountPercent = 0, bool inclusive = false) {
        PurchaseInvoiceInput in;
        in.supplierId = QString::number(supplier);
        in.paymentMethod = method;
        double sum = 0;
        for (const QVariant& l : lines) sum += l.toMap().value("total_price").toDouble();
        // Totals that include tax are brought down to net first: 215 at 15 % becomes about 186.96.
        if (inclusive && taxPercent > 0) sum /= 1 + taxPercent / 100;
        in.totalAmount = sum;
        in.taxPercent = taxPercent;
        in.discountPercent = discountPercent;
        in.taxAmount = sum * taxPercent / 100;
        // The discount is taken from the sum with tax: 100 + 15 = 115 at 10 % gives 11.50 and a
        // final 103.50. Nothing is rounded here.
        in.discountAmount = (sum + in.taxAmount) * discountPercent / 100;
        in.finalAmount = sum + in.taxAmount - in.discountAmount;
        in.taxInclusive = inclusive;
        in.lines = lines;
        // The false leaves out the accounting entry; a deferred purchase still raises the
        // supplier's balance.
        const QVariantMap r = store.createPurchaseInvoice(in, false);
        // GoogleTest's ASSERT macros need a function returning void, so a failed write is reported
        // here and the test goes on.
        EXPECT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
        return r.value("invoice_id").toLongLong();
    }
    // Looked up afresh on each call, so once the first line is deleted it names the next one.
    static qint64 firstLineOf(qint64 invoice) {
        return scalar("SELECT MIN(id) FROM purchases_invoice_details WHERE invoice_id = ?", {invoice}).toLongLong();
    }
    // Stores the text unparsed, so a test can give an invoice a date that cannot be read.
    static void setCreatedAt(qint64 invoice, const QString& text) {
        run("UPDATE purchases_invoices SET created_at = ? WHERE id = ?", {text, invoice});
    }

    LocalPurchasesInvoiceData store;
    // 0 until SetUp() has run. GoogleTest makes a new fixture object for each test, so ids do not
    // carry over.
    qint64 category = 0;
    qint64 box = 0;
    qint64 supplier = 0;
    qint64 rice = 0;
    qint64 salt = 0;
};
