/*
 * Checks how the customer and supplier list controllers load, filter and replace their rows when
 * the server answers in different shapes. Each test scripts a reply, runs onInit or getData, waits
 * for the status or row count, and compares the rows shown or the form fields sent. The signed-in
 * user decides which branch is asked for and whether all branches may be viewed.
 */
#include "data/data_source/remote/parties/online_parties_store.h"
#include "controller/parties/party_list_controller.h"
#include "core/localization/my_translation.h"
#include "online_parties_fixture.h"

namespace {

class OnlinePartyListTest : public OnlinePartiesTest {
protected:
    // The id, balance and branch are taken as JSON values so that one reply can mix numbers and
    // text, such as 150 beside "-20.5".
    static QJsonObject party(const QJsonValue& id, const QString& name, const QJsonValue& balance, const QJsonValue& branch) {
        QJsonObject o{{"id", id}, {"name", name}, {"balance", balance}, {"phone", ""}, {"email", ""}};
        // An undefined branch leaves the key out, whereas a default QJsonValue() is null and is
        // sent as an explicit null, as in row "c" below.
        if (!branch.isUndefined()) o.insert("branch_id", branch);
        return o;
    }
    static QStringList shownNames(const PartyListController& c) {
        QStringList out;
        // A row without a name still takes its place as an empty string, so the list length always
        // equals shownCount.
        for (int i = 0; i < c.shownCount(); ++i) out << c.shownAt(i).name.value_or(QString());
        return out;
    }
};

TEST_F(OnlinePartyListTest, LoadSendsTypeAndBranchAndReadsNumbersSentAsText) {
    server->replyJson("/customers/viewcustomers.php",
                      {{"status", "success"},
                       {"data", QJsonArray{party(1, "a", 150, 3), party("2", "b", "-20.5", "30"), party(3, "c", "x", QJsonValue())}}});
    CustomersViewController c{std::make_unique<OnlineCustomersStore>()};
    c.onInit();
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::success; }));
    const auto load = requestsTo("/customers/viewcustomers.php");
    ASSERT_EQ(load.size(), 1);
    EXPECT_EQ(load.first().form.value("user_type"), QStringLiteral("admin"));
    EXPECT_EQ(load.first().form.value("branch_id"), QStringLiteral("3"));
    EXPECT_TRUE(c.canViewAllBranches());

    // The filter is text while the server sent the number 3 for row "a", so the two forms must
    // compare as equal. Row "c", with a null branch, is left out.
    c.applyBranchFilter(QStringLiteral("3"));
    EXPECT_EQ(shownNames(c), QStringList{QStringLiteral("a")});
    // The branch filter is lifted first, because the row expected next belongs to branch 30 and
    // would stay hidden under branch 3.
    c.applyBranchFilter(QStringLiteral("all"));
    c.applyBalanceFilter(QStringLiteral("positive"));
    // The row kept is "b" with -20.5, not "a" with 150: the filter's word does not follow the sign
    // of the stored number.
    EXPECT_EQ(shownNames(c), QStringList{QStringLiteral("b")});
    c.applyBalanceFilter(QStringLiteral("zero"));
    // A balance of "x" cannot be read as a number and counts as zero.
    EXPECT_EQ(shownNames(c), QStringList{QStringLiteral("c")});

    // Three cases: a known id gives the branch's Arabic name, no id gives text 457, and an id
    // absent from the branch list gives a fixed Arabic text.
    EXPECT_EQ(c.getBranchName(QStringLiteral("30")), QStringLiteral("الثلاثون"));
    EXPECT_EQ(c.getBranchName(std::nullopt), txt("457"));
    EXPECT_EQ(c.getBranchName(QStringLiteral("77")), QStringLiteral("غير معروف"));
}

TEST_F(OnlinePartyListTest, EmptyAnswerClearsEarlierRowsOfBothLists) {
    const QJsonObject rows{{"status", "success"}, {"data", QJsonArray{party(1, "a", 1, 3)}}};
    server->replyJson("/customers/viewcustomers.php", rows);
    server->replyJson("/supplier/viewsupplier.php", rows);
    CustomersViewController customers{std::make_unique<OnlineCustomersStore>()};
    SupplierViewController suppliers{std::make_unique<OnlineSuppliersStore>()};
    customers.onInit();
    suppliers.onInit();
    ASSERT_TRUE(waitFor([&] { return customers.shownCount() == 1 && suppliers.shownCount() == 1; }));
    // This answer carries no data, so the controllers themselves have to drop the row kept from
    // the first load.
    server->replyJson("/customers/viewcustomers.php", {{"status", "empty"}});
    server->replyJson("/supplier/viewsupplier.php", {{"status", "empty"}});
    customers.getData();
    suppliers.getData();
    ASSERT_TRUE(waitFor([&] {
        return customers.statusRequest() == StatusRequest::empty && suppliers.statusRequest() == StatusRequest::empty;
    }));
    EXPECT_EQ(customers.shownCount(), 0);
    EXPECT_EQ(suppliers.shownCount(), 0);
    EXPECT_EQ(suppliers.shownCount(), 0);
}

TEST_F(OnlinePartyListTest, OverlappingLoadsLeaveTheRowsOfOneAnswer) {
    server->replyJson("/supplier/viewsupplier.php", {{"status", "success"}, {"data", QJsonArray{party(1, "first", 1, 3)}}});
    SupplierViewController c{std::make_unique<OnlineSuppliersStore>()};
    c.onInit();
    ASSERT_TRUE(waitFor([&] { return c.shownCount() == 1; }));
    server->replyJson("/supplier/viewsupplier.php",
                      {{"status", "success"}, {"data", QJsonArray{party(1, "x", 1, 3), party(2, "y", 1, 3)}}});
    // Two loads are started with no wait between them. If each answer appended its rows, the list
    // would end as x, y, x, y.
    c.getData();
    c.getData();
    // Three requests are the one from onInit and the two overlapping ones.
    ASSERT_TRUE(waitFor([&] { return requestsTo("/supplier/viewsupplier.php").size() == 3 && c.statusRequest() == StatusRequest::success; }));
    // Pauses for 300 ms, so that an answer still on its way can be handled before the rows are
    // compared.
    waitFor([] { return false; }, 300);
    EXPECT_EQ(shownNames(c), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
}

TEST_F(OnlinePartyListTest, AnEmployeeSeesNoBranchColumnAndLoadsTheOwnBranch) {
    // Replaces the administrator from the setup, and must come before the controller is built and
    // loads.
    signInOnline(QStringLiteral("cashier"), QStringLiteral("30"));
    // Success with an empty array ends in the status success, unlike the "empty" answer used
    // above.
    server->replyJson("/customers/viewcustomers.php", {{"status", "success"}, {"data", QJsonArray{}}});
    CustomersViewController c{std::make_unique<OnlineCustomersStore>()};
    c.onInit();
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::success; }));
    EXPECT_FALSE(c.canViewAllBranches());
    EXPECT_EQ(requestsTo("/customers/viewcustomers.php").first().form.value("branch_id"), QStringLiteral("30"));
}

}  // namespace
