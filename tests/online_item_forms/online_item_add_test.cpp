/*
 * Drives ItemAddController against the loopback server and checks the fields a save sends, the
 * dialog or state it ends in and where it navigates. Most tests script a reply, open the form
 * through its route, fill it and call addItems, then wait for the request or the dialog before
 * they compare. Replies have to be scripted before the call that asks for them, and a later reply
 * for the same path takes the place of the earlier one. Preferences such as show_images are set
 * before the save because they decide which checks apply.
 */
#include "online_item_forms_fixture.h"
#include "data/data_source/remote/items_data/online_items_store.h"

#include "controller/items/item_add_controller.h"
#include "core/localization/my_translation.h"
#include "support/quiet_wait.h"
#include "support/client_replies.h"
#include "support/route_binding.h"

#include <QTest>

namespace {

class OnlineItemAddTest : public OnlineItemFormsTest {
protected:
    // The administrator is signed in before a form opens, so the manager and branch replies are
    // ready when the controller asks for them.
    void SetUp() override {
        OnlineItemFormsTest::SetUp();
        signIn("admin", 3);
    }
    // The add controller as the add route registers it: categories loading.
    ItemAddController* openForm() {
        // Binding the route registers the controller, and the find below fetches that same
        // instance. Tests using this helper do not delete it.
        bindAsRoute(QStringLiteral("/onlineItemsAdd"));
        auto* c = Services::find<ItemAddController>();
        if (BranchManager::hasSelectedBranch()) {
            // Without a selected branch no categories are requested, and this wait would run out
            // and fail, hence the condition. EXPECT is used because ASSERT cannot stand in a
            // function that returns a value.
            EXPECT_TRUE(waitFor([&] { return c->categoriesList().size() == 2; }));
        }
        return c;
    }
    // The spaces around the name and the blank English name are deliberate: they show that the
    // text fields are sent untrimmed while the default unit made from them is trimmed.
    static void fill(ItemAddController* c) {
        c->nameAr.setText(" شاي ");
        c->nameEn.setText("  ");
        c->descriptionAr.setText("ساخن ");
        c->setSelectedCategoryId("4");
    }
};

TEST_F(OnlineItemAddTest, SaveChecksStopAtTheFirstFailureAndSendNothing) {
    struct Case {
        const char* name;
        bool category;
        bool branch;
        bool typedEmptyBarcode;
        const char* title;
        const char* message;
        bool helpKey;
        int unitRowsAfter;
    };
    // Each row clears one more check than the row before, which fixes the order category, branch,
    // barcode, image. The second row also has an empty barcode, yet expects the branch message, so
    // the branch must be checked first.
    const Case cases[] = {
        {"no category", false, false, true, "8", "173", true, 0},
        {"no branch", true, false, true, "105", "1351", true, 0},
        {"no barcode", true, true, true, "105", "172", false, 1},
        {"no image", true, true, false, "8", "47", true, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The fixture selects branch 3 and an earlier case may have stored it again, so each case
        // starts without one.
        prefs().remove(BranchManager::kIdKey);
        // A new controller for each case, since a default unit left by one attempt would change
        // the next case's unit count.
        auto* c = new ItemAddController(std::make_unique<OnlineItemsStore>());
        c->nameAr.setText("شاي");
        if (k.category) c->setSelectedCategoryId("4");
        if (k.branch) prefs().setString(BranchManager::kIdKey, "3");
        // With automatic generation off, the barcode is whatever was typed, here nothing.
        c->toggleAutoGenerate(!k.typedEmptyBarcode);
        dialogs->clear();
        c->addItems();
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().title, txt(k.title));
        EXPECT_EQ(dialogs->lastRequest().message, txt(k.message));
        EXPECT_EQ(!dialogs->lastRequest().helpTopic.isEmpty(), k.helpKey);
        // The default unit is added before the barcode check and stays in the form.
        EXPECT_EQ(c->unitRows().size(), k.unitRowsAfter);
        EXPECT_FALSE(c->isSaving());
        delete c;
    }
    // A request sent by mistake could still be on its way, and a count of 0 taken too early would
    // prove nothing.
    ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(); }));
    EXPECT_EQ(server->count("/items/additems.php"), 0);
}

TEST_F(OnlineItemAddTest, AFormPostCarriesTheNineFieldsAsTypedAndADefaultUnitWithDecimalPrice) {
    // With images switched off the save passes without a picture, so the request is a plain form
    // post with no parts.
    prefs().setBool("show_images", false);
    server->replyJson("/items/additems.php", {{"status", "success"}});
    auto* c = openForm();
    fill(c);
    c->addAddons();
    c->setAddonField(0, "addons_name_ar", "ثلج \"بارد\"");
    c->setAddonField(0, "addons_price", "2");
    // The barcode is generated, so the expected value is taken from the form before the save
    // instead of being written out.
    const QString barcode = c->generatedBarcode().value_or(QString());
    ASSERT_EQ(barcode.size(), 13);
    c->addItems();
    ASSERT_TRUE(waitFor([&] { return server->count("/items/additems.php") == 1; }));
    const auto sent = requestsTo("/items/additems.php").first();
    EXPECT_TRUE(sent.parts.isEmpty());
    // The whole map is compared, so an extra field fails the test as well as a missing one. Prices
    // go out as decimals, the typed "2" as 2.0, while quantity stays the integer 0.
    const QMap<QString, QString> expected{
        {"namear", " شاي "},
        {"nameen", "  "},
        {"descriptionar", "ساخن "},
        {"descriptionen", ""},
        {"categoriesid", "4"},
        {"branch_id", "3"},
        {"barcode", barcode},
        // English blank: the unit takes the trimmed Arabic name for both.
        {"units", R"([{"unit_name_ar":"شاي","unit_name_en":"شاي","unit_price":0.0,"quantity":0}])"},
        {"addons", R"([{"addons_name_ar":"ثلج \"بارد\"","addons_name_en":"","addons_price":2.0}])"}};
    EXPECT_EQ(sent.form, expected);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() >= 1 && dialogs->lastRequest().title == txt("24"); }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("25"));
    // A second later the list replaces the form.
    ASSERT_TRUE(waitFor([&] {
        return !nav->calls.isEmpty() && nav->calls.last().how == "offAll" && nav->calls.last().route == "/onlineItemsView";
    }, 3000));
}

TEST_F(OnlineItemAddTest, AnImageMakesItOneMultipartRequestWithThePartFiles) {
    server->replyJson("/items/additems.php", {{"status", "success"}});
    auto* c = openForm();
    fill(c);
    // A unit entered by hand keeps the default one from being added, so the units sent below hold
    // a single row and no quantity.
    c->addUnit();
    c->setUnitField(0, "unit_name_ar", "كوب");
    c->setUnitField(0, "unit_name_en", "Cup");
    c->setUnitField(0, "unit_price", "12.5");
    ASSERT_TRUE(c->dropImage({pngFile("tea.png")}));
    c->addItems();
    ASSERT_TRUE(waitFor([&] { return server->count("/items/additems.php") == 1; }));
    const auto sent = requestsTo("/items/additems.php").first();
    EXPECT_EQ(sent.form.value("units"), QString(R"([{"unit_name_ar":"كوب","unit_name_en":"Cup","unit_price":12.5}])"));
    EXPECT_EQ(sent.form.value("namear"), QString(" شاي "));
    // The file travels as a part and is not counted among the nine form fields.
    EXPECT_EQ(sent.form.size(), 9);
    const FakeCompanyServer::Part* file = partNamed(sent, "files");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->fileName, QString("tea.png"));
    // Every PNG file begins with these four bytes, so this shows that the picture's content was
    // sent and not just its name. The hex escape ends before the P, which is no hex digit.
    EXPECT_TRUE(file->data.startsWith("\x89PNG"));
}

TEST_F(OnlineItemAddTest, ARefusedOrFailedSaveShowsItsStateAndNoMessage) {
    prefs().setBool("show_images", false);
    struct Case {
        const char* name;
        std::function<void(FakeCompanyServer&)> script;
        StatusRequest state;
    };
    // Each script replaces the reply for the same path. The last case puts a line of text before
    // valid JSON, which must still count as a success. It stands last because a success goes on to
    // leave the form for the list.
    const QList<Case> cases{
        {"other status", [](FakeCompanyServer& s) { s.replyJson("/items/additems.php", {{"status", "failure"}, {"message", "dup"}}); },
         StatusRequest::failure},
        {"HTTP 500", [](FakeCompanyServer& s) { s.replyStatus("/items/additems.php", 500); }, StatusRequest::serverFailure},
        {"no reply", [](FakeCompanyServer& s) { s.replyNever("/items/additems.php"); }, StatusRequest::serverException},
        {"text before the JSON",
         [](FakeCompanyServer& s) { s.replyJson("/items/additems.php", {{"status", "success"}}, "Notice: x\n"); },
         StatusRequest::success},
    };
    auto* c = openForm();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.script(*server);
        fill(c);
        dialogs->clear();
        c->addItems();
        // The saving flag must be up as soon as addItems returns; otherwise the wait below would
        // end at once and the previous case's state would be compared.
        EXPECT_TRUE(c->isSaving());
        // The longer limit leaves room for the case without a reply, which ends when the client
        // gives up.
        ASSERT_TRUE(waitFor([&] { return !c->isSaving(); }, 5000));
        EXPECT_EQ(c->statusRequest(), k.state);
        if (k.state == StatusRequest::success) {
            ASSERT_EQ(dialogs->count(), 1);
            EXPECT_EQ(dialogs->lastRequest().message, txt("25"));
        } else {
            EXPECT_EQ(dialogs->count(), 0);
        }
    }
}

TEST_F(OnlineItemAddTest, AQuickAddSendsThePickedBranchAndReloadsOnlyItsOpener) {
    prefs().setBool("show_images", false);
    server->replyJson("/items/additems.php", {{"status", "success"}});
    auto* c = openForm();
    ASSERT_TRUE(waitFor([&] { return c->branchChoices().size() == 2; }));
    // An administrator starts on the first branch; the field's choice decides.
    EXPECT_EQ(c->branches().selectedBranchId().value_or(""), QString("3"));
    QObject opener;
    int reloads = 0;
    c->setSelectedCategoryId("9");
    // The category is chosen before the clearing and the name and branch after it, so the request
    // shows what the clearing keeps. The callback counts the reloads and ignores the id it is
    // handed.
    c->clearAddItemsForm(&opener, [&](qint64) { ++reloads; });
    c->nameAr.setText("كعك");
    c->chooseQuickAddBranch(QString("8"));
    // With false the branch picked in the field is sent, 8 here, and not the installation's 3.
    c->addItems(false);
    ASSERT_TRUE(waitFor([&] { return reloads == 1; }));
    const auto sent = requestsTo("/items/additems.php").first();
    EXPECT_EQ(sent.form.value("branch_id"), QString("8"));
    EXPECT_EQ(sent.form.value("categoriesid"), QString("9"));  // the category survives the clearing
    // An ordinary add moves to the list about a second after its success. Waiting 1300 ms goes
    // past that moment, so the missing navigation below means something.
    waitForNothing(1300);
    for (const auto& call : nav->calls) EXPECT_NE(call.route, QString("/onlineItemsView"));
    EXPECT_EQ(server->count("/items/viewitems.php"), 0);
}

TEST_F(OnlineItemAddTest, WithoutAnInstallationBranchTheFormWarnsAndLoadsNoCategories) {
    // Removed before the form opens, which also makes openForm skip its wait for categories.
    prefs().remove(BranchManager::kIdKey);
    auto* c = openForm();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }));
    EXPECT_EQ(dialogs->shown()[0].request.message, txt("1351"));
    EXPECT_EQ(dialogs->shown()[1].request.message, txt("1352"));
    // Two dialogs are open, so two answers are needed before the navigation home is checked.
    dialogs->answer(true);
    dialogs->answer(true);
    ASSERT_FALSE(nav->calls.isEmpty());
    EXPECT_EQ(nav->calls.last().route, QString("/onlineHome"));
    EXPECT_EQ(server->count("/categories/viewcategories.php"), 0);
    EXPECT_TRUE(c->categoriesList().isEmpty());
}

TEST_F(OnlineItemAddTest, UnitLoaderReadsTheServersRowsAndEmptiesOnAnyOtherReply) {
    server->replyJson("/items/get_units.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"unit_name_ar", "كوب"}, {"unit_name_en", "Cup"}, {"unit_price", "0.00"}},
                                           QJsonObject{{"unit_name_ar", "علبة"}, {"unit_name_en", "Box"}, {"unit_price", 9.5}}}}});
    auto* c = openForm();
    bool done = false;
    c->getUnitsForItem("7", [&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_EQ(requestsTo("/items/get_units.php").first().form.value("items_id"), QString("7"));
    ASSERT_EQ(c->itemUnits().size(), 2);
    // A stored price of "0.00" becomes an empty text, while the number 9.5 becomes "9.5".
    EXPECT_EQ(c->itemUnits()[0].unitPrice, QString());
    EXPECT_EQ(c->itemUnits()[1].unitPrice, QString("9.5"));
    EXPECT_EQ(c->statusRequest(), StatusRequest::success);

    server->replyJson("/items/get_units.php", {{"status", "failure"}});
    // The flag is lowered again, or the second wait would pass at once on the first load's result.
    // The callback is expected after a failed reply too.
    done = false;
    c->getUnitsForItem("7", [&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_TRUE(c->itemUnits().isEmpty());
    EXPECT_EQ(c->statusRequest(), StatusRequest::failure);
}

}  // namespace
