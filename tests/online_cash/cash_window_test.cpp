// The online cash box and bank pages reached through the program's window.
#include "online_cash/online_cash_fixture.h"

#include "app/app_navigator.h"
#include "data/services/branch_manager.h"
#include "routes/app_routes.h"
#include "screen/online_screen/online_treasury_and_bank/online_bank_view.h"
#include "screen/online_screen/online_treasury_and_bank/online_treasury_add.h"
#include "screen/online_screen/online_treasury_and_bank/online_treasury_view.h"
#include "support/app_window.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/treasury/cash_list_page.h"

#include <QLabel>
#include <QPushButton>

// Every page here draws on the same seeded data: one cash box with id 7 and two banks with ids 5
// and 6, all in branch 3. The differing row counts let a test tell a loaded box list (1 row) from
// a loaded bank list (2 rows).
class ControlsThroughTheWindow : public OnlineCashTest {
protected:
    void SetUp() override {
        OnlineCashTest::SetUp();
        prefs().setString(QStringLiteral("lang"), QStringLiteral("en"));
        // The stored branch name is what the frame's branch line is compared with at the end of
        // the test, so the two must stay equal.
        prefs().setString(BranchManager::kIdKey, QStringLiteral("3"));
        prefs().setString(BranchManager::kNameKey, QStringLiteral("Main"));
        // The account list is empty on purpose: the cash box's form only has to open here, not
        // offer an account.
        server->replyJson("/accounts/view.php", {{"status", "success"}, {"data", QJsonArray{}}});
        const auto row = [](int id) {
            return QJsonObject{{"id", id}, {"branch_id", 3}, {"name_ar", "أ"}, {"name_en", "A"}, {"bank_name_ar", "ب"},
                               {"bank_name_en", "B"}, {"is_active", 1}, {"current_balance", 20}};
        };
        server->replyJson("/treasury_and_bank/view_treasuries.php",
                          {{"status", "success"}, {"data", QJsonArray{row(7)}}});
        server->replyJson("/treasury_and_bank/view_banks.php",
                          {{"status", "success"}, {"data", QJsonArray{row(5), row(6)}}});
        setLanguage(QStringLiteral("en"));
    }
    void TearDown() override {
        // The window goes first, while the server its pages talk to still exists; the base
        // TearDown releases that server.
        window.reset();
        OnlineCashTest::TearDown();
    }
    // The frame's branch line of the page on top.
    QLabel* branchLine() const {
        // Looked up afresh on each call, because the page on top changes with navigation. The
        // result is null without a page or without such a label, so callers assert on it before
        // reading it.
        QWidget* page = window->page();
        return page ? page->findChild<QLabel*>(QStringLiteral("brandBranch")) : nullptr;
    }
    std::unique_ptr<AppWindow> window;
};

// The banks opened from the menu over a cash box's form load as after a
// fresh start: the server is asked, the branch filter and column show, and
// the frame keeps the branch line.
TEST_F(ControlsThroughTheWindow, OnlineBanksFromTheMenuOverACashBoxFormLoadAsAfterAStart) {
    window = std::make_unique<AppWindow>();
    QList<AppRoute> routes{RealScreens::standIn("/onlineHome")};
    routes.append(appRoutes());
    window->nav()->setRoutes(routes);
    window->open("/onlineHome");
    ASSERT_TRUE(window->openFromMenu("/online-treasury-view"));
    auto* boxes = window->page<OnlineTreasuryView>();
    ASSERT_NE(boxes, nullptr);
    // Waiting for the single box row proves that the list has its reply before the add button is
    // clicked.
    ASSERT_TRUE(waitFor([&] { return boxes->page()->list()->table()->rowCount() == 1; }));
    WindowInput::click(boxes->page()->addButton());
    RealScreens::settle();
    ASSERT_NE(window->page<OnlineTreasuryAdd>(), nullptr);

    // Counted just before the menu is used, so the later check asks for exactly one more request,
    // whatever was loaded earlier. Rows without a new request would mean old data was shown.
    const int bankLoads = server->count("/treasury_and_bank/view_banks.php");
    ASSERT_TRUE(window->openFromMenu("/online-bank-view"));
    auto* banks = window->page<OnlineBankView>();
    ASSERT_NE(banks, nullptr);
    EXPECT_TRUE(waitFor([&] { return banks->page()->list()->table()->rowCount() == 2; })) << "the banks are not loaded";
    EXPECT_EQ(server->count("/treasury_and_bank/view_banks.php"), bankLoads + 1);
    ASSERT_NE(banks->page()->branchFilter(), nullptr);
    // The filter object may exist before it is shown, so its presence is asserted at once and its
    // visibility is waited for.
    EXPECT_TRUE(waitFor([&] { return banks->page()->branchFilter()->isVisible(); })) << "no branch filter";
    EXPECT_FALSE(banks->page()->list()->table()->isColumnHidden(5)) << "no branch column";
    ASSERT_NE(branchLine(), nullptr);
    EXPECT_TRUE(branchLine()->isVisible()) << "the frame lost its branch line";
    EXPECT_EQ(branchLine()->text(), "Main");
}
