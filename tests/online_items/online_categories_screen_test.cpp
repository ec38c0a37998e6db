#include "online_items_fixture.h"

#include "app/app_navigator.h"
#include "core/localization/my_translation.h"
#include "routes/app_routes.h"
#include "screen/online_screen/online_categories/online_categories_view.h"
#include "support/real_screens.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"

#include <QStackedWidget>

namespace {

// The category list as the program opens it, over the real route tables.
class OnlineCategoriesScreenTest : public OnlineItemsTest {
protected:
    void SetUp() override {
        OnlineItemsTest::SetUp();
        prefs().setString("mode", "online");
        signIn("1", "admin", 3);
        BranchesModel b;
        b.id = "3";
        b.nameAr = "أول";
        b.nameEn = "First";
        BranchManager::setSelectedBranch(b);
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    void TearDown() override {
        screens.reset();
        OnlineItemsTest::TearDown();
    }
    OnlineCategoriesView* page() const {
        return qobject_cast<OnlineCategoriesView*>(screens->nav()->currentPage());
    }
    std::unique_ptr<RealScreens> screens;
};

TEST_F(OnlineCategoriesScreenTest, RowsShowTheirPrinterAndLeaveOnlyWhenTheServerDeletes) {
    server->replyJson("/categories/viewcategories.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 4}, {"name_ar", "مشروبات"}, {"name_en", "Drinks"},
                                                       {"printer_type", "bluetooth"},
                                                       {"printer_mac_address", "00:11:22:33:44:55"},
                                                       {"enable_printing", 1}},
                                           QJsonObject{{"id", "9"}, {"name_ar", "حلويات"}, {"name_en", "Sweets"}}}}});
    screens->nav()->to("/onlineCategoriesView");
    ASSERT_TRUE(waitFor([&] { return page() && page()->list()->table()->rowCount() == 2; }));
    CustomDataTable* t = page()->list()->table();
    EXPECT_EQ(requestsTo("/categories/viewcategories.php").first().form.value("branch_id"), QString("3"));
    EXPECT_EQ(t->rowAt(0)->cells[OnlineCategoriesView::PrinterColumn].text, QString("00:11:22:33:44:..."));

    server->replyJson("/categories/deletecategories.php", {{"status", "failure"}, {"message", "Has items"}});
    RealScreens::clickAction(t, 0, OnlineCategoriesView::DeleteColumn);
    ASSERT_EQ(dialogs->count(), 1);
    dialogs->answer(true);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }));
    EXPECT_EQ(dialogs->lastRequest().message, QString("Has items"));
    EXPECT_EQ(t->rowCount(), 2);
    dialogs->answer(true);  // closes the error

    server->replyJson("/categories/deletecategories.php", {{"status", "success"}});
    RealScreens::clickAction(t, 0, OnlineCategoriesView::DeleteColumn);
    dialogs->answer(true);
    ASSERT_TRUE(waitFor([&] { return t->rowCount() == 1 && t->rowAt(0)->key.toString() == "9"; }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("25"));
}

}  // namespace
