/*
 * Opens ItemEditController on a stored item and checks when an edit is sent, with which fields,
 * and what a refusal leaves behind. The item reaches the controller through the recording
 * navigator's arguments, so these are set before the controller is built. A test then changes the
 * branch or the picture, calls editItems and compares the recorded request with the stored values.
 * The branch takes part in the comparison that decides whether anything changed, which is why the
 * form is used only once its branches are loaded.
 */
#include "online_item_forms_fixture.h"
#include "data/data_source/remote/items_data/online_items_store.h"

#include "controller/items/item_edit_controller.h"
#include "core/localization/my_translation.h"
#include "support/client_replies.h"
#include "support/real_screens.h"

#include <QTest>

#include <functional>

namespace {

class OnlineItemEditTest : public OnlineItemFormsTest {
protected:
    // The expected request in the first test repeats these values, so a change here has to be made
    // there too. The second unit's price is the integer 0 and goes out as 0.0.
    static QVariantMap storedItem(const QString& branchId) {
        return {{"items_id", 7},
                {"items_name_ar", "شاي"},
                {"items_name_en", "Tea"},
                {"items_description_ar", ""},
                {"items_description_en", "Hot"},
                {"items_image", "tea_1.png"},
                {"items_categories_id", 4},
                {"categories_id", 4},
                {"branch_id", branchId},
                {"items_barcode", "6281000000017"},
                {"units", QVariantList{QVariantMap{{"unit_name_ar", "كوب"}, {"unit_name_en", "Cup"}, {"unit_price", 12.5}},
                                       QVariantMap{{"unit_name_ar", "إبريق"}, {"unit_name_en", "Pot"}, {"unit_price", 0}}}},
                {"addons", QVariantList{}}};
    }
    // The edit controller as its route registers it, once the branch state is known.
    ItemEditController* openForm(const QString& itemBranch) {
        // The arguments come first because the controller gets its item from the navigator.
        nav->args = QVariantMap{{"itemsModel", storedItem(itemBranch)}};
        auto* c = Services::put<ItemEditController>(new ItemEditController(std::make_unique<OnlineItemsStore>()));
        // Both lists must have arrived: the resolved branch can by itself turn an untouched item
        // into a changed one.
        EXPECT_TRUE(waitFor([&] { return c->branches().isBranchesLoaded() && c->categoriesList().size() == 2; }));
        return c;
    }
};

TEST_F(OnlineItemEditTest, OnlyAChangeIncludingTheBranchIsSentWithItsDecimalPricesAndOldImage) {
    struct Case {
        const char* name;
        const char* userType;
        int userBranch;
        const char* itemBranch;
        // No value means the branch field is left alone.
        std::optional<QString> pick;
        std::optional<QString> sentBranch;  // none: nothing is sent
    };
    // In the third row nothing is picked, but the user belongs to branch 3 and the item to branch
    // 8. The form settles on 3, which differs from the stored 8, so the edit is sent with branch
    // 3.
    const Case cases[] = {
        {"administrator, unchanged", "admin", 3, "3", std::nullopt, std::nullopt},
        {"administrator picks another branch", "admin", 3, "3", QString("8"), QString("8")},
        {"user of branch 3 opens an item of branch 8", "user", 3, "8", std::nullopt, QString("3")},
    };
    server->replyJson("/items/edititems.php", {{"status", "success"}});
    server->replyJson("/items/viewitems.php", {{"status", "empty"}});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The user changes from case to case and must be in place before the form opens. The
        // records are cleared afterwards, so the counts below belong to this case alone.
        signIn(k.userType, k.userBranch);
        server->clearRequests();
        nav->calls.clear();
        dialogs->clear();
        ItemEditController* c = openForm(k.itemBranch);
        if (k.pick) c->branches().onBranchChanged(k.pick);
        c->editItems();
        // An unchanged item is reported as a success with its own message and leads to the list
        // straight away, without a request.
        if (!k.sentBranch) {
            ASSERT_EQ(dialogs->count(), 1);
            EXPECT_EQ(dialogs->lastRequest().title, txt("24"));
            EXPECT_EQ(dialogs->lastRequest().message, txt("35"));
            ASSERT_EQ(nav->calls.size(), 1);
            EXPECT_EQ(nav->calls[0].route, QString("/onlineItemsView"));
            // Lets requests already under way finish, so the count of 0 is not taken too early.
            EXPECT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); }));
            EXPECT_EQ(server->count("/items/edititems.php"), 0);
        } else {
            ASSERT_TRUE(waitFor([&] { return server->count("/items/edititems.php") == 1; }));
            // An edit sends the item's id and the old picture's name besides the nine fields of an
            // add. Comparing the full map also catches a field too many.
            const QMap<QString, QString> expected{
                {"namear", "شاي"},
                {"nameen", "Tea"},
                {"descriptionar", ""},
                {"descriptionen", "Hot"},
                {"categoriesid", "4"},
                {"branch_id", *k.sentBranch},
                {"barcode", "6281000000017"},
                {"id", "7"},
                {"units", R"([{"unit_name_ar":"كوب","unit_name_en":"Cup","unit_price":12.5},)"
                          R"({"unit_name_ar":"إبريق","unit_name_en":"Pot","unit_price":0.0}])"},
                {"addons", "[]"},
                {"imageold", "tea_1.png"}};
            EXPECT_EQ(requestsTo("/items/edititems.php").first().form, expected);
            // The list is reloaded first, the success message follows.
            ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
            EXPECT_EQ(dialogs->lastRequest().message, txt("25"));
            EXPECT_GE(server->count("/items/viewitems.php"), 1);
            ASSERT_FALSE(nav->calls.isEmpty());
            EXPECT_EQ(nav->calls.last().how, QString("offAll"));
            EXPECT_EQ(nav->calls.last().route, QString("/onlineItemsView"));
        }
        // Taken out of the registry before the next case, which registers a new controller for its
        // own user and item.
        Services::remove<ItemEditController>(true);
        RealScreens::settle();
    }
}

TEST_F(OnlineItemEditTest, ANewImageGoesAsPartFilesAndARefusalKeepsTheFormWithoutAMessage) {
    signIn("admin", 3);
    struct Case {
        const char* name;
        std::function<void(FakeCompanyServer&)> script;
        StatusRequest state;
    };
    const QList<Case> cases{
        {"other status", [](FakeCompanyServer& s) { s.replyJson("/items/edititems.php", {{"status", "failure"}}); },
         StatusRequest::failure},
        {"HTTP 500", [](FakeCompanyServer& s) { s.replyStatus("/items/edititems.php", 500); }, StatusRequest::serverFailure},
    };
    // One form serves both cases, so the second save also shows that the first refusal kept the
    // name and the dropped picture.
    ItemEditController* c = openForm("3");
    ASSERT_TRUE(c->dropImage({pngFile("new.png")}));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.script(*server);
        server->clearRequests();
        dialogs->clear();
        c->editItems();
        // The second pass begins with the failure state of the first, so this wait relies on
        // editItems setting the loading state before it returns.
        ASSERT_TRUE(waitFor([&] { return c->statusRequest() != StatusRequest::loading; }));
        EXPECT_EQ(c->statusRequest(), k.state);
        EXPECT_EQ(dialogs->count(), 0);
        EXPECT_EQ(c->nameAr.text(), QString("شاي"));
        const auto sent = requestsTo("/items/edititems.php");
        ASSERT_EQ(sent.size(), 1);
        // The old picture's name is sent even when a new file goes with the request.
        EXPECT_EQ(sent[0].form.value("imageold"), QString("tea_1.png"));
        const FakeCompanyServer::Part* file = partNamed(sent[0], "files");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->fileName, QString("new.png"));
    }
}

}  // namespace
