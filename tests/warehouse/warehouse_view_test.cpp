/*
 * Opens the warehouse page in the whole app shell and works it through its widgets, found by
 * object name, then checks stat cards, dialogs, routes and database rows. WarehouseViewTest uses
 * the local page on SQLite; OnlineWarehouseViewTest adds a fake server under the online page.
 * Dialogs open and close through the event loop, so tests wait for a dialog to appear before
 * typing and for it to vanish before going on.
 */
#include "support/quiet_wait.h"
#include "warehouse_fixture.h"

#include "app/app_navigator.h"
#include "shell/app_shell_fixture.h"
#include "core/localization/my_translation.h"
#include "widget/warehouse/warehouse_category_dialog.h"
#include "widget/warehouse/warehouse_icon_font.h"
#include "widget/warehouse/warehouse_item_dialog.h"
#include "widget/warehouse/warehouse_quick_action.h"
#include "widget/warehouse/warehouse_stat_card.h"
#include "widget/warehouse/warehouse_view_base.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QToolButton>

namespace {

// Both page() and find() go through app, so openApp() has to run before either is used.
class WarehouseViewTest : public AppShellTest {
protected:
    // Null when the current page is of another type, so a check against null also proves that the
    // route led to a warehouse page.
    WarehouseViewBase* page() const { return qobject_cast<WarehouseViewBase*>(app->navigator()->currentPage()); }
    // Pages live in the zoom frame's scene, dialogs on the window: look in both.
    template <class T> T* find(const QString& name) const {
        // The window is searched first, so a dialog's widget wins over one of the same name on the
        // page. Null means that neither has it.
        if (T* onWindow = app->findChild<T*>(name)) return onWindow;
        return page() ? page()->findChild<T*>(name) : nullptr;
    }
    // Types any text key by key (QTest's key clicks take Latin-1 only).
    static void type(QWidget* w, const QString& text) {
        ASSERT_NE(w, nullptr);
        for (const QChar ch : text) {
            // The key code is 0 because the character travels as the event's text. The events are
            // delivered straight to the widget and handled before sendEvent() returns.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(w, &press);
            QCoreApplication::sendEvent(w, &release);
        }
    }
    // A failing statement marks the test as failed and gives an empty value, as a result without
    // rows does.
    static QVariant scalar(const QString& sql) {
        QSqlQuery q(SqliteService::db());
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        return q.next() ? q.value(0) : QVariant();
    }
};

// The order matters: the item dialog picks from existing departments, so the department is saved
// first and its prefix then starts the item's code.
TEST_F(WarehouseViewTest, DepartmentThenCodedItemFromTheDashboard) {
    MyApp* w = openApp();
    w->start(QStringLiteral("/localWarehouseView"));
    ASSERT_NE(page(), nullptr);
    ASSERT_FALSE(page()->isShowingLoadingPage());

    find<QAbstractButton>("warehouseQuickAction1")->click();
    ASSERT_TRUE(waitFor([&] { return w->findChild<WarehouseCategoryDialog*>() != nullptr; }));
    auto* prefix = find<QLineEdit>("warehousePrefixField");
    ASSERT_NE(prefix, nullptr);
    prefix->setFocus();
    QTest::keyClicks(prefix, "frtx");
    EXPECT_EQ(prefix->text(), QString("FRT"));  // upper-cased, no fourth character
    type(find<QLineEdit>("warehouseCategoryNameAr"), "فواكه");
    QTest::keyClicks(find<QLineEdit>("warehouseCategoryNameEn"), "Fruits");
    find<QAbstractButton>("warehouseColor_#4CAF50")->click();
    auto* leaf = find<QToolButton>("warehouseIcon_leaf");
    leaf->click();
    // The icon is stored under the name "leaf" but drawn with the glyph that the font knows as
    // "eco".
    EXPECT_EQ(leaf->text(), WarehouseIconFont::glyph("eco"));
    EXPECT_TRUE(leaf->property("selected").toBool());
    find<QAbstractButton>("warehouseDialogSave")->click();
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message == txt("1547"); }));
    // The item dialog opened next has a save button of the same name, so find() could return the
    // old one while this dialog still exists.
    ASSERT_TRUE(waitFor([&] { return w->findChild<WarehouseCategoryDialog*>() == nullptr; }));
    EXPECT_EQ(scalar("SELECT name_ar || '|' || prefix || '|' || color || '|' || icon FROM warehouse_categories").toString(),
              QString("فواكه|FRT|#4CAF50|leaf"));
    EXPECT_EQ(page()->statCard(1)->value(), QString("1"));

    find<QAbstractButton>("warehouseQuickAction2")->click();
    ASSERT_TRUE(waitFor([&] { return w->findChild<WarehouseItemDialog*>() != nullptr; }));
    auto* picker = find<QComboBox>("warehouseItemDepartment");
    ASSERT_EQ(picker->count(), 1);
    // Nothing is preselected, even with just one department. The user has to choose, and the Down
    // key does so here.
    EXPECT_EQ(picker->currentIndex(), -1);
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Down);
    ASSERT_EQ(picker->currentIndex(), 0);
    // Before saving, the note can show only the prefix and a placeholder. The number itself, 0001
    // for the first item, is known once the item is stored.
    EXPECT_TRUE(find<QLabel>("warehouseCodeNote")->text().endsWith("FRT-XXXX"));
    type(find<QLineEdit>("warehouseItemNameAr"), "تفاح 1 كجم");
    QTest::keyClicks(find<QLineEdit>("warehouseItemNameEn"), "Apple 1 kg");
    find<QAbstractButton>("warehouseDialogSave")->click();
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message.endsWith(" : FRT-0001"); }))
        << dialogs->lastRequest().message.toStdString();
    // The new item starts with no stock; SQLite turns the stored real number into the text "0.0".
    EXPECT_EQ(scalar("SELECT code || '|' || name_en || '|' || current_stock FROM warehouse_items").toString(),
              QString("FRT-0001|Apple 1 kg|0.0"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM warehouse_categories").toInt(), 1);
    EXPECT_EQ(page()->statCard(0)->value(), QString("1"));
    EXPECT_EQ(page()->statCard(5)->value(), QString("1"));  // stock 0 is out
}

// A two-letter prefix is refused with text 1558, and nothing is written to the table.
TEST_F(WarehouseViewTest, InvalidDepartmentKeepsTheDialogOpen) {
    MyApp* w = openApp();
    w->start(QStringLiteral("/localWarehouseView"));
    find<QAbstractButton>("warehouseQuickAction1")->click();
    ASSERT_TRUE(waitFor([&] { return w->findChild<WarehouseCategoryDialog*>() != nullptr; }));
    QTest::keyClicks(find<QLineEdit>("warehouseCategoryNameAr"), "x");
    QTest::keyClicks(find<QLineEdit>("warehouseCategoryNameEn"), "x");
    QTest::keyClicks(find<QLineEdit>("warehousePrefixField"), "ab");
    find<QAbstractButton>("warehouseDialogSave")->click();
    EXPECT_EQ(dialogs->lastRequest().message, txt("1558"));
    // Closing a dialog may be queued, so pending work has to run before the dialog's presence
    // proves that it was kept open.
    runQueuedWork();
    EXPECT_NE(w->findChild<WarehouseCategoryDialog*>(), nullptr);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM warehouse_categories").toInt(), 0);
}

// Of the three user types only "warehouse" gets no back button. The empty figures and the quick
// actions are the same for all three.
TEST_F(WarehouseViewTest, EmptyStoreAndTheBackButtonRule) {
    struct Case {
        const char* userType;
        bool back;
    };
    for (const Case& c : {Case{"warehouse", false}, Case{"admin", true}, Case{"stock", true}}) {
        SCOPED_TRACE(c.userType);
        prefs().setString("userType", c.userType);
        // The first case opens the app, and later ones start the route again in the same app, so
        // the changed user type must take effect without a new window.
        MyApp* w = app ? app.get() : openApp();
        w->start(QStringLiteral("/localWarehouseView"));
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->findChild<QAbstractButton*>("backButton") != nullptr, c.back);
        const QStringList shown = {page()->statCard(0)->value(), page()->statCard(1)->value(),
                                   page()->statCard(2)->value(), page()->statCard(3)->value(),
                                   page()->statCard(4)->value(), page()->statCard(5)->value()};
        // The third and fourth cards show amounts with one decimal, the others plain counts.
        EXPECT_EQ(shown, (QStringList{"0", "0", "0.0", "0.0", "0", "0"}));
        EXPECT_NE(page()->findChild<QWidget*>("warningMark"), nullptr);
        EXPECT_NE(page()->findChild<QWidget*>("criticalMark"), nullptr);
        EXPECT_EQ(page()->quickActions().size(), 8);  // no sign-out in the local system
        EXPECT_EQ(page()->currentTab(), 0);
        // The action at index 6 is the update, which is ready again once no load is running; the
        // online test below checks the same button during a load.
        EXPECT_TRUE(page()->quickActions()[6]->isEnabled());
    }
}

TEST_F(WarehouseViewTest, BackReturnsToThePageBeneath) {
    prefs().setString("userType", "admin");
    MyApp* w = openApp();
    w->start(QStringLiteral("/localHome"));
    // This puts the page on top of the home page, which gives the back button somewhere to return
    // to.
    w->navigator()->to(QStringLiteral("/localWarehouseView"));
    ASSERT_NE(page(), nullptr);
    find<QAbstractButton>("backButton")->click();
    ASSERT_TRUE(waitFor([&] { return w->navigator()->currentRoute() == QStringLiteral("/localHome"); }));
    EXPECT_EQ(w->navigator()->stack(), QStringList{"/localHome"});
}

TEST_F(WarehouseViewTest, EveryDepartmentIconIsInTheBundledFont) {
    QFile f(":/fonts/MaterialIcons-Regular.ttf");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The font is built from the file's own bytes, so a glyph from some installed font cannot hide
    // one that is lacking here.
    const QRawFont font(f.readAll(), 24);
    ASSERT_TRUE(font.isValid());
    for (const char* name : {"category", "apple", "leaf", "grain", "water_drop", "inventory", "local_drink", "egg",
                             "lunch_dining", "restaurant", "bakery_dining", "icecream"}) {
        SCOPED_TRACE(name);
        // A result of 0 stands for a name without a glyph, so it is ruled out before the font is
        // asked.
        const char16_t cp = WarehouseIconFont::codepoint(name);
        ASSERT_NE(cp, 0);
        EXPECT_TRUE(font.supportsCharacter(QChar(cp)));
    }
    // Two names may share one glyph; "leaf" is a second name for "eco".
    EXPECT_EQ(WarehouseIconFont::codepoint("leaf"), WarehouseIconFont::codepoint("eco"));
}

class OnlineWarehouseViewTest : public WarehouseViewTest {
protected:
    // The paths answer with empty lists by default, and a test sets its own reply for the one it
    // cares about before the page opens.
    void SetUp() override {
        WarehouseViewTest::SetUp();
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        for (const char* p : {"/warehouse/view_categories.php", "/warehouse/view_items.php",
                              "/warehouse/view_transactions.php", "/warehouse/view_inventory_reports.php",
                              "/branches/viewbranches.php", "/managers/viewmanagers.php"})
            server->replyJson(p, {{"status", "success"}, {"data", QJsonArray{}}});
    }
    void TearDown() override {
        // The app is destroyed before the server, so no page is left that could still send
        // requests when the server goes.
        app.reset();
        AppLink::reset();
        WarehouseViewTest::TearDown();
        server.reset();
    }
    std::unique_ptr<FakeCompanyServer> server;
};

TEST_F(OnlineWarehouseViewTest, TitleBackButtonAndSignOutByUserType) {
    struct Case {
        const char* userType;
        const char* titleKey;
        bool back;
    };
    prefs().setString("selected_branch_id", "1");
    // Title and back button vary separately: "warehouse" and "cashier" share a title, but only
    // "cashier" has the button.
    for (const Case& c : {Case{"admin", "1592", true}, Case{"warehouse", "1578", false}, Case{"cashier", "1578", true}}) {
        SCOPED_TRACE(c.userType);
        prefs().setString("userType", c.userType);
        MyApp* w = app ? app.get() : openApp();
        w->start(QStringLiteral("/onlineWarehouseView"));
        ASSERT_NE(page(), nullptr);
        ASSERT_TRUE(waitFor([&] { return server->count("/warehouse/view_inventory_reports.php") > 0; }));
        EXPECT_EQ(page()->findChild<QLabel*>("warehouseTitle")->text(), txt(c.titleKey));
        EXPECT_EQ(page()->findChild<QAbstractButton*>("backButton") != nullptr, c.back);
        ASSERT_EQ(page()->quickActions().size(), 9);
        EXPECT_EQ(page()->quickActions()[8]->text(), txt("1596"));
        // The next case waits for a request to the same path, and one left over from this case
        // would end that wait at once.
        server->clearRequests();
    }
}

// Once departments have arrived, a load still in progress covers the page with the overlay instead
// of replacing it with the loading page.
TEST_F(OnlineWarehouseViewTest, ALoadWithDepartmentsShowsTheVeilAndABusyUpdate) {
    prefs().setString("selected_branch_id", "1");
    prefs().setString("userType", "admin");
    server->replyJson("/warehouse/view_categories.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 1}, {"prefix", "FRT"}}}}});
    // The items request is never answered, so the load stays unfinished and the checks below
    // cannot miss the loading state.
    server->replyNever("/warehouse/view_items.php");
    MyApp* w = openApp();
    w->start(QStringLiteral("/onlineWarehouseView"));
    ASSERT_TRUE(waitFor([&] { return server->count("/warehouse/view_items.php") > 0; }));
    ASSERT_NE(page(), nullptr);
    EXPECT_FALSE(page()->isShowingLoadingPage());
    EXPECT_TRUE(page()->loadingOverlay()->isVisible());
    EXPECT_TRUE(page()->quickActions()[6]->isBusy());
    EXPECT_FALSE(page()->quickActions()[6]->isEnabled());
}

}  // namespace
