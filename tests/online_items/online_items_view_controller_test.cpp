/*
 * Runs the items list controller without a page, over the online store and a scripted server, and
 * checks what it sends, which rows and choices it derives, and which dialogs or routes follow.
 * Tests of loading and deleting call start() to get past the first load, then reload, filter or
 * delete on the state left by earlier steps. items() and filteredItems() are checked apart because
 * a failed reload empties the first while the second keeps the last rows.
 */
#include "online_items_fixture.h"
#include "data/data_source/remote/items_data/online_items_store.h"

#include "controller/items/items_view_controller.h"
#include "core/localization/my_translation.h"

namespace {

class OnlineItemsViewControllerTest : public OnlineItemsTest {
protected:
    // Starts the controller and waits until its first load has been answered.
    void start(ItemsViewController& c) {
        // The request is awaited before the status: a controller that has not begun loading also
        // has a status other than loading, and would end the second wait too soon.
        c.onInit();
        ASSERT_TRUE(waitFor([&] { return server->count("/items/viewitems.php") > 0; }));
        ASSERT_TRUE(waitFor([&] { return c.statusRequest() != StatusRequest::loading; }, 5000));
    }
    static QStringList names(const QList<ItemsModel>& items) {
        QStringList out;
        // An item without an English name shows as "?" instead of vanishing, so the list keeps its
        // length and order.
        for (const ItemsModel& m : items) out.append(m.itemsNameEn.value_or("?"));
        return out;
    }
    // A name that is a number: the record reader refuses the item.
    static QJsonObject unreadable() {
        QJsonObject o = item(77, "Bad", 4, "Drinks", 3);
        o["items_name_en"] = 5;
        return o;
    }
    void replyItems() {
        // Five records give four rows: the unreadable one is dropped without failing the load.
        // Ids, categories and branches come partly as numbers and partly as text, and the stray
        // output sent with the JSON must not spoil the reading.
        server->replyJson("/items/viewitems.php",
                          {{"status", "success"},
                           {"data", QJsonArray{item(1, "Tea", 4, "Drinks", 3, "tea.png"), item("2", "Cake", "9", "Sweets", "8"),
                                               unreadable(), item(3, "Coffee", "4", "Drinks", 8),
                                               item(4, "Bun", 9, "Sweets", 3)}}},
                          "Notice: stray output\n");
    }
};

TEST_F(OnlineItemsViewControllerTest, TheLoadSendsTheUsersTypeAndOnlyANonAdministratorsBranch) {
    struct Case {
        const char* name;
        QString userType;
        QJsonValue branch;
        QMap<QString, QString> sent;
    };
    // Branch 3 is set for both the administrator and the cashier, but the cashier alone sends it.
    // An empty user type goes out as "user", and a null branch adds no field.
    const QList<Case> cases{
        {"administrator", "admin", 3, {{"user_type", "admin"}}},
        {"cashier of branch 3", "cashier", 3, {{"user_type", "cashier"}, {"branch_id", "3"}}},
        {"unset user type", "", QJsonValue::Null, {{"user_type", "user"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // start() takes any counted list request as its own, so those of the previous case must be
        // gone first.
        server->clearRequests();
        // Drops the stored type so that the last case cannot find "cashier" left over from the one
        // before.
        prefs().remove("userType");
        signIn("11", c.userType, c.branch);
        server->replyJson("/items/viewitems.php", {{"status", "empty"}});
        ItemsViewController ctl{std::make_unique<OnlineItemsStore>()};
        start(ctl);
        const auto sent = requestsTo("/items/viewitems.php");
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().form, c.sent);
        EXPECT_EQ(ctl.statusRequest(), StatusRequest::empty);

        // A form's reload on a list made a moment before waits for the branch
        // state as well, and joins the start-up load.
        server->clearRequests();
        ItemsViewController early{std::make_unique<OnlineItemsStore>()};
        early.getData();
        early.onInit();
        ASSERT_TRUE(waitFor([&] { return early.statusRequest() == StatusRequest::empty; }, 5000));
        const auto reload = requestsTo("/items/viewitems.php");
        // getData() and onInit() together make one request, with the same form as a plain start;
        // for the cashier that still includes branch 3, although the reload was asked for before
        // onInit().
        ASSERT_EQ(reload.size(), 1);
        EXPECT_EQ(reload.first().form, c.sent);
    }
}

TEST_F(OnlineItemsViewControllerTest, LoadsBecomeRowsOrTheFailureStateAndFiltersSurviveReloads) {
    signIn("11", "admin", 3);
    replyItems();
    ItemsViewController c{std::make_unique<OnlineItemsStore>()};
    start(c);
    ASSERT_EQ(c.statusRequest(), StatusRequest::success);
    EXPECT_TRUE(c.branches().canViewAllBranches());
    EXPECT_EQ(names(c.filteredItems()), QStringList({"Tea", "Cake", "Coffee", "Bun"}));

    // The category drop-down: "All", then each loaded category once, first seen first.
    const auto choices = c.categoryEntries();
    // The rows have categories 4, 9, 4 and 9, which gives "all", "4" and "9". Tea's 4 is a number
    // and Coffee's is text, yet they count as one category.
    ASSERT_EQ(choices.size(), 3);
    EXPECT_EQ(choices[0].first, QString("all"));
    EXPECT_EQ(choices[0].second, txt("97"));
    EXPECT_EQ(choices[1].first, QString("4"));
    EXPECT_EQ(choices[2].first, QString("9"));

    // Branch 8 leaves Cake and Coffee, category 4 leaves Tea and Coffee, so both together leave
    // Coffee.
    c.applyBranchFilter("8");
    c.chooseCategory("4");
    EXPECT_EQ(names(c.filteredItems()), QStringList({"Coffee"}));
    c.getData();
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::success; }));
    EXPECT_EQ(names(c.filteredItems()), QStringList({"Coffee"})) << "filters are kept across a reload";

    // The search narrows within both filters, by either name or the id.
    c.applyBranchFilter("all");
    // Category 4 is still chosen, so Cake stays out although its name has a "c" too. Once the
    // category is lifted below, the lower-case search finds both, so case does not matter.
    c.search("C");
    EXPECT_EQ(names(c.filteredItems()), QStringList({"Coffee"}));
    c.chooseCategory("all");
    c.search("c");
    EXPECT_EQ(names(c.filteredItems()), QStringList({"Cake", "Coffee"}));
    // Finds Bun by its id 4. Tea and Coffee have category 4 and do not match, so the search leaves
    // the category id out.
    c.search("4");
    EXPECT_EQ(names(c.filteredItems()), QStringList({"Bun"}));
    c.clearFilters();
    EXPECT_EQ(c.currentBranchFilter(), QString("all"));
    // The two filters are cleared to different values: the branch goes back to "all", the category
    // to no value.
    EXPECT_FALSE(c.selectedCategoryId().has_value());
    EXPECT_EQ(c.filteredItems().size(), 4);

    // A failed load keeps the last rows under its overlay and empties the items.
    struct Case {
        const char* name;
        std::function<void()> script;
        StatusRequest status;
    };
    // The cases share one controller, so each failure follows the last without a good load between
    // them, and the four rows must outlast all three. For the unanswered request, the wait below
    // has to be longer than the time after which the load gives up.
    const QList<Case> cases{
        {"another status", [&] { server->replyJson("/items/viewitems.php", {{"status", "failure"}}); }, StatusRequest::failure},
        {"HTTP 500", [&] { server->replyStatus("/items/viewitems.php", 500); }, StatusRequest::serverFailure},
        {"no reply", [&] { server->replyNever("/items/viewitems.php"); }, StatusRequest::serverException},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.script();
        c.getData();
        ASSERT_TRUE(waitFor([&] { return c.statusRequest() != StatusRequest::loading; }, 5000));
        EXPECT_EQ(c.statusRequest(), k.status);
        EXPECT_TRUE(c.items().isEmpty());
        EXPECT_EQ(c.filteredItems().size(), 4);
        EXPECT_EQ(dialogs->count(), 0) << "failures show overlays, never a dialog";
    }
}

TEST_F(OnlineItemsViewControllerTest, ADeleteRemovesTheRowOnlyWhenTheServerSaysSuccess) {
    signIn("11", "admin", 3);
    // Dialogs are answered automatically, so the loop below needs no answer() of its own.
    dialogs->setAutoAnswer(true);
    struct Case {
        const char* name;
        std::function<void()> script;
        bool removed;
        QString message;  // of the error dialog; empty when success
    };
    // Success comes last because it removes item 1; the refusals before it expect all four rows to
    // be there still.
    const QList<Case> cases{
        {"refused with a reason",
         [&] { server->replyJson("/items/deleteitems.php", {{"status", "failure"}, {"message", "Item is on an invoice"}}); },
         false, "Item is on an invoice"},
        {"refused without a reason", [&] { server->replyJson("/items/deleteitems.php", {{"status", "failure"}}); }, false,
         txt("1570")},
        {"HTTP 500", [&] { server->replyStatus("/items/deleteitems.php", 500); }, false, txt("626")},
        {"success", [&] { server->replyJson("/items/deleteitems.php", {{"status", "success"}}); }, true, ""},
    };
    replyItems();
    ItemsViewController c{std::make_unique<OnlineItemsStore>()};
    start(c);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Both the wait and lastRequest() must see this case's dialog, not the one before.
        dialogs->clear();
        k.script();
        c.deleteItem("1", "tea.png");
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
        // By the time the result dialog is up the deleting flag is down again, after a failure as
        // well as a success.
        EXPECT_FALSE(c.isDeleting());
        const auto shown = dialogs->lastRequest();
        if (k.removed) {
            EXPECT_EQ(shown.kind, DialogPresenter::Kind::Success);
            EXPECT_EQ(shown.title, txt("24"));
            EXPECT_EQ(shown.message, txt("25"));
            // The scripted list still contains Tea, so its absence comes from removing the row in
            // the controller, not from loading the list again. Both lists must lose it.
            EXPECT_EQ(names(c.items()), QStringList({"Cake", "Coffee", "Bun"}));
            EXPECT_EQ(names(c.filteredItems()), QStringList({"Cake", "Coffee", "Bun"}));
        } else {
            EXPECT_EQ(shown.kind, DialogPresenter::Kind::Error);
            EXPECT_EQ(shown.title, txt("105"));
            EXPECT_EQ(shown.message, k.message);
            EXPECT_EQ(c.items().size(), 4);
            EXPECT_EQ(c.filteredItems().size(), 4);
        }
    }
    const auto sent = requestsTo("/items/deleteitems.php");
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last().form, (QMap<QString, QString>{{"id", "1"}, {"image", "tea.png"}}));
}

}  // namespace

namespace {

TEST_F(OnlineItemsViewControllerTest, AddAndEditOpenTheirFormsOnlyWithTheRightToAddItems) {
    const ItemsModel tea = ItemsModel::fromJson(item(1, "Tea", 4, "Drinks", 3).toVariantMap());
    // onInit() is not called: opening the forms needs no loaded list. The same controller serves
    // both passes, so the right has to be read at each action, not remembered from construction.
    ItemsViewController c{std::make_unique<OnlineItemsStore>()};
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "refused");
        prefs().setString("userType", "cashier");
        prefs().setBool("can_add_items", allowed);
        nav->calls.clear();
        dialogs->clear();
        c.goToAddItem();
        c.goToEditItem(tea);
        if (!allowed) {
            EXPECT_TRUE(nav->calls.isEmpty());
            EXPECT_EQ(dialogs->count(), 2) << "the permission-denied dialog, once per action";
            continue;
        }
        EXPECT_EQ(dialogs->count(), 0);
        ASSERT_EQ(nav->calls.size(), 2);
        EXPECT_EQ(nav->calls[0].route, QString("/onlineItemsAdd"));
        EXPECT_EQ(nav->calls[1].route, QString("/onlineItemsEdit"));
        // The edit route carries the item as a map nested under "itemsModel", so the form can read
        // its fields, here items_id 1, from the arguments.
        EXPECT_EQ(nav->calls[1].args.toMap().value("itemsModel").toMap().value("items_id").toString(), QString("1"));
    }
}

}  // namespace
