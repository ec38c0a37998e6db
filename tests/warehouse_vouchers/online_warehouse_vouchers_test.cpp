/*
 * Runs the voucher logic without a page against the fake company server and checks what is posted
 * and how replies are shown. start loads the lists and then empties the recorded dialogs and
 * requests, so what a test sees afterwards comes from its own actions. Opening the dialog sets the
 * picked branch, saveIn sends a voucher and hands back its posted form, and the server's answers
 * arrive later, so results are waited for.
 */
#include "online_voucher_fixture.h"

#include "controller/warehouse_vouchers/warehouse_vouchers.h"
#include "data/data_source/remote/warehouse/online_warehouse_store.h"
#include "data/services/branch_manager.h"
#include "core/localization/my_translation.h"
#include "support/client_replies.h"

#include <QTest>

namespace {

class OnlineWarehouseVouchersTest : public OnlineVoucherTest {
protected:
    void SetUp() override {
        OnlineVoucherTest::SetUp();
        // Set after the base fixture has served empty lists; this reply takes the place of the
        // empty one with a single item at 2.5.
        server->replyJson("/warehouse/view_items.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 11}, {"code", "ABC-0001"}, {"name_ar", "أرز"},
                                                           {"name_en", "Rice"}, {"category_id", 1}, {"current_stock", "2.5"}}}}});
        server->replyJson("/warehouse/add_transaction.php", {{"status", "success"}});
    }
    void start() {
        controller.onInit();
        // The reports request marks the loading as begun; without it, a state that hasn't started
        // yet could pass for a finished one.
        ASSERT_TRUE(waitFor([&] { return server->count("/warehouse/view_inventory_reports.php") > 0; }));
        ASSERT_TRUE(waitFor([&] { return !controller.isLoadingReports() && controller.statusRequest() != StatusRequest::loading; }));
        ASSERT_EQ(controller.items().size(), 1);
        dialogs->clear();
        server->clearRequests();
    }
    void setDeviceBranch(const QString& id) {
        BranchesModel b;
        b.id = id;
        b.nameAr = "فرع";
        b.nameEn = "Branch";
        BranchManager::setSelectedBranch(b);
    }
    // Needs the dialog opened and the request log empty, as it waits for exactly one save; it
    // clears the log again for the next call. It uses EXPECT because ASSERT can't be used in a
    // function that returns a value.
    QMap<QString, QString> saveIn(const QString& quantity) {
        vouchers.form.lines = {{QString("11"), quantity}};
        EXPECT_TRUE(vouchers.addTransaction("in"));
        EXPECT_TRUE(waitFor([&] { return requestsTo("/warehouse/add_transaction.php").size() == 1 &&
                                         vouchers.statusRequest() == StatusRequest::none; }));
        const auto sent = requestsTo("/warehouse/add_transaction.php");
        server->clearRequests();
        return sent.isEmpty() ? QMap<QString, QString>{} : sent.first().form;
    }

    WarehouseController controller{std::make_unique<OnlineWarehouseStore>()};
    WarehouseVouchers vouchers{controller};
};

TEST_F(OnlineWarehouseVouchersTest, ThePickerDecidesTheVoucherBranch) {
    setDeviceBranch("5");
    ASSERT_NO_FATAL_FAILURE(start());

    // No filter: the first branch.
    vouchers.showAddTransactionDialog("in");
    EXPECT_EQ(vouchers.pickedBranchId(), QString("7"));
    QMap<QString, QString> form = saveIn("3");
    EXPECT_EQ(form.value("branch_id"), "7");
    EXPECT_EQ(form.value("type"), "in");
    EXPECT_EQ(form.value("invoice_number"), "IN-0001");
    const QJsonArray lines = QJsonDocument::fromJson(form.value("items").toUtf8()).array();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].toObject().value("branch_id").toString(), "5");  // the device's branch
    EXPECT_EQ(lines[0].toObject().value("quantity").toString(), "3");
    EXPECT_EQ(dialogs->lastRequest().message, txt("139"));

    // The screen's filter is where the picker starts; the user's choice wins.
    controller.filterByBranch(QString("8"));
    vouchers.showAddTransactionDialog("in");
    EXPECT_EQ(vouchers.pickedBranchId(), QString("8"));
    EXPECT_EQ(saveIn("1").value("branch_id"), "8");
    // The filter still says 8, so the dialog starts there until pickBranch changes it to 7.
    vouchers.showAddTransactionDialog("in");
    vouchers.pickBranch("7");
    EXPECT_EQ(saveIn("1").value("branch_id"), "7");
}

TEST_F(OnlineWarehouseVouchersTest, RefusalsSendNothingAndFailuresEndLoading) {
    ASSERT_NO_FATAL_FAILURE(start());
    vouchers.showAddTransactionDialog("out");
    // 2.7 is also above the stock of 2.5, yet the message that follows is the one for a device
    // without a branch.
    vouchers.form.lines = {{QString("11"), "2.7"}};
    EXPECT_FALSE(vouchers.addTransaction("out"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1351"));  // before any other test

    setDeviceBranch("5");
    // The form kept its line after the refusal; with a branch set, the quantity check is reached
    // and its message names 2.7 and 2.5.
    EXPECT_FALSE(vouchers.addTransaction("out"));
    EXPECT_EQ(dialogs->lastRequest().title, txt("1573"));
    EXPECT_EQ(dialogs->lastRequest().message.split('\n').mid(1, 2),
              QStringList({txt("1574") + ": 2.7", txt("1380") + ": 2.5"}));
    // A request may reach the server late, so an empty log proves nothing until no reply is
    // awaited.
    ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&vouchers); }));
    EXPECT_TRUE(requestsTo("/warehouse/add_transaction.php").isEmpty());

    server->replyJson("/warehouse/add_transaction.php", {{"status", "failure"}, {"message", "مكرر"}});
    // All of the stock may be taken: 2.5 of 2.5 passes the form's check, and it is the server that
    // refuses, with its message shown unchanged.
    vouchers.form.lines = {{QString("11"), "2.5"}};
    EXPECT_TRUE(vouchers.addTransaction("out"));
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message == QString("مكرر"); }));
    EXPECT_EQ(vouchers.statusRequest(), StatusRequest::none);

    // This failure carries no message, so the app's own text is shown instead.
    server->replyJson("/warehouse/delete_transaction.php", {{"status", "failure"}});
    dialogs->clear();
    vouchers.deleteTransaction("9");
    ASSERT_TRUE(dialogs->answer(true));
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message == txt("1582"); }));
    EXPECT_EQ(requestsTo("/warehouse/delete_transaction.php").first().form.value("transaction_id"), "9");
    EXPECT_EQ(vouchers.statusRequest(), StatusRequest::none);
}

}  // namespace
