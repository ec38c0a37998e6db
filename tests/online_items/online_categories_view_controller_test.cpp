/*
 * Drives CategoriesViewController over an OnlineCategoriesStore against the scripted company
 * server, covering the branch-bound list load, the delete of a row and the saving of printer
 * settings. Each test scripts a reply per path, lets the controller act, waits for a callback or a
 * dialog, and then compares the controller's lists, the dialog texts and the form the server
 * received. A reply has to be scripted before the call that needs it, and a load sends nothing
 * until a branch is selected.
 */
#include "online_items_fixture.h"

#include "controller/categories/categories_view_controller.h"
#include "data/data_source/remote/categories_data/online_categories_store.h"
#include "core/localization/my_translation.h"

namespace {

class OnlineCategoriesViewControllerTest : public OnlineItemsTest {
protected:
    static void selectBranch(const QString& id) {
        BranchesModel b;
        b.id = id;
        b.nameAr = "فرع";
        b.nameEn = "Branch";
        BranchManager::setSelectedBranch(b);
    }
    // Ids and enable_printing come once as a JSON number and once as text, so one reply covers
    // both spellings. Both ids end up as strings, while only the numeric 1 switches printing on.
    void replyCategories() {
        server->replyJson("/categories/viewcategories.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 4}, {"name_ar", "مشروبات"}, {"name_en", "Drinks"},
                                                           {"printer_name", "Bar"}, {"enable_printing", 1}},
                                               QJsonObject{{"id", "9"}, {"name_ar", "حلويات"}, {"name_en", "Sweets"},
                                                           {"enable_printing", "1"}}}}});
    }
    // getData runs its callback for refusals and failures too, so the flag gets set whatever
    // status the load ends with. ASSERT_TRUE returns from this helper only: a load that times out
    // is recorded as a failure, but the calling test goes on.
    void load(CategoriesViewController& c) {
        bool done = false;
        c.getData([&] { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }, 5000));
    }
    QStringList ids(const QList<CategoriesModel>& list) {
        QStringList out;
        // A row without an id appears as "?" instead of dropping out of the comparison.
        for (const CategoriesModel& m : list) out.append(m.id.value_or("?"));
        return out;
    }
};

TEST_F(OnlineCategoriesViewControllerTest, TheListAsksForTheInstallationsBranchAndNothingWithoutOne) {
    replyCategories();
    CategoriesViewController c{std::make_unique<OnlineCategoriesStore>()};
    // Has to run before selectBranch, because the refusal depends on no branch being selected.
    load(c);
    EXPECT_EQ(server->count("/categories/viewcategories.php"), 0);
    EXPECT_EQ(c.statusRequest(), StatusRequest::none);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1351"));

    selectBranch("1");
    load(c);
    const auto sent = requestsTo("/categories/viewcategories.php");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().form, (QMap<QString, QString>{{"branch_id", "1"}}));
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
    EXPECT_EQ(ids(c.filteredCategories()), QStringList({"4", "9"}));
    // Each fallback is the opposite of the expected value, so an unset enablePrinting fails either
    // check. The second row must therefore hold a real false.
    EXPECT_TRUE(c.categoriesList()[0].enablePrinting.value_or(false));
    EXPECT_FALSE(c.categoriesList()[1].enablePrinting.value_or(true)) << "the text \"1\" reads as off";
    // Matching ignores case: "SWE" finds "Sweets" and leaves only row 9.
    c.search("SWE");
    EXPECT_EQ(ids(c.filteredCategories()), QStringList({"9"}));

    // Scripting a path again replaces its reply, which takes the same controller from two rows to
    // empty and then to a server error.
    server->replyJson("/categories/viewcategories.php", {{"status", "empty"}});
    load(c);
    EXPECT_EQ(c.statusRequest(), StatusRequest::empty);
    server->replyStatus("/categories/viewcategories.php", 500);
    load(c);
    EXPECT_EQ(c.statusRequest(), StatusRequest::serverFailure);
}

TEST_F(OnlineCategoriesViewControllerTest, ADeleteRemovesTheRowOnlyWhenTheServerSaysSuccess) {
    selectBranch("5");
    replyCategories();
    CategoriesViewController c{std::make_unique<OnlineCategoriesStore>()};
    load(c);
    struct Case {
        const char* name;
        std::function<void()> script;
        QString message;  // of the error dialog; empty for success
    };
    // The order matters because all cases share one controller. Both failures expect rows 4 and 9
    // to be present, which holds only until the success case removes row 4.
    const QList<Case> cases{
        {"refused with a reason",
         [&] { server->replyJson("/categories/deletecategories.php", {{"status", "failure"}, {"message", "Has items"}}); },
         "Has items"},
        {"no reply", [&] { server->replyNever("/categories/deletecategories.php"); }, txt("8")},
        {"success", [&] { server->replyJson("/categories/deletecategories.php", {{"status", "success"}}); }, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Without this, the wait below would be satisfied at once by the dialog of the previous
        // case.
        dialogs->clear();
        k.script();
        c.deleteCategories("4");
        ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }, 5000));
        const auto shown = dialogs->lastRequest();
        if (k.message.isEmpty()) {
            EXPECT_EQ(shown.title, txt("24"));
            EXPECT_EQ(shown.message, txt("25"));
            EXPECT_EQ(ids(c.filteredCategories()), QStringList({"9"}));
        } else {
            EXPECT_EQ(shown.title, txt("105"));
            EXPECT_EQ(shown.message, k.message);
            EXPECT_EQ(ids(c.filteredCategories()), QStringList({"4", "9"}));
        }
    }
    EXPECT_EQ(requestsTo("/categories/deletecategories.php").last().form, (QMap<QString, QString>{{"id", "4"}}));
}

TEST_F(OnlineCategoriesViewControllerTest, ThePrinterUpdateSendsSevenFieldsAndKeepsTheListOnARefusal) {
    selectBranch("5");
    replyCategories();
    CategoriesViewController c{std::make_unique<OnlineCategoriesStore>()};
    load(c);
    // This is a copy, so the edits below stay out of the controller's list until
    // savePrinterSettings succeeds.
    CategoriesModel saved = c.categoriesList()[0];
    saved.printerName = std::nullopt;  // cleared in the dialog: goes empty
    saved.printerType = "bluetooth";
    saved.printerMacAddress = "00:11:22:33:44:55";
    saved.enablePrinting = false;

    server->replyJson("/categories/update_printer.php", {{"status", "failure"}});
    c.savePrinterSettings(saved);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1515"));
    EXPECT_EQ(c.categoriesList()[0].printerName.value_or(""), QString("Bar"));

    dialogs->clear();
    server->replyJson("/categories/update_printer.php", {{"status", "success"}});
    c.savePrinterSettings(saved);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_EQ(dialogs->lastRequest().title, txt("24"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1514"));
    EXPECT_FALSE(c.filteredCategories()[0].printerName.has_value());
    // Unset fields still travel, as empty text, and the false flag goes out as "0". The branch_id
    // is that of the selected branch, 5.
    EXPECT_EQ(requestsTo("/categories/update_printer.php").last().form,
              (QMap<QString, QString>{{"id", "4"}, {"printer_ip", ""}, {"printer_name", ""},
                                      {"printer_mac_address", "00:11:22:33:44:55"}, {"printer_type", "bluetooth"},
                                      {"enable_printing", "0"}, {"branch_id", "5"}}));
}

}  // namespace
