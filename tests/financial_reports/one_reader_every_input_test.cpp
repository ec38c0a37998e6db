/*
 * Stores one sale, its return and one purchase at a given time, and checks that the sales,
 * purchases and returns reports show the day or hour that DocumentTime reads from it. The stored
 * forms run one after another over emptied tables, so the first row of a list belongs to the form
 * being tested.
 */
#include "data/domain/document_time/document_time.h"
#include "financial_reports_fixture.h"
#include "support/test_zone.h"

#include <functional>

namespace {

// A document's day (and hour) has one reader, DocumentTime: every report
// that groups or shows the day of a stored time reads it so, a time stamped
// with a zone near midnight too.
class OneReaderEveryInput : public FinancialReportsTest {};

TEST_F(OneReaderEveryInput, EveryReportDatesADocumentOnTheShopsDay) {
    const TestZone riyadh("Asia/Riyadh");
    // The last two have no zone and must come back unchanged, as hours 14 and 23 of 1 March.
    const char* const stored[] = {
        "2025-03-01T01:00:00+03:00",  // SQLite's DATE() gives 28 February
        "2025-02-28T22:30:00Z",       // 1 March, 01:30, in the shop
        "2025-03-01T23:30:00-05:00",  // 2 March, 07:30
        "2025-03-01 14:05:09",
        "2025-03-01T23:59:59.500",
    };
    using Read = std::function<QString()>;
    const auto opt = [](const char* d) { return std::optional<QString>(QString::fromLatin1(d)); };
    // A missing list or row gives an empty string instead of an error, so the comparison fails.
    const auto first = [](const QVariantMap& m, const char* list, const char* key) {
        return m.value(QString::fromLatin1(list)).toList().value(0).toMap().value(QString::fromLatin1(key)).toString();
    };
    // The flag tells whether a reader is compared as an hour or as a day. The ranges run from 1
    // February to 31 March, wide enough that no stored time is near their ends.
    const struct {
        const char* reader;
        bool hour;
        Read read;
    } readers[] = {
        {"sales report, its days", false,
         [&] { return first(reports().getSalesReport(opt("2025-02-01"), opt("2025-03-31")), "daily_sales", "sale_date"); }},
        {"sales report, its hours", true,
         [&] { return first(reports().getSalesReport(opt("2025-02-01"), opt("2025-03-31")), "hourly_sales", "hour"); }},
        {"purchases report, its days", false,
         [&] {
             return first(reports().getPurchasesReport(opt("2025-02-01"), opt("2025-03-31")), "daily_purchases",
                          "purchase_date");
         }},
        {"purchases report, its hours", true,
         [&] { return first(reports().getPurchasesReport(opt("2025-02-01"), opt("2025-03-31")), "hourly_purchases", "hour"); }},
        {"returns report, a return's date", false,
         [&] {
             return first(dataOf(reports().getReturnsReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-03-31"))),
                          "sales_returns", "return_date");
         }},
        {"returns report, returns by date", false,
         [&] {
             return first(dataOf(reports().getReturnsReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-03-31"))),
                          "returns_by_date", "return_date");
         }},
    };
    for (const char* at : stored) {
        // Returns are deleted before the sales they refer to.
        run(QStringLiteral("DELETE FROM returns_sales_invoices"));
        run(QStringLiteral("DELETE FROM sales_invoices"));
        run(QStringLiteral("DELETE FROM purchases_invoices"));
        // The sale is made first, as its id is an argument of the return.
        salesReturn(QString::fromLatin1(at), sale({QString::fromLatin1(at), 115, 15}), 115);
        purchase(QString::fromLatin1(at), 200);
        const QDateTime shop = DocumentTime::read(QString::fromLatin1(at));
        // An invalid time would turn into an empty string, the same as a missing row, and the two
        // would wrongly agree.
        ASSERT_TRUE(shop.isValid()) << at;
        for (const auto& r : readers) {
            SCOPED_TRACE(testing::Message() << at << ", " << r.reader);
            // Hours are compared as two-digit text, so 01:30 must be reported as "01".
            EXPECT_EQ(r.read(), r.hour ? shop.toString(QStringLiteral("HH")) : shop.date().toString(Qt::ISODate));
        }
    }
}

}  // namespace
