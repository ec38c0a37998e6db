/*
 * Opens the items list through the app's routes against a scripted server and judges each click or
 * typed text by the rows shown, the requests sent and the dialogs raised. The fixture signs in and
 * scripts a four-row list before it builds the screens; a test then navigates to the page and
 * waits, because replies arrive through the event loop. Within a test the steps build on one
 * another: filters, removed rows and the dialog count carry over from one check to the next.
 */
#include "online_items_fixture.h"

#include "app/app_navigator.h"
#include "controller/items/items_view_controller.h"
#include "core/localization/my_translation.h"
#include "routes/app_routes.h"
#include "screen/online_screen/online_items/online_items_view.h"
#include "support/real_screens.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/handling_data_view.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The online items list as the program opens it for an administrator.
class OnlineItemsScreenTest : public OnlineItemsTest {
protected:
    // Mode, sign-in, permission, branch and list reply are set before the screens are built, so
    // that whatever a screen reads when it is created is already there.
    void SetUp() override {
        OnlineItemsTest::SetUp();
        prefs().setString("mode", "online");
        signIn("1", "admin", 3);
        allow("can_delete_items");
        BranchesModel b;
        b.id = "3";
        b.nameAr = "أول";
        b.nameEn = "First";
        BranchManager::setSelectedBranch(b);
        // Items 1 to 4 belong to branches 3, 8, 8 and 3, so branch 8 leaves Cake and Coffee. Tea
        // alone has an image, which is why deleting Coffee later sends an empty one.
        server->replyJson("/items/viewitems.php",
                          {{"status", "success"},
                           {"data", QJsonArray{named(item(1, "Tea", 4, "Drinks", 3, "tea.png")),
                                               named(item(2, "Cake", 9, "Sweets", 8)), named(item(3, "Coffee", 4, "Drinks", 8)),
                                               named(item(4, "Bun", 9, "Sweets", 3))}}});
        screens = std::make_unique<RealScreens>(appRoutes());
    }
    // The screens are destroyed first, while what the base fixture set up for them still exists.
    void TearDown() override {
        screens.reset();
        OnlineItemsTest::TearDown();
    }
    // The item with its branch's names, as the server joins them.
    static QJsonObject named(QJsonObject o) {
        // toInt() gives 0 for a JSON string, so the branch must be a number here: a text "3" would
        // get the second branch's names.
        const bool first = o.value("branch_id").toInt() == 3;
        o["branches_name_ar"] = first ? "أول" : "ثاني";
        o["branches_name_en"] = first ? "First" : "Second";
        return o;
    }
    // Null while another kind of page, or none, is current. The waits therefore test page() before
    // using it; shownNames() and column() do not, so call them after such a wait.
    OnlineItemsView* page() const { return qobject_cast<OnlineItemsView*>(screens->nav()->currentPage()); }
    // The English names of the rows the table shows, in order.
    QStringList shownNames() const {
        QStringList out;
        CustomDataTable* t = page()->table();
        // The name is read by position, so a column inserted before index 2 would change what the
        // name checks compare.
        for (int r = 0; r < t->rowCount(); ++r) out.append(t->cellText(r, 2));
        return out;
    }
    // Looks the column up by its translated header and gives -1 when the table has no such header,
    // which the wait for the Branch column relies on.
    int column(const char* key) const { return int(page()->columnHeaders().indexOf(txt(key))); }
    std::unique_ptr<RealScreens> screens;
};

// A list reply that cannot be read is a failed load: the page says why and
// offers to try again, never the empty "no data" look; the retry loads it.
TEST_F(OnlineItemsScreenTest, AnUnreadableReplyShowsWhyAndARetryThatLoadsTheList) {
    // The failure text and the button are compared with English literals, so the language is set
    // before the page is built.
    setLanguage("en");
    server->replyRaw("/items/viewitems.php", "<br /><b>Fatal error</b>: Uncaught PDOException in items.php");
    screens->nav()->to("/onlineItemsView");
    HandlingDataView* view = nullptr;
    // The view is looked up anew on each poll, because neither the page nor its child need exist
    // yet; the pointer found last is used by the checks below.
    ASSERT_TRUE(waitFor([&] {
        view = page() ? page()->findChild<HandlingDataView*>() : nullptr;
        return view && view->statusRequest() == StatusRequest::serverException;
    }, 5000));
    RealScreens::settle();
    EXPECT_EQ(view->layer(), HandlingDataView::Layer::Failure);
    auto* why = view->findChild<QLabel*>("statusFailureText");
    ASSERT_TRUE(why);
    EXPECT_TRUE(why->isVisible());
    EXPECT_EQ(why->text(), "The server's reply could not be read, so nothing was loaded.");
    EXPECT_FALSE(view->findChild<QWidget*>("statusEmpty")->isVisible()) << "not the no-data look";
    QPushButton* retry = view->retryButton();
    ASSERT_TRUE(retry->isVisible());
    EXPECT_EQ(retry->text(), "Retry");

    // The new reply must be in place before the click. Its single row also tells the retry's
    // result from the fixture's four rows.
    server->replyJson("/items/viewitems.php", {{"status", "success"}, {"data", QJsonArray{named(item(1, "Tea", 4, "Drinks", 3))}}});
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return page()->table()->rowCount() == 1; }, 5000));
    // One request for the failed load and one for the retry; a third would mean that the click
    // loaded twice.
    EXPECT_EQ(requestsTo("/items/viewitems.php").size(), 2);
    EXPECT_FALSE(view->isDimmed());
    EXPECT_FALSE(why->isVisible());
}

TEST_F(OnlineItemsScreenTest, AnAdministratorPicksABranchSearchesAndDeletesThroughTheConfirmation) {
    screens->nav()->to("/onlineItemsView");
    ASSERT_TRUE(waitFor([&] { return page() && page()->table()->rowCount() == 4; }, 5000));
    ASSERT_TRUE(waitFor([&] { return column("95") >= 0; })) << "the Branch column comes with the administrator";
    const auto loads = requestsTo("/items/viewitems.php");
    ASSERT_EQ(loads.size(), 1);
    // The signed-in user has branch 3, yet no branch_id is sent: an administrator's load covers
    // all branches, and the filter below works on the loaded rows.
    EXPECT_EQ(loads.first().form, (QMap<QString, QString>{{"user_type", "admin"}}));
    EXPECT_EQ(page()->table()->cellText(0, column("95")), QString("أول"));

    // The branch filter narrows the loaded rows without asking the server.
    QComboBox* branches = page()->branchFilter()->comboBox();
    const int second = branches->findData("8");
    ASSERT_GE(second, 0);
    // QComboBox emits activated for a user's choice and not for setCurrentIndex(), so the signal
    // is raised by hand to stand for the pick.
    Q_EMIT branches->activated(second);
    EXPECT_EQ(shownNames(), QStringList({"Cake", "Coffee"}));

    // The search narrows within the branch; erasing it leaves the branch's rows.
    page()->searchField()->setText("COF");
    EXPECT_EQ(shownNames(), QStringList({"Coffee"}));
    page()->searchField()->clear();
    EXPECT_EQ(shownNames(), QStringList({"Cake", "Coffee"}));
    EXPECT_EQ(requestsTo("/items/viewitems.php").size(), 1);

    // A refused delete keeps the row and says why; "Yes" on a granted one removes it.
    server->replyJson("/items/deleteitems.php", {{"status", "failure"}, {"message", "On an invoice"}});
    // Row 1 counts within the filtered rows: Cake is 0 and Coffee is 1, so the delete must reach
    // item 3, not the second item loaded.
    RealScreens::clickAction(page()->table(), 1, column("34"));
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("15"));
    dialogs->answer(true);
    // The count is not reset, so 2 means the confirmation plus the refusal that follows the
    // server's reply.
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }));
    EXPECT_EQ(dialogs->lastRequest().message, QString("On an invoice"));
    EXPECT_EQ(shownNames(), QStringList({"Cake", "Coffee"}));
    // Answers the refusal dialog, so that the next answer goes to the second confirmation.
    dialogs->answer(true);

    server->replyJson("/items/deleteitems.php", {{"status", "success"}});
    RealScreens::clickAction(page()->table(), 1, column("34"));
    dialogs->answer(true);
    ASSERT_TRUE(waitFor([&] { return shownNames() == QStringList({"Cake"}); }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("25"));
    const auto deletes = requestsTo("/items/deleteitems.php");
    ASSERT_EQ(deletes.size(), 2);
    EXPECT_EQ(deletes.last().form, (QMap<QString, QString>{{"id", "3"}, {"image", ""}}));

    // Clearing the filters shows every loaded item left.
    page()->clearFiltersButton()->click();
    // Tea and Bun return from the other branch in their loaded order, while the deleted Coffee
    // stays away.
    EXPECT_EQ(shownNames(), QStringList({"Tea", "Cake", "Bun"}));
}

TEST_F(OnlineItemsScreenTest, AFailedReloadKeepsTheRowsUnderItsOverlayWithoutADialog) {
    screens->nav()->to("/onlineItemsView");
    ASSERT_TRUE(waitFor([&] { return page() && page()->table()->rowCount() == 4; }, 5000));
    auto* c = Services::find<ItemsViewController>();
    ASSERT_NE(c, nullptr);
    const int before = dialogs->count();
    struct Case {
        const char* name;
        std::function<void()> script;
        StatusRequest state;
    };
    const QList<Case> cases{
        {"empty", [&] { server->replyJson("/items/viewitems.php", {{"status", "empty"}}); }, StatusRequest::empty},
        {"refused", [&] { server->replyJson("/items/viewitems.php", {{"status", "failure"}}); }, StatusRequest::failure},
        {"HTTP 500", [&] { server->replyStatus("/items/viewitems.php", 500); }, StatusRequest::serverFailure},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.script();
        c->getData();
        // The three expected states differ from one another, so a state left by the previous case
        // cannot end this wait early.
        ASSERT_TRUE(waitFor([&] { return c->statusRequest() == k.state; }, 5000));
        // Even an "empty" reply leaves the four earlier rows in the table.
        EXPECT_EQ(page()->table()->rowCount(), 4);
    }
    EXPECT_EQ(dialogs->count(), before);
}

}  // namespace
