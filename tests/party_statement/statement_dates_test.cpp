// A payment stands on the statement at its voucher's date, in the shop's
// zone: never at SQLite's UTC stamp of the payment row, never at the moment a
// back-dated receipt was typed.
#include "party_statement/statement_fixture.h"

#include "data/domain/local_aging_reports_helper/local_aging_reports_helper.h"
#include "support/test_clock.h"
#include "support/test_zone.h"

namespace {

class OneFactOnePlace : public StatementTest {
protected:
    // Riyadh is three hours ahead of the UTC that SQLite's defaults stamp.
    TestZone zone{"Asia/Riyadh"};
};

TEST_F(OneFactOnePlace, SupplierPaymentStandsAfterTheInvoiceItPays) {
    const qint64 s = supplier("Sup");
    const qint64 invoice = purchaseAt(s, 1000, "2027-12-31T10:00:00.000");
    {
        TestClock::At entered(QDateTime(QDate(2027, 12, 31), QTime(10, 25)));
        payment(s, 400, "2027-12-31T10:25:00.000", false, invoice);
    }
    const QVariantMap st = statement(s, EntityType::supplier);
    EXPECT_EQ(types(st), (QStringList{"payment", "invoice"}));
    EXPECT_EQ(running(st), (QList<double>{600, 1000})) << "the invoice first, then the payment against it";
    EXPECT_EQ(movement(st, 0).value("date").toString(), "2027-12-31 10:25");
}

TEST_F(OneFactOnePlace, BackDatedReceiptIsDatedByItsVoucherOnTheStatementAndTheLinkingList) {
    const qint64 c = customer("Cus");
    salesAt(c, 1000, "2027-12-29T12:00:00.000");
    TestClock::At typed(QDateTime(QDate(2028, 1, 1), QTime(9, 7)));
    const QVariantMap r = LocalReceiptVoucherData().addData(
        {{"voucher_date", "2027-12-30T00:00:00.000"}, {"amount", 300}, {"payment_method", "cash"},
         {"payment_from", "customer"}, {"customer_id", c}, {"payer_name", "c"}, {"under_account", 1},
         {"created_at", "2028-01-01T09:07:00.000"}});
    ASSERT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();

    const QVariantMap year = statement(c, EntityType::customer, "2027-12-01", "2027-12-31");
    ASSERT_EQ(types(year), (QStringList{"payment", "invoice"})) << "the receipt belongs to its voucher's year";
    EXPECT_EQ(movement(year, 0).value("date").toString(), "2027-12-30 09:07");
    EXPECT_EQ(movement(year, 0).value("reference").toString(), "RV-000001");
    EXPECT_DOUBLE_EQ(year.value("final_balance").toDouble(), 700);
    EXPECT_TRUE(movements(statement(c, EntityType::customer, "2028-01-01")).isEmpty());

    const QVariantList unlinked = StatementHelper::getUnlinkedPayments(c, EntityType::customer);
    ASSERT_EQ(unlinked.size(), 1);
    EXPECT_TRUE(unlinked[0].toMap().value("payment_date").toString().startsWith("2027-12-30"));
}

// The aging cuts its payments at the same day the statement dates them: a
// receipt typed on New Year's morning for 30 December is in the year's aging,
// against its invoice and on account alike, and a supplier's payment stamped
// by SQLite in UTC is on the day it was made in the shop.
TEST_F(OneFactOnePlace, TheAgingCountsAPaymentOnTheDayTheStatementDatesIt) {
    const qint64 c = customer("Cus");
    const qint64 sale = salesAt(c, 1000, "2027-12-29T12:00:00.000");
    const qint64 s = supplier("Sup");
    const qint64 bought = purchaseAt(s, 800, "2027-12-30T10:00:00.000");
    {
        TestClock::At typed(QDateTime(QDate(2028, 1, 1), QTime(9, 7)));
        for (const bool onInvoice : {true, false}) {
            const QVariantMap r = LocalReceiptVoucherData().addData(
                {{"voucher_date", "2027-12-30T00:00:00.000"}, {"amount", 100}, {"payment_method", "cash"},
                 {"payment_from", "customer"}, {"customer_id", c}, {"payer_name", "c"},
                 {"invoice_id", onInvoice ? QVariant(sale) : QVariant()}, {"under_account", onInvoice ? 0 : 1},
                 {"created_at", "2028-01-01T09:07:00.000"}});
            ASSERT_EQ(r.value("status").toString(), "success") << r.value("message").toString().toStdString();
        }
    }
    {
        // 00:30 in Riyadh is still the day before in UTC.
        TestClock::At paid(QDateTime(QDate(2027, 12, 31), QTime(0, 30)));
        payment(s, 300, "2027-12-31T00:30:00.000", false, bought);
        payment(s, 50, "2027-12-31T00:30:00.000", true);
    }
    QSqlDatabase db = SqliteService::db();
    struct Case {
        const char* asOf;
        double customers, suppliers;
    };
    for (const Case& k : {Case{"2027-12-29", 1000, 0}, Case{"2027-12-30", 800, 800}, Case{"2027-12-31", 800, 450}}) {
        SCOPED_TRACE(k.asOf);
        const auto total = [](const QVariantMap& aging) {
            return aging.value("totals").toMap().value("grand_total").toDouble();
        };
        EXPECT_NEAR(total(LocalAgingReportsHelper::getCustomersAging(db, QString::fromLatin1(k.asOf))), k.customers, 0.005);
        EXPECT_NEAR(total(LocalAgingReportsHelper::getSuppliersAging(db, QString::fromLatin1(k.asOf))), k.suppliers, 0.005);
    }
}

}  // namespace
