#include "data/data_source/local/parties/local_customers_data.h"
#include "data/data_source/local/parties/local_supplier_data.h"
#include "parties_fixture.h"

namespace {

class LocalPartyDataTest : public PartiesTest {};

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
    EXPECT_EQ(scalar(QStringLiteral("SELECT typeof(credit_limit) || typeof(opening_balance) FROM customers WHERE id = ?"), {id})
                  .toString(),
              QStringLiteral("realreal"));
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
    customerPayment(c, 50, over);
    customerPayment(c, 500);  // on account: no invoice is reduced
    const QVariantList rows = LocalCustomersData().getUnpaidInvoices(QString::number(c));
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap r = rows.first().toMap();
    EXPECT_EQ(r.value(QStringLiteral("id")).toLongLong(), open);
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("paid")).toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("remaining")).toDouble(), 70.0);
    EXPECT_TRUE(LocalCustomersData().getUnpaidInvoices(QString::number(customer(QStringLiteral("none")))).isEmpty());
}

}  // namespace
