/*
 * Checks what the add and edit controllers for categories send to the company server and what the
 * user sees afterwards. Both take their names from text fields, post through an
 * OnlineCategoriesStore and, on success, cause the category list to be requested again, so the
 * list path needs a scripted reply as well. Adding depends on a selected branch, while editing
 * depends on setCategory having supplied the stored names to compare with.
 */
#include "online_items_fixture.h"

#include "controller/categories/category_form_controller.h"
#include "data/data_source/remote/categories_data/online_categories_store.h"
#include "core/localization/my_translation.h"

namespace {

class OnlineCategoryFormsTest : public OnlineItemsTest {
protected:
    static void selectBranch(const QString& id) {
        BranchesModel b;
        b.id = id;
        b.nameAr = "فرع";
        b.nameEn = "Branch";
        BranchManager::setSelectedBranch(b);
    }
    // Waiting on this is needed where no dialog appears: a refused add can be noticed only by the
    // status leaving loading.
    static StatusRequest settled(const CategoryFormController& c) { return c.statusRequest(); }
};

TEST_F(OnlineCategoryFormsTest, AddSendsTheInstallationsBranchAndRefusesWithoutOne) {
    CategoriesAddController c{std::make_unique<OnlineCategoriesStore>()};
    c.nameAr.setText("مشروبات");
    // The trailing space is deliberate input; the form checked at the end still carries "Drinks "
    // untrimmed.
    c.nameEn.setText("Drinks ");
    c.addCategories();
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("1351"));
    EXPECT_EQ(c.statusRequest(), StatusRequest::none);

    selectBranch("5");
    dialogs->clear();
    server->replyJson("/categories/addcategories.php", {{"status", "failure"}, {"message", "duplicate"}});
    c.addCategories();
    ASSERT_TRUE(waitFor([&] { return settled(c) != StatusRequest::loading; }));
    EXPECT_EQ(c.statusRequest(), StatusRequest::failure);
    EXPECT_EQ(dialogs->count(), 0) << "a refusal shows the failure overlay, no message";

    server->replyJson("/categories/addcategories.php", {{"status", "success"}});
    server->replyJson("/categories/viewcategories.php", {{"status", "empty"}});
    c.addCategories();
    // The list request is the last effect to wait for. Once it has arrived, the status, the dialog
    // and the navigation can be checked without further waits.
    ASSERT_TRUE(waitFor([&] { return server->count("/categories/viewcategories.php") == 1; }, 4000));
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
    EXPECT_EQ(dialogs->shown().first().request.message, txt("25"));
    ASSERT_FALSE(nav->calls.isEmpty());
    EXPECT_EQ(nav->calls.last().how, QString("offAll"));
    EXPECT_EQ(nav->calls.last().route, QString("/onlineCategoriesView"));
    EXPECT_EQ(requestsTo("/categories/addcategories.php").last().form,
              (QMap<QString, QString>{{"namear", "مشروبات"}, {"nameen", "Drinks "}, {"branch_id", "5"}}));
}

TEST_F(OnlineCategoryFormsTest, EditSendsTheNamesAndIdOnlyAndNothingWhenUnchanged) {
    selectBranch("5");
    CategoriesModel stored;
    stored.id = "4";
    stored.nameAr = "مشروبات";
    stored.nameEn = "Drinks";
    CategoriesEditController c{std::make_unique<OnlineCategoriesStore>()};
    c.setCategory(stored);
    // The fields still equal the stored names, so this call ends in the warning and the return to
    // the list without any request.
    c.editCategories();
    EXPECT_EQ(server->count("/categories/editcategories.php"), 0);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
    EXPECT_EQ(dialogs->lastRequest().message, txt("35"));
    // The recording navigator reports the route of its last call, so this shows that a navigation
    // took place.
    EXPECT_EQ(nav->currentRoute(), QString("/onlineCategoriesView"));

    dialogs->clear();
    c.nameEn.setText("Cold drinks");
    server->replyJson("/categories/editcategories.php", {{"status", "success"}});
    server->replyJson("/categories/viewcategories.php", {{"status", "empty"}});
    c.editCategories();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("25"));
    EXPECT_EQ(server->count("/categories/viewcategories.php"), 1) << "the list reloads before the message";
    // Unlike the add form, this one has no branch_id, although branch 5 is selected.
    EXPECT_EQ(requestsTo("/categories/editcategories.php").last().form,
              (QMap<QString, QString>{{"namear", "مشروبات"}, {"nameen", "Cold drinks"}, {"id", "4"}}));
}

}  // namespace
