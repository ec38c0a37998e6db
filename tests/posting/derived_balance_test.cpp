/*
 * Checks balances that are worked out from documents: small helpers insert customers, suppliers,
 * invoices, returns, payments and write-offs straight into the tables, and DerivedBalanceHelper
 * then reads them back over the fixture's db(). The opening balance and deferred invoices raise a
 * balance, payments, customer write-offs and returns on deferred invoices lower it, and cash
 * documents leave it alone. The last test bypasses the database and feeds rows directly to the
 * step that puts the derived value in place.
 */
#include "posting_fixture.h"

#include "data/domain/posting/derived_balance_helper.h"

class DerivedBalanceTest : public PostingTest {
protected:
    // storedBalance fills the balance column, which the derived figure has to override, so tests
    // pass values there that no document supports. The returned row id links the later documents
    // to this customer.
    static qint64 customer(const QString& name, double opening, double storedBalance = 0) {
        return run("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, district, "
                   "city, postal_code, additional_number, email, balance, opening_balance) "
                   "VALUES (?, '', '', '', '', '', '', '', '', '', '', ?, ?)",
                   {name, storedBalance, opening})
            .lastInsertId()
            .toLongLong();
    }
    static qint64 supplier(const QString& name, double opening) {
        return run("INSERT INTO supplier (name, address, phone, tax_number, email, opening_balance) "
                   "VALUES (?, '', '', '', '', ?)",
                   {name, opening})
            .lastInsertId()
            .toLongLong();
    }
    // The customer id is bound as text here, while payment() and writeOff() bind it as a number;
    // the balance query has to match the same customer through both.
    static qint64 sale(qint64 customerId, const QString& method, double finalAmount) {
        return run("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, final_amount, "
                   "selected_payment_method, selected_network_or_cash_payment) VALUES (?, 0, 0, 0, ?, ?, 'cash_payment')",
                   {QString::number(customerId), finalAmount, method})
            .lastInsertId()
            .toLongLong();
    }
    // A return row carries just the invoice id, so both its customer and whether it counts at all
    // depend on the original invoice.
    static void saleReturn(qint64 invoiceId, double amount) {
        run("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, tax_return_percent, "
            "final_return_amount) VALUES (?, ?, 0, ?)",
            {invoiceId, amount, amount});
    }
    static void payment(qint64 customerId, double amount) {
        run("INSERT INTO customers_payments (customer_id, reference_id, paid_amount) VALUES (?, 0, ?)", {customerId, amount});
    }
    static void writeOff(qint64 customerId, double amount) {
        run("INSERT INTO customer_write_offs (customer_id, amount, write_off_date) VALUES (?, ?, '2024-01-01')",
            {customerId, amount});
    }
};

// Ahmad ends at 100 opening + 300 deferred - 50 paid - 20 written off - 30 returned = 300. The
// stored 999 and the cash sale of 700 with its return of 70 must leave no trace in that figure.
TEST_F(DerivedBalanceTest, CustomerBalanceComesFromTheDocumentsNotTheStoredColumn) {
    const qint64 ahmad = customer("أحمد", 100, 999);
    const qint64 credit = sale(ahmad, "deferred", 300);
    payment(ahmad, 50);
    writeOff(ahmad, 20);
    saleReturn(credit, 30);
    // Cash invoices and their returns never enter the balance.
    saleReturn(sale(ahmad, "cash", 700), 70);

    const qint64 other = customer("سالم", 0, 55);
    // A return against Ahmad's credit invoice counts for Ahmad, not for Salem.
    saleReturn(credit, 0);
    // A customer with no documents must still be listed, with balance 0, rather than drop out of
    // the result.
    const qint64 sameRowOrder = customer("بلا مستندات", 0);

    const QList<QVariantMap> all = DerivedBalanceHelper::customersWithBalance(db());
    ASSERT_EQ(all.size(), 3);
    // Rows are expected in the order the customers were inserted.
    EXPECT_EQ(all[0].value("id").toLongLong(), ahmad);
    EXPECT_EQ(all[1].value("id").toLongLong(), other);
    EXPECT_EQ(all[2].value("id").toLongLong(), sameRowOrder);
    EXPECT_DOUBLE_EQ(all[0].value("balance").toDouble(), 300);
    EXPECT_DOUBLE_EQ(all[1].value("balance").toDouble(), 0);
    EXPECT_DOUBLE_EQ(all[2].value("balance").toDouble(), 0);
    EXPECT_FALSE(all[0].contains("derived_balance"));
    EXPECT_EQ(all[0].value("name").toString(), QStringLiteral("أحمد"));  // every column of the row

    EXPECT_DOUBLE_EQ(DerivedBalanceHelper::customerBalance(db(), ahmad), 300);
    // An unknown id gives 0 from the single-balance call, but an empty list from
    // customersWithBalance().
    EXPECT_DOUBLE_EQ(DerivedBalanceHelper::customerBalance(db(), 424242), 0);
    const QList<QVariantMap> one = DerivedBalanceHelper::customersWithBalance(db(), other);
    ASSERT_EQ(one.size(), 1);
    EXPECT_DOUBLE_EQ(one[0].value("balance").toDouble(), 0);
    EXPECT_TRUE(DerivedBalanceHelper::customersWithBalance(db(), 424242).isEmpty());
}

// The first supplier nets 500 deferred - 500 paid = 0 and stays in the list. The second reaches 40
// opening + 200 deferred - 25 returned = 215, with the cash purchase of 900 left out.
TEST_F(DerivedBalanceTest, SupplierBalanceNetsCreditPurchasesPaymentsAndReturns) {
    const qint64 paid = supplier("مورد مسدد", 0);
    const qint64 owed = supplier("مورد دائن", 40);
    const auto purchase = [](qint64 supplierId, const QString& method, double amount) {
        return run("INSERT INTO purchases_invoices (supplier_id, total_amount, tax_amount, discount_amount, final_amount, "
                   "selected_payment_method) VALUES (?, 0, 0, 0, ?, ?)",
                   {QString::number(supplierId), amount, method})
            .lastInsertId()
            .toLongLong();
    };
    purchase(paid, "deferred", 500);
    run("INSERT INTO supplier_payments (supplier_id, reference_id, paid_amount) VALUES (?, 0, 500)", {paid});
    const qint64 onCredit = purchase(owed, "deferred", 200);
    purchase(owed, "cash", 900);
    run("INSERT INTO returns_purchases_invoices (original_invoice_id, total_return_amount, tax_return_percent, "
        "final_return_amount) VALUES (?, 25, 0, 25)",
        {onCredit});

    const QList<QVariantMap> rows = DerivedBalanceHelper::suppliersWithBalance(db());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_DOUBLE_EQ(rows[0].value("balance").toDouble(), 0);
    EXPECT_DOUBLE_EQ(rows[1].value("balance").toDouble(), 215);
}

TEST(DerivedBalanceRemapTest, BalanceTakesTheDerivedValue) {
    // The derived 4.5 replaces the stored 9 and its helper key disappears. A row without a derived
    // value gets 0.0, not its stored 9.
    const QList<QVariantMap> out = DerivedBalanceHelper::_remap(
        {{{"id", 1}, {"balance", 9}, {"derived_balance", 4.5}}, {{"id", 2}, {"balance", 9}}});
    EXPECT_EQ(out[0], (QVariantMap{{"id", 1}, {"balance", 4.5}}));
    EXPECT_EQ(out[1], (QVariantMap{{"id", 2}, {"balance", 0.0}}));
}
