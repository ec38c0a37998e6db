/*
 * Drives a WarehouseController over an OnlineWarehouseStore against a fake server and checks both
 * the forms sent out and the lists, status, dialogs and routes that result. Tests sign a user in
 * and set the replies by path before the controller starts, because onInit() sets off the requests
 * at once. The user's own branch and the device's branch are set apart from each other, since list
 * requests carry the first and add requests the second. Results arrive later through the event
 * loop, so assertions that depend on a reply come after a waitFor().
 */
#include "warehouse_fixture.h"

#include "controller/warehouse/warehouse_controller.h"
#include "data/data_source/remote/warehouse/online_warehouse_store.h"
#include "data/services/branch_manager.h"
#include "core/localization/my_translation.h"
#include "support/client_replies.h"

#include <QTest>

namespace {

// The server and the recording navigator come from the base fixture; this class adds the steps
// shared by the tests that need a loaded controller.
class OnlineWarehouseControllerTest : public OnlineWarehouseTest {
protected:
    // Starts the controller and waits for its whole first load.
    void start(WarehouseController& c) {
        // The replies must already be set when this runs, because the first load begins here and
        // finishes after the call has returned.
        c.onInit();
        // Seeing the report request first matters: before the load has begun, the two loading
        // conditions tested next could already hold and the wait would end too early.
        ASSERT_TRUE(waitFor([&] { return server->count("/warehouse/view_inventory_reports.php") > 0; }));
        ASSERT_TRUE(waitFor([&] { return !c.isLoadingReports() && c.statusRequest() != StatusRequest::loading; }));
    }
    // This selects the device's branch only. The signed-in user's own branch is the branch_id that
    // signIn() puts in the managers reply, so a test can make the two differ or leave one out.
    void setDeviceBranch(const QString& id) {
        BranchesModel b;
        b.id = id;
        b.nameAr = "فرع";
        b.nameEn = "Branch";
        BranchManager::setSelectedBranch(b);
    }
};

TEST_F(OnlineWarehouseControllerTest, ListsSendTheUsersBranchAndReadEveryReplyShape) {
    // With a null branch for the user and 5 for the device, the requests show which one is used:
    // the lists must send an empty branch_id, not 5.
    signIn("4", "cashier", QJsonValue::Null);  // no branch of the user's own
    setDeviceBranch("5");
    // The notice text goes out along with the JSON, and the one category must still be read from
    // the reply.
    server->replyJson("/warehouse/view_categories.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 3}, {"name_ar", "فواكه"}, {"name_en", "Fruits"},
                                                       {"prefix", "FRT"}, {"is_active", "1"}}}}},
                      "Notice: stray output\n");
    // Numbers and ids come both as JSON numbers and as text: id 1 and "2", stock "12.5" and 0,
    // branch 5 and "6". The second item has no stock, so it is the one outOfStockCount() finds.
    server->replyJson("/warehouse/view_items.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 1}, {"code", "FRT-0001"}, {"current_stock", "12.5"},
                                                       {"category_id", "3"}, {"branch_id", 5}},
                                           QJsonObject{{"id", "2"}, {"code", "FRT-0002"}, {"current_stock", 0},
                                                       {"branch_id", "6"}}}}});
    // The three vouchers hold their lines as a decoded array, as HTML-escaped JSON text and as
    // text that is no JSON. The last one keeps its place in the list but has no lines.
    server->replyJson("/warehouse/view_transactions.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 1}, {"type", "in"}, {"invoice_number", "IN-0001"},
                                                       {"items", QJsonArray{QJsonObject{{"item_id", 1}, {"quantity", "7"}}}}},
                                           QJsonObject{{"id", 2}, {"type", "out"}, {"invoice_number", "OUT-0001"},
                                                       {"items", "[{&quot;item_id&quot;:&quot;1&quot;,&quot;quantity&quot;:&quot;2.5&quot;}]"}},
                                           QJsonObject{{"id", 3}, {"type", "in"}, {"invoice_number", "IN-0002"},
                                                       {"items", "not json"}}}}});
    server->replyJson("/warehouse/view_inventory_reports.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", "4"}, {"total_items", "7"}}}}});
    WarehouseController c{std::make_unique<OnlineWarehouseStore>()};
    start(c);

    const auto categories = requestsTo("/warehouse/view_categories.php");
    ASSERT_EQ(categories.size(), 1);
    // Comparing the whole map also proves what is not sent: for a user without a branch the
    // category request has no branch_id field, while the other three lists send the field empty.
    EXPECT_EQ(categories.first().form, (QMap<QString, QString>{{"user_type", "cashier"}}));
    for (const char* path : {"/warehouse/view_items.php", "/warehouse/view_transactions.php",
                             "/warehouse/view_inventory_reports.php"}) {
        SCOPED_TRACE(path);
        const auto sent = requestsTo(path);
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().form, (QMap<QString, QString>{{"user_type", "cashier"}, {"branch_id", ""}}));
    }
    ASSERT_EQ(c.categories().size(), 1);
    EXPECT_TRUE(c.categories().first().isActive);
    ASSERT_EQ(c.items().size(), 2);
    EXPECT_DOUBLE_EQ(c.items().first().currentStock, 12.5);
    EXPECT_EQ(c.items().first().id, QString("1"));
    EXPECT_EQ(c.transactions().size(), 3);
    // IN-0001 adds 7 and IN-0002 adds nothing because its lines cannot be read, so the total in is
    // 7. The 2.5 comes from the escaped text of OUT-0001.
    EXPECT_DOUBLE_EQ(c.totalIn(), 7);
    EXPECT_DOUBLE_EQ(c.totalOut(), 2.5);
    EXPECT_EQ(c.outOfStockCount(), 1);
    ASSERT_EQ(c.inventoryReports().size(), 1);
    EXPECT_EQ(c.inventoryReports().first().totalItems, 7);

    c.filterByBranch(QString("5"));
    // The first item came with the number 5 as its branch and must match the text "5"; the second,
    // with "6", drops out.
    ASSERT_EQ(c.filteredItems().size(), 1);
    EXPECT_EQ(c.filteredItems().first().code, QString("FRT-0001"));
}

// The items reply alone decides statusRequest() here. The report reply is unreadable in each case,
// yet it leaves only its own list empty and the status untouched, which the last case shows by
// staying at success.
TEST_F(OnlineWarehouseControllerTest, ListOutcomesSetTheItemStatus) {
    signIn("4", "cashier", 5);
    setDeviceBranch("5");
    emptyLists();
    struct Case {
        const char* what;
        QByteArray body;
        int status;
        StatusRequest expected;
    };
    // The body counts as well as the HTTP status. Status "empty" gives empty, but "success" with
    // an empty array stays success. A row whose code is the number 5 instead of text fails the
    // whole list, although the server reported success.
    const QList<Case> cases = {
        {"empty", R"({"status":"empty"})", 200, StatusRequest::empty},
        {"refused", R"({"status":"failure","message":"no"})", 200, StatusRequest::failure},
        {"server error", "oops", 500, StatusRequest::serverFailure},
        {"unreadable row", R"({"status":"success","data":[{"code":5}]})", 200, StatusRequest::failure},
        {"count header without id fails only its list", R"({"status":"success","data":[]})", 200, StatusRequest::success},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        // Without this, the report request of the previous case would satisfy the wait in start()
        // before the new controller had loaded anything.
        server->clearRequests();
        server->setReply("/warehouse/view_items.php", {cs.status, cs.body, "application/json"});
        // The row has a total but no id, and a count record needs an id to be read.
        server->replyJson("/warehouse/view_inventory_reports.php",
                          {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"total_items", 2}}}}});
        WarehouseController c{std::make_unique<OnlineWarehouseStore>()};
        start(c);
        EXPECT_EQ(c.statusRequest(), cs.expected);
        EXPECT_TRUE(c.items().isEmpty());
        EXPECT_TRUE(c.inventoryReports().isEmpty());
        // The user's own branch goes with every list.
        EXPECT_EQ(requestsTo("/warehouse/view_categories.php").first().form.value("branch_id"), QString("5"));
    }
}

// The user's own branch 5 is not enough to add anything. Until a device branch is selected, both
// dialogs are turned down with text 1351 and no request goes out.
TEST_F(OnlineWarehouseControllerTest, AddsNeedTheDevicesBranch) {
    signIn("4", "admin", 5);
    emptyLists();
    server->replyJson("/warehouse/add_categories.php", {{"status", "success"}});
    WarehouseController c{std::make_unique<OnlineWarehouseStore>()};
    start(c);
    // Starting without a device branch shows a warning of its own, so the record is cleared to
    // leave only what the saves below show.
    dialogs->clear();
    server->clearRequests();
    c.showAddCategoryDialog();
    c.categoryNameArController.setText("فواكه");
    c.categoryNameEnController.setText("Fruits");
    c.prefixController.setText("frt");
    EXPECT_FALSE(c.saveCategoryDialog("#2196F3"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1351"));
    c.showAddItemDialog();
    c.itemNameArController.setText("تفاح");
    c.itemNameEnController.setText("Apple");
    EXPECT_FALSE(c.saveAddItemDialog(QString("3")));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1351"));
    // The check for no requests means something only once nothing of this controller's is still on
    // its way to the server.
    ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&c); }));
    EXPECT_TRUE(server->requests().isEmpty());

    // With a device branch, the department carries it whatever the screen's filter.
    setDeviceBranch("5");
    // Filter 8 differs from device branch 5, so the branch_id of 5 in the form below can only have
    // come from the device.
    c.filterByBranch(QString("8"));
    c.showAddCategoryDialog();
    c.categoryNameArController.setText("فواكه");
    c.categoryNameEnController.setText("Fruits");
    // The prefix is typed in lower case and must arrive as "FRT".
    c.prefixController.setText("frt");
    c.iconController.setText("leaf");
    EXPECT_TRUE(c.saveCategoryDialog("#4CAF50"));
    // A successful add loads the lists again. The requests were cleared after start(), so an items
    // request seen here belongs to that reload.
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::none && server->count("/warehouse/view_items.php") > 0; }));
    const auto sent = requestsTo("/warehouse/add_categories.php");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().form, (QMap<QString, QString>{{"name_ar", "فواكه"}, {"name_en", "Fruits"}, {"prefix", "FRT"},
                                                         {"color", "#4CAF50"}, {"icon", "leaf"}, {"branch_id", "5"}}));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1547"));

    // The server's refusal is shown as it came; a failed request falls back to the key.
    server->replyJson("/warehouse/add_item.php", {{"status", "failure"}, {"message", "مكرر"}});
    c.showAddItemDialog();
    c.itemNameArController.setText("تفاح");
    c.itemNameEnController.setText("Apple");
    // True means that the input was accepted and the request started, not that the server agreed:
    // this same call ends in the server's refusal, which arrives later as a dialog.
    EXPECT_TRUE(c.saveAddItemDialog(QString("3")));
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message == QString("مكرر"); }));
    // No code is among the fields. The item's code comes back in the server's reply, as the
    // FRT-0001 of the next save shows.
    EXPECT_EQ(requestsTo("/warehouse/add_item.php").first().form,
              (QMap<QString, QString>{{"name_ar", "تفاح"}, {"name_en", "Apple"}, {"category_id", "3"}, {"branch_id", "5"}}));
    server->replyJson("/warehouse/add_item.php", {{"status", "success"}, {"code", "FRT-0001"}});
    c.showAddItemDialog();
    c.itemNameArController.setText("تفاح");
    c.itemNameEnController.setText("Apple");
    c.saveAddItemDialog(QString("3"));
    // The code from the reply is appended to the translated text, so the message proves that the
    // reply was read and not just its status.
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message == txt("1565") + ": FRT-0001"; }));
}

// Without a device branch, onInit() shows a warning whose answer replaces all pages. The user type
// decides the target: the login page for "warehouse", the online home for "admin". The user's own
// branch 5 does not prevent the warning.
TEST_F(OnlineWarehouseControllerTest, NoDeviceBranchWarnsAndLeads) {
    struct Case {
        const char* userType;
        bool help;
        const char* to;
    };
    for (const Case& cs : {Case{"warehouse", false, "/systemLogin"}, Case{"admin", true, "/onlineHome"}}) {
        SCOPED_TRACE(cs.userType);
        signIn("4", cs.userType, 5);
        emptyLists();
        dialogs->clear();
        // The navigator and the dialog record live as long as the test, so each case empties them;
        // first() below would otherwise return the previous case's call.
        nav->calls.clear();
        WarehouseController c{std::make_unique<OnlineWarehouseStore>()};
        c.onInit();
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
        // This is a copy, so its onHelp can still be called after the dialog has been answered.
        const auto r = dialogs->lastRequest();
        EXPECT_EQ(r.title, txt("483"));
        EXPECT_EQ(r.message, txt("1352"));
        EXPECT_EQ(r.confirmText, txt("1353"));
        EXPECT_TRUE(r.cancelText.isEmpty());
        // Only the admin case offers a help topic, and its help text is checked only then.
        EXPECT_EQ(!r.helpTopic.isEmpty(), cs.help);
        if (cs.help) {
            EXPECT_EQ(r.helpText, txt("6019"));
        }
        ASSERT_TRUE(dialogs->answer(true));
        ASSERT_FALSE(nav->calls.isEmpty());
        EXPECT_EQ(nav->calls.first().how, QString("offAll"));
        EXPECT_EQ(nav->calls.first().route, QString(cs.to));
        if (cs.help) {
            nav->calls.clear();
            // Help is called directly after the answer; with the calls cleared just before, the
            // single entry can only be the step to the help page.
            r.onHelp();
            ASSERT_EQ(nav->calls.size(), 1);
            EXPECT_EQ(nav->calls.first().route, QString("/helpCenter"));
        }
        // The lists load in spite of the warning. Waiting for that here keeps this case's request
        // from being counted in the next one, whose own wait looks at the same path.
        ASSERT_TRUE(waitFor([&] { return server->count("/warehouse/view_inventory_reports.php") > 0; }));
        server->clearRequests();
    }
}

// Of the requests checked here, the edit and the delete identify their item by id and send no
// branch, while saving a count sends the device's branch.
TEST_F(OnlineWarehouseControllerTest, EditDeleteAndCountRequests) {
    signIn("4", "admin", 5);
    emptyLists();
    setDeviceBranch("5");
    WarehouseController c{std::make_unique<OnlineWarehouseStore>()};
    start(c);
    // The item is built by hand because the lists are empty. It has no category name and no stock,
    // which the saved count line below relies on.
    WarehouseItemModel item = WarehouseItemModel::fromJson({{"id", 9}, {"code", "FRT-0009"}, {"name_ar", "تفاح"},
                                                            {"name_en", "Apple"}, {"category_id", 3}});

    // A failure before the server answers shows the fallback texts.
    server->replyStatus("/warehouse/update_item.php", 500);
    server->replyStatus("/warehouse/delete_item.php", 500);
    c.showEditItemDialog(item);
    // Only the English name is changed after the dialog opens. The form below still carries the
    // Arabic name, so showEditItemDialog() must have filled the fields from the item.
    c.itemNameEnController.setText("Green apple");
    EXPECT_TRUE(c.saveEditItemDialog(item, QString("4")));
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message == txt("1568"); }));
    EXPECT_EQ(requestsTo("/warehouse/update_item.php").first().form,
              (QMap<QString, QString>{{"item_id", "9"}, {"name_ar", "تفاح"}, {"name_en", "Green apple"}, {"category_id", "4"}}));
    dialogs->clear();
    // Deleting asks first, and the request goes out once the question is answered with yes.
    c.deleteItem("9");
    ASSERT_TRUE(dialogs->answer(true));
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message == txt("1570"); }));
    EXPECT_EQ(requestsTo("/warehouse/delete_item.php").first().form, (QMap<QString, QString>{{"item_id", "9"}}));
    // The failed delete has to settle before the count is saved, so that the two do not overlap.
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::none; }));

    server->replyJson("/warehouse/save_inventory.php", {{"status", "success"}});
    // An empty optional means that the callback has not run yet, which a plain bool could not tell
    // from a result of false.
    std::optional<bool> saved;
    c.saveInventoryReport({item}, "شهري", [&](bool ok) { saved = ok; });
    ASSERT_TRUE(waitFor([&] { return saved.has_value(); }));
    EXPECT_TRUE(*saved);
    const auto sent = requestsTo("/warehouse/save_inventory.php").first().form;
    EXPECT_EQ(sent.value("branch_id"), QString("5"));
    EXPECT_EQ(sent.value("notes"), QString("شهري"));
    // The lines travel as JSON text inside one form field, so they are parsed again before they
    // can be checked.
    const QJsonArray lines = QJsonDocument::fromJson(sent.value("items").toUtf8()).array();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first().toObject().value("code").toString(), QString("FRT-0009"));
    EXPECT_EQ(lines.first().toObject().value("category_name_ar").toString(), QString(""));
    // The stock must be a JSON number in the line, not text, even for an item that was read
    // without any stock.
    EXPECT_TRUE(lines.first().toObject().value("stock_at_report").isDouble());

    server->replyJson("/warehouse/view_inventory_report_items.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 1}, {"report_id", 12}, {"item_id", "9"}}}}});
    // As with the save, the optional tells a callback that has not run from one that delivered an
    // empty list.
    std::optional<QList<InventoryReportItemModel>> got;
    c.loadReportItems(12, [&](QList<InventoryReportItemModel> l) { got = l; });
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
    ASSERT_EQ(got->size(), 1);
    EXPECT_EQ(requestsTo("/warehouse/view_inventory_report_items.php").first().form.value("report_id"), QString("12"));
}

// Signing out asks first; after a yes, the stored session keys are gone and the last navigation
// leads to the login page.
TEST_F(OnlineWarehouseControllerTest, SignOutClearsTheSession) {
    signIn("4", "warehouse", 5);
    // signIn() stores only id and userType. The other two keys are written here so that their
    // absence at the end proves they were removed.
    prefs().setString("branch_id", "5");
    prefs().setString("userName", "keeper");
    emptyLists();
    setDeviceBranch("5");
    WarehouseController c{std::make_unique<OnlineWarehouseStore>()};
    start(c);
    dialogs->clear();
    c.showLogoutDialog();
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("15"));
    ASSERT_TRUE(dialogs->answer(true));
    for (const char* key : {"id", "userName", "userType", "branch_id"}) EXPECT_FALSE(prefs().contains(key)) << key;
    ASSERT_FALSE(nav->calls.isEmpty());
    EXPECT_EQ(nav->calls.last().route, QString("/systemLogin"));
}

}  // namespace
