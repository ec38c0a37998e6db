/*
 * Gives sales tests a database with known stock and prices, builders for cart lines and sales, and
 * readers that query the tables directly. A test builds lines with line and addon, sends them
 * through sell or sellOk to the store, then reads the rows back. For a write that must fail, it
 * takes storeSnapshot before and after and compares the two. SetUp fills the item ids the tests
 * pass around, so they mean nothing before it has run.
 */
#pragma once

#include "posting/posting_fixture.h"
#include "core/functions/app_clock.h"

#include "core/localization/my_translation.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"
#include "support/sale_store_reply.h"

#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>

// What a failed write must leave as it was.
struct StoreSnapshot {
    qint64 invoices, lines, addons, adjustments;
    double stockTotal, unitsTotal, balances, returnsProcessed;
    // Row counts and the sum of processed flags are whole numbers and compare exactly. Stock,
    // units and balances are sums of doubles, where adding and taking back can leave a tiny
    // remainder, so they get a tolerance of 1e-9.
    bool operator==(const StoreSnapshot& o) const {
        return invoices == o.invoices && lines == o.lines && addons == o.addons && adjustments == o.adjustments &&
               qAbs(stockTotal - o.stockTotal) < 1e-9 && qAbs(unitsTotal - o.unitsTotal) < 1e-9 &&
               qAbs(balances - o.balances) < 1e-9 && returnsProcessed == o.returnsProcessed;
    }
};

// GoogleTest prints both snapshots through this operator when EXPECT_EQ fails. It is inline
// because several test sources include this header.
inline std::ostream& operator<<(std::ostream& os, const StoreSnapshot& s) {
    return os << "{invoices " << s.invoices << " lines " << s.lines << " addons " << s.addons << " moves "
              << s.adjustments << " stock " << s.stockTotal << " units " << s.unitsTotal << " balances " << s.balances
              << " used returns " << s.returnsProcessed << "}";
}

// The real database file with a company row, one category and two items:
// "Tea" (units "علبة"/"box" and "كرتون"/"carton") and "Cup" (unit "حبة"/"piece"),
// each unit with its stock row; customers and returns made per test.
class SalesStoreTest : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function. Without this check
        // the inserts below would still run on a half-prepared fixture.
        if (HasFatalFailure()) return;
        run("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, gmail_email, "
            "logo) VALUES ('شركة', 'Co', 'Riyadh', '0555', '', '300000000000003', '', '', '')");
        // The category comes before the items, because addItem writes this id into each item's
        // row.
        category = run("INSERT INTO categories (name_ar, name_en) VALUES ('مشروبات', 'Drinks')").lastInsertId().toLongLong();
        tea = addItem("شاي", "Tea", "111");
        addUnit(tea, "علبة", "box", 10, 50);
        addUnit(tea, "كرتون", "carton", 100, 5);
        cup = addItem("كوب", "Cup", "222");
        addUnit(cup, "حبة", "piece", 3, 20);
    }

    qint64 addItem(const QString& ar, const QString& en, const QString& barcode) {
        return run("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, categories_id, barcode) "
                   "VALUES (?, ?, '', '', '', ?, ?)",
                   {ar, en, category, barcode})
            .lastInsertId()
            .toLongLong();
    }
    // A catalogue unit with its whole quantity and a stock row of the Arabic name.
    static void addUnit(qint64 item, const QString& ar, const QString& en, double price, double quantity) {
        // The same quantity goes into both tables, so they start out equal: the tea box has 50
        // here and 50 in stock.
        run("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price, quantity) VALUES (?, ?, ?, ?, ?)",
            {item, ar, en, price, quantity});
        run("INSERT INTO stock (items_id, unit_name, quantity) VALUES (?, ?, ?)", {item, ar, quantity});
    }
    static qint64 addCustomer(double balance) {
        return run("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, district, "
                   "city, postal_code, additional_number, email, balance) VALUES ('عميل', '', '', '3100', '', '', '', "
                   "'', '', '', '', ?)",
                   {balance})
            .lastInsertId()
            .toLongLong();
    }
    static double customerBalance(qint64 id) {
        return scalar("SELECT balance FROM customers WHERE id = ?", {id}).toDouble();
    }
    // Stock rows carry the Arabic unit name alone, so pass "علبة" and not "box". unitQuantity
    // accepts either name.
    static double stockOf(qint64 item, const QString& unit) {
        return scalar("SELECT quantity FROM stock WHERE items_id = ? AND unit_name = ?", {item, unit}).toDouble();
    }
    static qint64 unitQuantity(qint64 item, const QString& unit) {
        return scalar("SELECT quantity FROM items_units WHERE items_id = ? AND (unit_name_ar = ? OR unit_name_en = ?)",
                      {item, unit, unit})
            .toLongLong();
    }
    // SQL cannot bind a table name as a parameter, so it is put into the text.
    static qint64 count(const char* table) {
        // Table names come from the tests' own literals.
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toLongLong();
    }

    // The line total is quantity times price plus the addons, which are not multiplied by the
    // line's quantity: 2 boxes at 10 with an addon of 2 at 1 come to 22.
    static QVariantMap line(qint64 item, const QString& name, double quantity, double price, const QString& unit,
                            const QVariantList& addons = {}) {
        double addonsTotal = 0;
        for (const QVariant& a : addons)
            addonsTotal += a.toMap().value("addons_price").toDouble() * a.toMap().value("addons_quantity").toDouble();
        QVariantMap m{{"product_id", QString::number(item)}, {"product_name", name}, {"quantity", quantity},
                      {"unit_price", price}, {"total_price", quantity * price + addonsTotal}, {"unit", unit}};
        // A line without addons lacks both keys altogether. On the line addons_price is the sum
        // over its addons, while inside an addon it is the price of one.
        if (!addons.isEmpty()) {
            m.insert("addons", addons);
            m.insert("addons_price", addonsTotal);
        }
        return m;
    }
    static QVariantMap addon(const QString& name, double price, double quantity) {
        return {{"addons_name", name}, {"addons_price", price}, {"addons_quantity", quantity}};
    }

    // A sale of the lines at no tax or discount; the totals are the lines' sum.
    QVariantMap sell(const QVariantList& lines, const QString& method = "cash", const QVariant& customer = {},
                     const QString& subType = "cash_payment", double exchange = 0, const QString& returnId = {}) {
        // The sum is taken from the lines' own total_price, so addons are already in it. The
        // exchange amount does not lower these totals; it travels beside them in the sale.
        double sum = 0;
        for (const QVariant& l : lines) sum += l.toMap().value("total_price").toDouble();
        SaleToStore sale = saleOf(lines, {sum, 0, 0, 0, 0, sum}, method, subType, customer);
        sale.exchangeAmount = exchange;
        sale.exchangeInvoiceId = returnId;
        // The reply comes back unchecked, so tests of refused sales can read its status and
        // message.
        return saleStoreReply(store.saveSale(sale));
    }
    // For sales that are only a test's preparation. The check is EXPECT because ASSERT cannot be
    // used in a function that returns a value, so after a failure the test runs on with whatever
    // id the reply held.
    qint64 sellOk(const QVariantList& lines, const QString& method = "cash", const QVariant& customer = {}) {
        const QVariantMap r = sell(lines, method, customer);
        EXPECT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
        return r.value("invoice_id").toLongLong();
    }
    static qint64 firstLineOf(qint64 invoice) {
        return scalar("SELECT MIN(id) FROM sales_invoice_details WHERE invoice_id = ?", {invoice}).toLongLong();
    }
    // Moves the invoice's creation minutes (and 30 seconds) into the past.
    static void ageInvoice(qint64 invoice, int minutes) {
        // The extra 30 seconds keep the age clear of the exact minute: 10 minutes gives 630
        // seconds, so the moment of the check does not decide a limit set at 10 minutes. Widening
        // to qint64 first keeps the product from overflowing an int.
        const QDateTime at = AppClock::now().addSecs(-qint64(minutes) * 60 - 30);
        run("UPDATE sales_invoices SET created_at = ? WHERE id = ?", {at.toString(Qt::ISODateWithMs), invoice});
    }
    static StoreSnapshot storeSnapshot() {
        // The values must stand in the order of the struct's fields, as they are matched by
        // position. TOTAL gives 0.0 on an empty table where SUM gives NULL. These are sums over
        // whole tables, so a quantity moved from one row to another does not show.
        return {count("sales_invoices"),
                count("sales_invoice_details"),
                count("sales_invoice_addons"),
                count("stock_adjustments"),
                scalar("SELECT TOTAL(quantity) FROM stock").toDouble(),
                scalar("SELECT TOTAL(quantity) FROM items_units").toDouble(),
                scalar("SELECT TOTAL(balance) FROM customers").toDouble(),
                scalar("SELECT TOTAL(is_exchange_processed) FROM returns_sales_invoices").toDouble()};
    }

    LocalSalesInvoiceData store;
    qint64 category = 0;
    qint64 tea = 0;
    qint64 cup = 0;
};
