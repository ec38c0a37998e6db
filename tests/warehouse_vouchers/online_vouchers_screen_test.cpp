/*
 * Opens the online warehouse page over a fake company server and checks which branch parts a user
 * sees and which branch a saved voucher carries. Replies and the user's role are set before the
 * page opens, because it loads its lists on opening and the tests then wait for the table to fill.
 * The server records requests, so a test clears them before an action and then reads the posted
 * form. Three branches are kept apart: the device's, the screen filter's and the dialog picker's.
 */
#include "voucher_screen_fixture.h"

#include "data/services/branch_manager.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"

#include <memory>

namespace {

// The online page over the loopback company server: branches 7 and 8, one
// coded item, one voucher whose branch (99) is not in the branch list; the
// device's own branch is 5.
class OnlineVoucherScreenTest : public VoucherScreenTest {
protected:
    void SetUp() override {
        VoucherScreenTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        BranchesModel device;
        device.id = "5";
        device.nameAr = "فرع";
        device.nameEn = "Branch";
        BranchManager::setSelectedBranch(device);
        // The manager row served by signIn has the same id, 4, which ties the signed-in user to a
        // role.
        prefs().setString("id", "4");
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 7}, {"name_ar", "أول"}, {"name_en", "First"}},
                                               QJsonObject{{"id", 8}, {"name_ar", "ثاني"}, {"name_en", "Second"}}}}});
        server->replyJson("/warehouse/view_items.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 11}, {"code", "ABC-0001"}, {"name_ar", "أرز"},
                                                           {"name_en", "Rice"}, {"category_id", 1}, {"current_stock", "9"}}}}});
        // The voucher's lines travel as JSON text inside the JSON reply, so they are built as a
        // string and not as an array.
        const QString lines = QStringLiteral(R"([{"item_id":"11","item_code":"ABC-0001","item_name_ar":"أرز","item_name_en":"Rice","quantity":"4"}])");
        server->replyJson("/warehouse/view_transactions.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1}, {"type", "in"}, {"invoice_number", "IN-0004"},
                                                           {"date", "2024-03-05 10:00:00"}, {"branch_id", 99}, {"items", lines}}}}});
        for (const char* p : {"/warehouse/view_categories.php", "/warehouse/view_inventory_reports.php"})
            server->replyJson(p, {{"status", "success"}, {"data", QJsonArray{}}});
        server->replyJson("/warehouse/add_transaction.php", {{"status", "success"}});
    }
    // The page goes first, while the server it talks to still exists; the server is released last.
    void TearDown() override {
        app.reset();
        AppLink::reset();
        VoucherScreenTest::TearDown();
        server.reset();
    }
    // The role goes both into the preferences and into the server's manager row, so the two agree
    // whichever the page reads.
    void signIn(const QString& userType) {
        prefs().setString("userType", userType);
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "4"}, {"user_type", userType}, {"branch_id", 5}}}}});
    }
    // The row is awaited first, since a status other than loading may also mean that loading
    // hasn't begun. A failed ASSERT leaves only this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void openAndLoad() {
        ASSERT_NO_FATAL_FAILURE(openVouchersTab("/onlineWarehouseView"));
        ASSERT_TRUE(waitFor([&] { return page()->vouchersTab()->table()->rowCount() == 1; }));
        ASSERT_TRUE(waitFor([&] { return page()->vouchers()->screen().statusRequest() != StatusRequest::loading; }));
    }

    std::unique_ptr<FakeCompanyServer> server;
};

TEST_F(OnlineVoucherScreenTest, BranchFilterAndColumnOnlyForAnAdministrator) {
    struct Case {
        const char* userType;
        bool branchParts;
    };
    // Both roles run in one test, so the page is torn down and the recorded requests cleared at
    // the end of each round.
    for (const Case& c : {Case{"admin", true}, Case{"warehouse", false}}) {
        SCOPED_TRACE(c.userType);
        signIn(c.userType);
        ASSERT_NO_FATAL_FAILURE(openAndLoad());
        EXPECT_EQ(page()->vouchersTab()->isShowingBranchFilter(), c.branchParts);
        const QStringList columns = table()->columns();
        EXPECT_EQ(columns.contains(txt("1578")), c.branchParts);
        if (c.branchParts) {
            EXPECT_EQ(columns.indexOf(txt("1578")), 4);  // between Date and Items
            EXPECT_EQ(cell(0, 4), QString("أول"));     // branch 99 is unknown: the first branch
        }
        app.reset();
        server->clearRequests();
    }
}

TEST_F(OnlineVoucherScreenTest, ThePickerDecidesTheVoucherBranchFromWhereTheFilterStands) {
    signIn("admin");
    ASSERT_NO_FATAL_FAILURE(openAndLoad());
    ASSERT_TRUE(page()->vouchersTab()->isShowingBranchFilter());
    auto* filter = find<QComboBox>("warehouseVouchersBranchFilter");
    ASSERT_NE(filter, nullptr);
    ASSERT_EQ(filter->count(), 3);  // All, then each branch
    // Entry 0 is All, so entry 2 is the second branch, 8.
    choose(filter, 2);
    ASSERT_TRUE(waitFor([&] { return page()->vouchers()->selectedBranchFilter() == std::optional<QString>("8"); }));
    ASSERT_TRUE(waitFor([&] { return page()->vouchers()->screen().statusRequest() != StatusRequest::loading; }));

    click("warehouseVouchersIn");
    ASSERT_TRUE(waitFor([&] { return dialog() != nullptr; }));
    auto* picker = find<QComboBox>("warehouseVoucherBranch");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->currentData().toString(), QString("8"));  // starts at the screen's filter
    // The picker has no All entry: its entry 0 is branch 7, which must win over the filter's 8.
    choose(picker, 0);
    fillLine(0, 0, "3");
    // From here on, a count of one can only be this save.
    server->clearRequests();
    click("warehouseDialogSave");
    ASSERT_TRUE(waitFor([&] { return server->count("/warehouse/add_transaction.php") == 1; }));
    FakeCompanyServer::Request sent;
    for (const auto& r : server->requests())
        if (r.path == "/warehouse/add_transaction.php") sent = r;
    EXPECT_EQ(sent.form.value("branch_id"), QString("7"));
    EXPECT_EQ(sent.form.value("type"), QString("in"));
    // The lines are posted as JSON text in a form field, each with a branch of its own beside the
    // voucher's.
    const QJsonArray lines = QJsonDocument::fromJson(sent.form.value("items").toUtf8()).array();
    ASSERT_EQ(lines.size(), 1);
    const QJsonObject line = lines[0].toObject();
    EXPECT_EQ(line.value("item_id").toString(), QString("11"));
    EXPECT_EQ(line.value("item_code").toString(), QString("ABC-0001"));
    EXPECT_EQ(line.value("quantity").toString(), QString("3"));
    EXPECT_EQ(line.value("branch_id").toString(), QString("5"));  // the device's branch on every line
    // The success message shows that the reply has been handled before the teardown removes the
    // page.
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message == txt("139"); }));
}

}  // namespace
