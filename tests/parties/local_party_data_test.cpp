/*
 * Checks the local customer and supplier data classes against a real database: the balance they
 * derive, how amounts are stored, and which invoices they offer as unpaid. The fixture's helpers
 * write parties, invoices and payments, and the data classes read them back, so the expected
 * figures follow from the rows alone. Cash invoices must stay out of both balance and unpaid list,
 * and customers and suppliers are held to the same arithmetic.
 */
#include "data/data_source/local/parties/local_customers_data.h"
#include "data/data_source/local/parties/local_supplier_data.h"
#include "parties_fixture.h"

namespace {

class LocalPartyDataTest : public PartiesTest {};

// An id that is not in the list gives an empty map, whose balance would read as 0. The check on
// the number of rows therefore has to come before an expected balance of 0.
QVariantMap rowOf(const QVariantList& rows, qint64 id) {
    for (const QVariant& r : rows)
        if (r.toMap().value(QStringLiteral("id")).toLongLong() == id) return r.toMap();
    return {};
}

TEST_F(LocalPartyDataTest, ListShowsTheDerivedBalanceNotTheStoredColumn) {
    const qint64 a = customer(QStringLiteral("A"), 100);
    const qint64 inv = salesInvoice(a, 300);
    salesInvoice(a, 999, QStringLiteral("cash"));
    customerPayment(a, 50, inv);
    // Puts a wrong figure into the stored column. The list must still show 100 opening + 300
    // credit sale - 50 paid = 350, with the 999 cash sale left out.
    run(QStringLiteral("UPDATE customers SET balance = 12345 WHERE id = ?"), {a});
    const qint64 b = customer(QStringLiteral("B"));
    const QVariantList rows = LocalCustomersData().getData();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_DOUBLE_EQ(rowOf(rows, a).value(QStringLiteral("balance")).toDouble(), 350.0);
    EXPECT_DOUBLE_EQ(rowOf(rows, b).value(QStringLiteral("balance")).toDouble(), 0.0);

    const qint64 s = supplier(QStringLiteral("S"), 0);
    purchaseInvoice(s, 500);
    EXPECT_DOUBLE_EQ(rowOf(LocalSupplierData().getData(), s).value(QStringLiteral("balance")).toDouble(), 500.0);
}

TEST_F(LocalPartyDataTest, BlankAmountsAreStoredAsZeroAndEditOfAMissingRowChangesNothing) {
    LocalCustomersData data;
    const qint64 id = data.addData({{"name", "N"}, {"address", ""}, {"phone", ""}, {"tax_number", ""}, {"email", ""},
                                    {"building_number", ""}, {"street_name", ""}, {"district", ""}, {"city", ""},
                                    {"postal_code", ""}, {"additional_number", ""}, {"credit_limit", 0},
                                    {"opening_balance", 0}});
    ASSERT_GT(id, 0);
    // typeof() gives SQLite's storage class of the value itself. Both amounts go in as the integer
    // 0 and have to be stored as real, not as integer, text or null.
    EXPECT_EQ(scalar(QStringLiteral("SELECT typeof(credit_limit) || typeof(opening_balance) FROM customers WHERE id = ?"), {id})
                  .toString(),
              QStringLiteral("realreal"));
    // The result is the number of rows changed, so an unknown id gives 0 and must not create a
    // row.
    EXPECT_EQ(data.editData({{"id", id + 100}, {"name", "X"}}), 0);
    EXPECT_EQ(data.editData({{"id", id}, {"name", "Y"}}), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM customers WHERE id = ?"), {id}).toString(), QStringLiteral("Y"));
}

TEST_F(LocalPartyDataTest, UnpaidInvoicesCountOnlyPaymentsThatNameTheInvoice) {
    const qint64 c = customer(QStringLiteral("C"));
    const qint64 open = salesInvoice(c, 100);
    const qint64 paid = salesInvoice(c, 80);
    const qint64 over = salesInvoice(c, 40);
    salesInvoice(c, 70, QStringLiteral("cash"));
    customerPayment(c, 30, open);
    customerPayment(c, 80, paid);
    // Paid beyond its total: 40 - 50 leaves -10, and the invoice must drop out of the list instead
    // of showing a negative remainder.
    customerPayment(c, 50, over);
    customerPayment(c, 500);  // on account: no invoice is reduced
    const QVariantList rows = LocalCustomersData().getUnpaidInvoices(QString::number(c));
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap r = rows.first().toMap();
    EXPECT_EQ(r.value(QStringLiteral("id")).toLongLong(), open);
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("paid")).toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("remaining")).toDouble(), 70.0);
    // A customer without invoices gives an empty list.
    EXPECT_TRUE(LocalCustomersData().getUnpaidInvoices(QString::number(customer(QStringLiteral("none")))).isEmpty());
}

TEST_F(LocalPartyDataTest, UnpaidInvoicesCountReturnsAndReadInCents) {
    // A credit sale of 70.15 with a return of 13.80: 56.35 is due, not
    // 70.15 and not 56.350000000000001; a payment lowers it further, and a
    // wholly returned or settled invoice is no longer offered.
    const qint64 c = customer(QStringLiteral("C"));
    const qint64 sale = salesInvoice(c, 70.15);
    const qint64 gone = salesInvoice(c, 30);
    const qint64 settled = salesInvoice(c, 10.1);
    // Static so that the number keeps rising from one inserted return to the next, across both
    // return tables, and also when the test is repeated in one process.
    static int serial = 0;
    // Takes the table name because sales and purchase returns share these columns. Final and total
    // amount are equal and the tax percentage is 0, so the amount passed is exactly what the
    // invoice is reduced by.
    const auto saleReturn = [](const QString& table, qint64 invoice, double amount) {
        insertRow(table, {{QStringLiteral("original_invoice_id"), invoice}, {QStringLiteral("final_return_amount"), amount},
                          {QStringLiteral("total_return_amount"), amount}, {QStringLiteral("tax_return_percent"), 0}},
                  ++serial);
    };
    saleReturn(QStringLiteral("returns_sales_invoices"), sale, 13.80);
    saleReturn(QStringLiteral("returns_sales_invoices"), gone, 30);
    saleReturn(QStringLiteral("returns_sales_invoices"), settled, 5.05);
    // Neither half settles this invoice alone: 10.10 - 5.05 returned - 5.05 paid = 0, so return
    // and payment must both be subtracted.
    customerPayment(c, 5.05, settled);
    QVariantList rows = LocalCustomersData().getUnpaidInvoices(QString::number(c));
    ASSERT_EQ(rows.size(), 1);
    QVariantMap r = rows.first().toMap();
    EXPECT_EQ(r.value(QStringLiteral("id")).toLongLong(), sale);
    // Compared as text because EXPECT_DOUBLE_EQ accepts values a few rounding steps apart and
    // would let a stray last digit through.
    EXPECT_EQ(r.value(QStringLiteral("remaining")).toString(), QStringLiteral("56.35"));
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("returned")).toDouble(), 13.80);
    customerPayment(c, 20, sale);
    rows = LocalCustomersData().getUnpaidInvoices(QString::number(c));
    ASSERT_EQ(rows.size(), 1);
    // 70.15 - 13.80 - 20 = 36.35.
    EXPECT_EQ(rows.first().toMap().value(QStringLiteral("remaining")).toString(), QStringLiteral("36.35"));

    // The same for a supplier's purchase invoices and their returns.
    const qint64 s = supplier(QStringLiteral("S"), 0);
    const qint64 bought = purchaseInvoice(s, 120.45);
    saleReturn(QStringLiteral("returns_purchases_invoices"), bought, 20.3);
    rows = LocalSupplierData().getUnpaidInvoices(QString::number(s));
    ASSERT_EQ(rows.size(), 1);
    // 120.45 - 20.30 = 100.15, again compared as text.
    EXPECT_EQ(rows.first().toMap().value(QStringLiteral("remaining")).toString(), QStringLiteral("100.15"));
}

}  // namespace
