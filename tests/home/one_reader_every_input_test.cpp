/*
 * Stores one sale and one purchase under the same time text, reads the day of that text through
 * DocumentTime, and checks that LocalHomeData books both amounts on that day and in that month.
 * The expected day comes from the reader itself, so the test proves that the two agree for each
 * way of writing a time.
 */
#include "home_fixture.h"

#include "data/data_source/local/home/local_home_data.h"
#include "data/domain/document_time/document_time.h"
#include "support/test_zone.h"

namespace {

// The dashboard's figures of a day and a month take a document's day from
// its one reader (DocumentTime), a time stamped with a zone near midnight too.
using OneReaderEveryInput = HomeTest;

TEST_F(OneReaderEveryInput, TheDashboardCountsADocumentOnTheShopsDay) {
    // The zone has to be set before a time is read. Riyadh is three hours ahead of UTC, so 22:30Z
    // on 28 February is 01:30 on 1 March there, and 23:30-05:00 on 1 March is 07:30 on 2 March.
    const TestZone riyadh("Asia/Riyadh");
    const char* const stored[] = {
        "2025-03-01T01:00:00+03:00", "2025-02-28T22:30:00Z", "2025-03-01T23:30:00-05:00",
        "2025-03-01 14:05:09",       "2025-03-31T23:59:59.500",
    };
    for (const char* at : stored) {
        SCOPED_TRACE(at);
        // Rows left from the previous time would add to the sums: the month's purchases would read
        // 400 instead of 200.
        exec(QStringLiteral("DELETE FROM sales_invoices"));
        exec(QStringLiteral("DELETE FROM purchases_invoices"));
        exec(QStringLiteral("INSERT INTO sales_invoices (total_amount, tax_amount, discount_amount, final_amount, "
                            "selected_payment_method, selected_network_or_cash_payment, created_at) "
                            "VALUES (100, 0, 0, 100, 'cash', 'cash_payment', ?)"),
             {QString::fromLatin1(at)});
        exec(QStringLiteral("INSERT INTO purchases_invoices (total_amount, tax_amount, discount_amount, final_amount, "
                            "selected_payment_method, created_at) VALUES (200, 0, 0, 200, 'cash', ?)"),
             {QString::fromLatin1(at)});
        const QDate day = DocumentTime::read(QString::fromLatin1(at)).date();
        // The month checks below are written for March, so a day read as 28 February stops the
        // test here.
        ASSERT_EQ(day.month(), 3);
        const LocalHomeData home;
        EXPECT_EQ(home.todaySales(day), 100.0) << "today's sales on its day";
        EXPECT_EQ(home.todaySales(day.addDays(-1)), 0.0) << "nor the day before";
        EXPECT_EQ(home.todaySales(day.addDays(1)), 0.0) << "nor the day after";
        EXPECT_EQ(home.monthPurchases(QDate(2025, 3, 31)), 200.0) << "the month's purchases";
        EXPECT_EQ(home.monthPurchases(QDate(2025, 4, 1)), 0.0) << "not the next month's";
    }
}

}  // namespace
