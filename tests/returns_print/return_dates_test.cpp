// A printed return is dated by the return itself, "yyyy-MM-dd HH:mm" as every
// document is: never by the moment it is printed, on A4 as on the roll.
#include "returns_print_fixture.h"

#include "core/services/my_services.h"
#include "support/test_clock.h"

namespace {

class OneFactOnePlace : public ReturnsPrintTest {};

TEST_F(OneFactOnePlace, TheReturnPaperCarriesTheReturnsOwnTime) {
    struct Case {
        const char* name;
        const char* paperSize;  // "" for A4
    };
    for (const Case c : {Case{"A4", ""}, Case{"roll", "حراري"}}) {
        SCOPED_TRACE(c.name);
        prefs().setString("paper_size", QString::fromUtf8(c.paperSize));
        const qint64 invoice = saleInvoice({{tea, "Tea", 2, 10, "box"}}, {.party = addCustomer(0)});
        const QString id = saveReturn(false, invoice, {item(lineIds[0], "Tea", 1, 10)}, 10);
        setCreatedAt(false, id, "2027-01-01T12:52:37.000");
        TestClock::At printing(QDateTime(QDate(2027, 1, 1), QTime(13, 6)));
        ASSERT_EQ(printStored(false, id), "");
        const QString t = lastText();
        EXPECT_TRUE(t.contains("2027-01-01 12:52")) << t.toStdString();
        EXPECT_FALSE(t.contains("13:6")) << t.toStdString();
        EXPECT_FALSE(t.contains("13:06")) << "the print's moment dates no return\n" << t.toStdString();
    }
}

}  // namespace
