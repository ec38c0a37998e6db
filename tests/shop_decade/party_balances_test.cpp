/*
 * Fills five tables with rows computed from a running number, so each run gets the same data, then
 * checks the list from customersWithBalance row by row against customerBalance on the same
 * connection.
 */
#include "shop_decade_fixture.h"

#include "data/domain/posting/derived_balance_helper.h"

// The customers list's balances, summed once per document table, equal the
// balance derived for each customer on its own, to the last bit: credit and
// cash invoices, payments, write-offs and returns (of credit invoices, and
// refunded to the account), amounts in halalas and whole riyals.
TEST_F(ShopDecade, TheCustomersListsBalancesEqualEachCustomersDerivedBalance) {
    // Shares no factor with the multipliers 7919, 104729 and 31, so the documents reach every
    // customer. With 310, the write-offs would land on just 10 of them.
    constexpr int kCustomers = 300;
    const QString upTo = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    // The stored balance is 999 throughout, so passing that column on would not match a derived
    // sum. Invoices hold the customer number as text, payments and write-offs as an integer.
    // Return 1 goes to invoice 14, a cash one, as customer credit; return 4 goes to invoice 53, a
    // deferred one.
    bulk({upTo.arg(kCustomers) +
              QStringLiteral("INSERT INTO customers (id, name, address, phone, tax_number, building_number, street_name, "
                             "district, city, postal_code, additional_number, email, balance, opening_balance) "
                             "SELECT i, 'عميل ' || i, '', '', '', '', '', '', '', '', '', '', 999, "
                             "CASE WHEN i % 5 = 0 THEN 0 WHEN i % 2 THEN i * 0.37 ELSE i END FROM n"),
          upTo.arg(20000) +
              QStringLiteral("INSERT INTO sales_invoices (id, customer_id, total_amount, tax_amount, discount_amount, "
                             "final_amount, selected_payment_method, selected_network_or_cash_payment) "
                             "SELECT i, CAST(1 + (i * 7919) % %1 AS TEXT), 0, 0, 0, "
                             "CASE WHEN i % 3 THEN 10.05 + (i % 97) * 0.13 ELSE i % 50 END, "
                             "CASE WHEN i % 2 THEN 'deferred' ELSE 'cash' END, 'cash_payment' FROM n")
                  .arg(kCustomers),
          upTo.arg(8000) + QStringLiteral("INSERT INTO customers_payments (customer_id, reference_id, paid_amount) "
                                          "SELECT 1 + (i * 104729) % %1, 0, 5.01 + (i % 20) * 0.11 FROM n")
                               .arg(kCustomers),
          upTo.arg(2000) + QStringLiteral("INSERT INTO customer_write_offs (customer_id, amount, write_off_date) "
                                          "SELECT 1 + (i * 31) % %1, 1.1 + i % 5, '2024-01-01' FROM n")
                               .arg(kCustomers),
          upTo.arg(6000) +
              QStringLiteral("INSERT INTO returns_sales_invoices (original_invoice_id, total_return_amount, "
                             "tax_return_percent, final_return_amount, refund_method) "
                             "SELECT 1 + (i * 13) % 20000, 3.33, 0, 3.33, "
                             "CASE WHEN i % 4 = 0 THEN 'رصيد عميل' WHEN i % 4 = 1 THEN 'Customer credit' ELSE 'نقدي' END "
                             "FROM n")});
    const QSqlDatabase db = SqliteService::db();
    const QList<QVariantMap> all = DerivedBalanceHelper::customersWithBalance(db);
    // Stops here on a short list, since the loop would pass over an empty one.
    ASSERT_EQ(all.size(), kCustomers);
    int moved = 0;
    for (const QVariantMap& row : all) {
        const qint64 id = row.value(QStringLiteral("id")).toLongLong();
        const double own = DerivedBalanceHelper::customerBalance(db, id);
        // Compared exactly: floating-point sums depend on the order of addition, so regrouping the
        // terms on one side can fail this.
        EXPECT_EQ(row.value(QStringLiteral("balance")).toDouble(), own) << "customer " << id;
        EXPECT_EQ(row.value(QStringLiteral("name")).toString(), QStringLiteral("عميل %1").arg(id));
        if (own != row.value(QStringLiteral("opening_balance")).toDouble()) ++moved;
    }
    // Without this, two sides that both ignored the documents and returned the opening balance
    // would agree.
    EXPECT_GT(moved, kCustomers / 2) << "the documents move most balances";
}
