/*
 * Runs the online depreciation screen against a scripted server and checks what the page shows and
 * what it sends. The replies are set before the page opens, since it loads the branches by itself
 * and the tests wait for that. Calculate fills the cards from the reply, and Post sends the branch
 * chosen at that moment. The role signed in decides whether the branch picker is visible.
 */
#include "online_fixed_assets/online_assets_fixture.h"

#include "controller/depreciation/depreciation_calculate_controller.h"
#include "core/services/service_registry.h"
#include "routes/app_routes.h"
#include "screen/online_screen/online_depreciation_calculate/online_depreciation_calculate.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/depreciation/depreciation_cards.h"
#include "widget/depreciation/depreciation_page.h"
#include "widget/general/kit_button.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>

namespace {

// Owns the window on top of the online fixture, which brings the server, the sign-in and the
// recorded requests.
class OnlineDepreciationScreensTest : public OnlineAssetsTest {
protected:
    void SetUp() override {
        OnlineAssetsTest::SetUp();
        prefs().setBool(QStringLiteral("journal_auto_depreciation"), true);
        server->replyJson("/depreciation/post.php", {{"status", "success"}});
        server->replyJson("/fixed_assets/view.php", {{"status", "success"}, {"data", QJsonArray{}}});
        // The amount comes as text and the total, 9.5, differs on purpose from the only entry's 5,
        // so a total added up on the page would be noticed.
        server->replyJson("/depreciation/calculate.php",
                          {{"status", "success"},
                           {"data", QJsonObject{{"entries", QJsonArray{QJsonObject{{"asset_id", 70}, {"asset_name", "سيارة"},
                                                                                   {"name_en", "Car"}, {"depreciation_amount", "5"},
                                                                                   {"net_book_value", 95}}}},
                                                {"total_depreciation", "9.5"}}}});
    }
    void TearDown() override {
        // The window closes before the base fixture takes down the server it talks to.
        screens.reset();
        OnlineAssetsTest::TearDown();
    }
    // Returns null if the route led to another page. A test that needs another user signs in
    // before calling this.
    DepreciationPage* open() {
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage(QStringLiteral("en"));
        screens->nav()->offAllNamed(QStringLiteral("/online-depreciation-calculate"));
        RealScreens::settle();
        auto* v = qobject_cast<OnlineDepreciationCalculate*>(screens->nav()->currentPage());
        return v ? v->page() : nullptr;
    }
    std::unique_ptr<RealScreens> screens;
};

}  // namespace

TEST_F(OnlineDepreciationScreensTest, AdministratorPicksTheBranchCalculatesAndPosts) {
    DepreciationPage* p = open();
    ASSERT_TRUE(p);
    auto* c = Services::find<DepreciationCalculateControllerImp>();
    ASSERT_TRUE(waitFor([&] { return c->branches().isBranchesLoaded(); }));
    RealScreens::settle();
    ASSERT_TRUE(p->branchPicker());
    EXPECT_TRUE(p->branchPicker()->isVisible());
    EXPECT_FALSE(p->postButton()->isVisible());
    EXPECT_FALSE(p->printButton()->isVisible());

    dialogs->setAutoAnswer(true);
    WindowInput::click(p->calculateButton());
    // The reply arrives later, so the row count is awaited and not read right after the click.
    ASSERT_TRUE(waitFor([&] { return p->cards()->rowCount() == 1; }));
    RealScreens::settle();
    const QModelIndex first = p->cards()->index(0, 0);
    // With English set, name_en wins over asset_name.
    EXPECT_EQ(first.data(DepreciationCardsModel::TitleRole).toString(), QStringLiteral("Car"));
    EXPECT_EQ(first.data(DepreciationCardsModel::SubtitleRole).toString(), QStringLiteral("No.: 70"));
    EXPECT_EQ(first.data(DepreciationCardsModel::PositionRole).toString(), QStringLiteral("1"));
    EXPECT_EQ(p->totalValue()->text(), QStringLiteral("9.50"));  // the server's total
    EXPECT_TRUE(p->printButton()->isEnabled());

    // A new branch keeps the list and goes with the post.
    auto* picker = qobject_cast<BranchSelectorWidget*>(p->branchPicker());
    ASSERT_TRUE(picker && picker->comboBox());
    QComboBox* box = picker->comboBox();
    // Picks a neighbour that differs from the current item: from 1 it goes to 0, from 0 or 2 to 1.
    // One arrow key is then enough, Down from 0 and Up otherwise.
    const int target = box->currentIndex() == 1 ? 0 : 1;
    WindowInput::click(box);
    WindowInput::key(box, target > box->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    WindowInput::key(box, Qt::Key_Return);
    RealScreens::settle();
    // Read after the choice, so it is the new branch that the form must carry.
    const QString branch = c->branchId();
    EXPECT_EQ(p->cards()->rowCount(), 1);
    WindowInput::click(p->postButton());
    // The list can be empty before the run is over, so both are awaited.
    ASSERT_TRUE(waitFor([&] { return p->cards()->rowCount() == 0 && !c->isRunning(); }));
    // A single click must send a single request.
    ASSERT_EQ(to("/depreciation/post.php").size(), 1);
    EXPECT_EQ(to("/depreciation/post.php").first().form.value("branch_id"), branch);
    EXPECT_FALSE(p->postButton()->isVisible());
}

TEST_F(OnlineDepreciationScreensTest, OthersSeeNoBranchPicker) {
    signIn("user", "3");
    DepreciationPage* p = open();
    ASSERT_TRUE(p);
    auto* c = Services::find<DepreciationCalculateControllerImp>();
    // Waits until the branches are there, so that a picker hidden only during loading would not
    // pass.
    ASSERT_TRUE(waitFor([&] { return c->branches().isBranchesLoaded(); }));
    RealScreens::settle();
    // The picker exists for this user too and is merely hidden.
    EXPECT_FALSE(p->branchPicker()->isVisible());
    EXPECT_TRUE(p->calculateButton()->isVisible());
}
