/*
 * Gives the return tests invoices, suppliers, a linked cash box and ready return requests on top
 * of the sales store's database. Invoices are inserted directly as rows, so they move no balance,
 * stock or cash and post no entry; a test that compares balances has to set a matching one itself.
 * Both kinds of invoice go through one private writer, which also leaves the new line ids in
 * lineIds. Other helpers make inserts fail on demand and sum up what a return writes.
 */
#pragma once

#include "core/services/sqlite/local_clock.h"
#include "sales_store/sales_store_fixture.h"

#include "data/data_source/local/returns/local_returns_store.h"
#include "data/model/returns/return_invoice_item_model.h"

#include <QVariantList>
#include <QVariantMap>

// One line of a test invoice and how the invoice is written.
struct ReturnsInvoiceLine {
    // The catalogue id; the writer stores it as text in product_id.
    qint64 item;
    QString name;
    double quantity;
    double price;
    QString unit;
};
struct ReturnsInvoiceOptions {
    QString method = QStringLiteral("cash");
    QVariant party{};  // customer (sales) or supplier (purchases) id
    // Rate and amount are stored as given and neither is worked out from the other. A rate of 15
    // with an amount of 0 makes an invoice that was not taxed.
    double taxPercent = 0;
    double taxAmount = 0;
    // Stored as a flag only; it does not change how the writer adds up the final amount.
    bool inclusive = false;
    bool journalPosted = true;  // sales only
};


// The real file with the sales store's catalogue ("Tea" in "علبة" and
// "كرتون", "Cup" in "حبة", each with stock), plus invoices written as the
// stores leave them, a supplier, and a default cash box linked to its own
// account when a test asks for one.
class ReturnsTest : public SalesStoreTest {
protected:
    using InvoiceLine = ReturnsInvoiceLine;
    using InvoiceOptions = ReturnsInvoiceOptions;

    // Writes the invoice and its lines; lineIds gets the lines' ids in order.
    qint64 saleInvoice(const QList<InvoiceLine>& lines, const InvoiceOptions& o = {}) {
        return invoice("sales", lines, o);
    }
    qint64 purchaseInvoice(const QList<InvoiceLine>& lines, const InvoiceOptions& o = {}) {
        return invoice("purchases", lines, o);
    }
    // The balance is written as it is, with no document behind it. It agrees with the derived
    // balance only if the test also writes an invoice for that amount.
    static qint64 addSupplier(double balance) {
        return run("INSERT INTO supplier (name, address, phone, tax_number, email, balance) VALUES ('مورد', '', '', "
                   "'', '', ?)",
                   {balance})
            .lastInsertId()
            .toLongLong();
    }
    static double supplierBalance(qint64 id) {
        return scalar("SELECT balance FROM supplier WHERE id = ?", {id}).toDouble();
    }
    // A default active cash box with its own account; its id.
    qint64 linkedBox(double balance) {
        // Kept in the fixture so that a test can look at the box's own account later.
        boxAccount = addAccount("1119");
        return addTreasury(boxAccount, balance, true, true);
    }
    // One picked line as the entry page hands it over.
    static QVariantMap item(qint64 lineId, const QString& name, double quantity, double price) {
        ReturnInvoiceItemModel m;
        // Both ids take the invoice line's id, so the line to return is found by it and not by the
        // catalogue item.
        m.originalItemId = m.productId = lineId;
        m.productName = name;
        m.quantity = quantity;
        m.unitPrice = price;
        return m.toJson();
    }
    // The total is summed from the items, while the final amount is the caller's and is not
    // checked against it: one item at 40 with a final of 43 gives \"40\" and \"43.00\". Amounts
    // travel as text.
    static ReturnRequest request(qint64 invoiceId, const QVariantList& items, double finalAmount,
                                 const QString& refund = QStringLiteral("نقدي")) {
        double total = 0;
        for (const QVariant& i : items) total += i.toMap().value("return_amount").toDouble();
        ReturnRequest r;
        r.finalAmount = QString::number(finalAmount, 'f', 2);
        r.notes = "";
        r.invoiceNumber = QString::number(invoiceId);
        r.refundMethod = refund;
        r.items = items;
        r.returnReason = QStringLiteral("منتج معيب");
        r.taxPercent = "0.00";
        r.totalAmount = QString::number(total);
        r.userId = "7";
        return r;
    }
    // Makes every later insert into the table fail with a text that tests can look for. The
    // trigger is temporary, so it belongs to this connection and is gone when that closes. The
    // table name is put into the text, as SQL can't bind it.
    static void refuseInserts(const QString& table) {
        run(QStringLiteral("CREATE TEMP TRIGGER refuse_%1 BEFORE INSERT ON main.%1 BEGIN SELECT RAISE(ABORT, "
                           "'refused by test'); END")
                .arg(table));
    }
    // Everything a return writes, as one comparable text.
    static QString returnsState() {
        return QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8/%9/%10/%11")
            .arg(count("returns_sales_invoices"))
            .arg(count("returns_sales_invoice_details"))
            .arg(count("returns_purchases_invoices"))
            .arg(count("returns_purchases_invoice_details"))
            .arg(count("stock_adjustments"))
            .arg(scalar("SELECT TOTAL(quantity) FROM stock").toDouble())
            .arg(scalar("SELECT TOTAL(quantity) FROM items_units").toDouble())
            .arg(scalar("SELECT TOTAL(balance) FROM customers").toDouble() +
                 scalar("SELECT TOTAL(balance) FROM supplier").toDouble())
            .arg(count("journal_entries"))
            .arg(count("treasury_transactions"))
            .arg(scalar("SELECT TOTAL(has_returns) FROM sales_invoices").toDouble() +
                 scalar("SELECT TOTAL(has_returns) FROM purchases_invoices").toDouble());
    }
    // Picks the entry with the highest id of that kind, so it has to be read before another return
    // of the same kind is posted. With no such entry MAX is null and reads as 0.
    static QList<PostedLine> returnEntryLines(const QString& kind) {
        return linesOf(scalar("SELECT MAX(id) FROM journal_entries WHERE reference_type = ?", {kind}).toLongLong());
    }

    // Replaced whenever another invoice is written; copy the ids first if a test needs those of
    // two invoices.
    QList<qint64> lineIds;
    qint64 boxAccount = 0;

private:
    // The total is the sum of quantity x price, the discount is 0 and the final amount is total
    // plus tax: 4 x 25 with a tax of 15 is stored as 100 and 115. A test that needs a discount
    // updates the row afterwards. The sides differ in their columns: only sales have
    // journal_posted and the network-or-cash choice.
    qint64 invoice(const char* side, const QList<InvoiceLine>& lines, const InvoiceOptions& o) {
        const bool sales = QLatin1String(side) == QLatin1String("sales");
        double total = 0;
        for (const InvoiceLine& l : lines) total += l.quantity * l.price;
        const qint64 id =
            sales ? run("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, "
                        "final_amount, selected_payment_method, selected_network_or_cash_payment, tax_percent, "
                        "tax_inclusive, journal_posted, created_at) VALUES (?, ?, ?, 0, ?, ?, 'cash_payment', ?, ?, ?, ?)",
                        {o.party, total, o.taxAmount, total + o.taxAmount, o.method, o.taxPercent, o.inclusive ? 1 : 0,
                         o.journalPosted ? 1 : 0, LocalClock::nowText()})
                        .lastInsertId()
                        .toLongLong()
                  : run("INSERT INTO purchases_invoices (supplier_id, total_amount, tax_amount, discount_amount, "
                        "final_amount, selected_payment_method, tax_percent, tax_inclusive, created_at) VALUES (?, ?, ?, 0, "
                        "?, ?, ?, ?, ?)",
                        {o.party, total, o.taxAmount, total + o.taxAmount, o.method, o.taxPercent, o.inclusive ? 1 : 0,
                         LocalClock::nowText()})
                        .lastInsertId()
                        .toLongLong();
        // Cleared here so that the list matches the lines of this invoice, in the order they were
        // given.
        lineIds.clear();
        for (const InvoiceLine& l : lines)
            lineIds.append(run(QStringLiteral("INSERT INTO %1 (invoice_id, product_id, product_name, quantity, "
                                              "unit_price, total_price, unit) VALUES (?, ?, ?, ?, ?, ?, ?)")
                                   .arg(sales ? "sales_invoice_details" : "purchases_invoice_details"),
                               {id, QString::number(l.item), l.name, l.quantity, l.price, l.quantity * l.price, l.unit})
                               .lastInsertId()
                               .toLongLong());
        return id;
    }
};
