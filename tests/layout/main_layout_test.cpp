/*
 * The tests check the frame around every page: menu rows, title bar, back button, brand, zoom and
 * language controls, and the lock timer. A test first writes the preferences, then builds a frame
 * of a given width, because the frame takes the user type, name and menu options from them when it
 * is built or shown. Inner widgets are found by object name and clicked, and the effect is read
 * from the navigator, the session, the preferences or the widget itself. Much is run for both the
 * local and the online frame, which share the MainLayout interface.
 */
#include "layout_fixture.h"

#include "core/localization/my_translation.h"
#include "widget/general/bar_button.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/menu_dropdown.h"
#include "widget/general/side_scroll_row.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

namespace {

// Adds a builder for either frame and a lookup by object name, so the tests need no access to a
// frame's inner members.
class MainLayoutTest : public LayoutTest {
protected:
    // The template argument picks the frame and defaults to the local one. The result is returned
    // as the common base, so both kinds fit in one variable. The body is an empty widget, and
    // events are run once so that the first layout is done before a test reads sizes.
    template <class L = CustomLocalMainLayout>
    std::unique_ptr<MainLayout> frame(int width, MainLayoutArgs args = {}) {
        auto f = std::make_unique<L>(new QWidget, std::move(args));
        f->resize(width, 640);
        f->show();
        QApplication::processEvents();
        return f;
    }
    // Searches the whole tree below the widget and gives null when nothing matches. Tests use that
    // null to check that a part is absent.
    template <class T = QWidget>
    static T* child(QWidget* w, const char* name) {
        return w->findChild<T*>(QString::fromLatin1(name));
    }
};

TEST_F(MainLayoutTest, MenuTakesOneRowFrom900AndSplitsTheGroupsBelow) {
    // A second count of 0 stands for a menu in a single row.
    struct Case {
        QString userType;
        int width;
        int first, second;
    };
    // The switch lies exactly at 900 px, which still gives one row. Below it the groups are halved
    // and the first row takes the odd one: 8 becomes 4 and 4, 7 becomes 4 and 3, 6 becomes 3 and
    // 3. "Admin" gets six groups and not eight, so the user type is matched with its exact case.
    const QList<Case> cases = {
        {"admin", 900, 8, 0},     {"admin", 899, 4, 4},     {"accountant", 1400, 7, 0},
        {"accountant", 899, 4, 3}, {"cashier", 900, 6, 0}, {"cashier", 899, 3, 3},
        {"Admin", 899, 3, 3},     {"warehouse", 640, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.userType + " " + QString::number(c.width)).toStdString());
        // Has to come before the frame is built, since the groups depend on it.
        prefs().setString("userType", c.userType);
        for (bool online : {false, true}) {
            auto f = online ? frame<CustomOnlineMainLayout>(c.width) : frame(c.width);
            EXPECT_EQ(f->menuRowCount(), c.second ? 2 : 1);
            EXPECT_EQ(f->firstRowGroups().size(), c.first);
            EXPECT_EQ(f->secondRowGroups().size(), c.second);
            auto* row2 = child(f.get(), "menuRow2");
            // The second row exists in both layouts and is merely hidden when unused, so the
            // lookup may be dereferenced in every case.
            EXPECT_EQ(row2->isVisible(), c.second > 0);
            EXPECT_EQ(child(f.get(), "menuRow1")->height(), MainLayout::kFirstRowHeight);
            if (c.second) {
                EXPECT_EQ(row2->height(), MainLayout::kSecondRowHeight);
            }
        }
    }
    // Growing across the threshold joins the rows again.
    prefs().setString("userType", "admin");
    auto f = frame(899);
    // Resizes the live frame, not a new one, so the rows must be rearranged on a size change as
    // well.
    f->resize(900, 640);
    QApplication::processEvents();
    EXPECT_EQ(f->menuRowCount(), 1);
    EXPECT_EQ(f->firstRowGroups().size(), 8);
}

// At the program's usual window widths (1280 and 1366, less the zoom
// frame's scroll bar) an administrator sees every group of the menu without
// scrolling the row, in Arabic and in English. Where room is short, Home and
// Favorites give up their words (kept as tooltips) before any group hides.
TEST_F(MainLayoutTest, EveryMenuGroupFitsAtTheUsualWindowWidths) {
    prefs().setString("userType", "admin");
    prefs().setString("name", "مدير النظام");
    for (const char* lang : {"ar", "en"}) {
        setLanguage(QString::fromLatin1(lang));
        // 1268 and 1354 are the two usual widths less 12 px; 1906 stands for a wide screen.
        for (const int width : {1268, 1354, 1906}) {
            for (bool online : {false, true}) {
                SCOPED_TRACE(std::string(lang) + " " + std::to_string(width) + (online ? " online" : " local"));
                auto f = online ? frame<CustomOnlineMainLayout>(width) : frame(width);
                ASSERT_EQ(f->firstRowGroups().size(), 8);
                EXPECT_FALSE(child<SideScrollRow>(f.get(), "menuGroupsRow1")->overflows());
                // The visible part of each button has to equal its full rectangle, so even a
                // slightly clipped group fails.
                for (BarButton* g : f->firstRowGroups())
                    EXPECT_EQ(g->visibleRegion().boundingRect(), g->rect()) << g->text().toStdString();
                auto* home = child<BarButton>(f.get(), "homeButton");
                // The tooltip stands in for the missing word, so it is there only while the button
                // shows just its icon.
                if (home->isIconOnly()) {
                    EXPECT_EQ(home->toolTip(), txt("10"));
                } else {
                    EXPECT_TRUE(home->toolTip().isEmpty());
                }
                // Arabic at the usual widths and any language on a wide
                // screen keep the words.
                if (width > 1400 || QLatin1String(lang) == QLatin1String("ar")) {
                    // English at the two narrower widths is left open: the button may show its
                    // word or only the icon there.
                    EXPECT_FALSE(home->isIconOnly());
                }
            }
        }
    }
}

// An empty title counts as no title, so without a back button the title bar is not created at all.
TEST_F(MainLayoutTest, TitleBarOnlyWithABackButtonOrATitle) {
    auto none = frame(1000, {.showBackButton = false, .title = ""});
    EXPECT_EQ(none->titleBar(), nullptr);
    EXPECT_EQ(child(none.get(), "backButton"), nullptr);

    auto* refresh = new QPushButton("R");
    refresh->setObjectName("refreshAction");
    // A back button alone is enough to bring the bar, and the page's own actions appear in it,
    // while no title label is made for the empty title.
    auto backOnly = frame(1000, {.showBackButton = true, .title = "", .actions = refresh});
    ASSERT_NE(backOnly->titleBar(), nullptr);
    EXPECT_NE(child(backOnly.get(), "backButton"), nullptr);
    EXPECT_EQ(child(backOnly.get(), "titleLabel"), nullptr);
    EXPECT_TRUE(child(backOnly.get(), "refreshAction")->isVisible());
    EXPECT_EQ(backOnly->titleBar()->height(), MainLayout::kTitleBarHeight);

    auto titleOnly = frame(1000, {.showBackButton = false, .title = "12"});
    EXPECT_EQ(child(titleOnly.get(), "backButton"), nullptr);
    EXPECT_EQ(child<QLabel>(titleOnly.get(), "titleLabel")->text(), txt("12"));
    auto ready = frame(1000, {.showBackButton = false, .title = "Stock of 2024"});
    // A title that is not a text key is shown as it stands, where "12" above is looked up.
    EXPECT_EQ(child<QLabel>(ready.get(), "titleLabel")->text(), "Stock of 2024");
}

// The two routes give the back button something to close, so a pop can be told from no change.
TEST_F(MainLayoutTest, BackClosesTheRouteOrRunsOnlyTheGivenAction) {
    nav->to("/kitPage");
    nav->to("/kitOther");
    int ran = 0;
    auto custom = frame(1000, {.showBackButton = true, .title = "x", .onBack = [&] { ++ran; }});
    QTest::mouseClick(child<QAbstractButton>(custom.get(), "backButton"), Qt::LeftButton);
    settle();
    EXPECT_EQ(ran, 1);
    // The given action replaces the navigation instead of adding to it: the top route is still
    // there.
    EXPECT_EQ(nav->currentRoute(), "/kitOther");

    auto plain = frame(1000, {.showBackButton = true, .title = "x"});
    QTest::mouseClick(child<QAbstractButton>(plain.get(), "backButton"), Qt::LeftButton);
    settle();
    // Without an action of its own the button closes the top route, which leaves the first one.
    EXPECT_EQ(nav->stack(), QStringList{"/kitPage"});
}

// The lock timer is restarted by presses and by moves with a button held. A check of a running
// timer means something only if the timer was stopped just before.
TEST_F(MainLayoutTest, PointerPressesAndDragsRestartTheLockTimerHoverWheelAndKeysDoNot) {
    prefs().setString("id", "7");
    auto f = frame(1000, {.showBackButton = true, .title = "x"});
    QWidget* target = child(f.get(), "contentCard");
    QWidget* deep = f->body();
    // Stops the timer and reports whether that worked, so each step begins from a known state.
    auto stopped = [&] {
        session->onClose();
        return !session->isTimerRunning();
    };
    ASSERT_TRUE(stopped());
    // The press lands on the innermost body widget, so the frame must notice presses on its
    // descendants and not just on itself.
    QTest::mousePress(deep, Qt::LeftButton);
    EXPECT_TRUE(session->isTimerRunning());
    QTest::mouseRelease(deep, Qt::LeftButton);

    ASSERT_TRUE(stopped());
    // What makes this a drag is the held left button in the buttons argument; the hover event
    // below differs by having none.
    QMouseEvent drag(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drag);
    EXPECT_TRUE(session->isTimerRunning());

    ASSERT_TRUE(stopped());
    QMouseEvent hover(QEvent::MouseMove, QPointF(6, 6), QPointF(6, 6), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &hover);
    // One wheel notch, 120 units. Hover, wheel and key are sent in a row and checked together: had
    // one of them restarted the timer, it would be running.
    QWheelEvent wheel(QPointF(6, 6), QPointF(6, 6), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    QTest::keyClick(target, Qt::Key_A);
    EXPECT_FALSE(session->isTimerRunning());

    // Outside the frame nothing counts.
    QWidget elsewhere;
    elsewhere.show();
    QTest::mouseClick(&elsewhere, Qt::LeftButton);
    EXPECT_FALSE(session->isTimerRunning());

    // A press in the frame's own drop-down list counts.
    MenuDropdown* list = f->openGroup(0);
    ASSERT_NE(list, nullptr);
    // The drop-down list belongs to the frame for this purpose, although the pointer is not over
    // the page itself.
    QTest::mousePress(list->items().first(), Qt::LeftButton);
    EXPECT_TRUE(session->isTimerRunning());
}

// Walks through home, favorites and three menu groups in both frames and compares the navigator's
// route after each click.
TEST_F(MainLayoutTest, HomeFavoritesAndMenuEntriesPushTheirRoutes) {
    prefs().setString("userType", "admin");
    prefs().setBool("link_zatca", true);
    nav->to("/kitPage");
    for (AppSystem s : {AppSystem::Local, AppSystem::Online}) {
        auto f = s == AppSystem::Local ? frame(1300) : frame<CustomOnlineMainLayout>(1300);
        // Resets the stack to one page, so the second system does not start on top of the routes
        // opened by the first.
        nav->offAllNamed("/kitPage");
        QTest::mouseClick(child<QAbstractButton>(f.get(), "homeButton"), Qt::LeftButton);
        settle();
        EXPECT_EQ(nav->stack(), (QStringList{"/kitPage", MainLayoutActions::homeRoute(s)}));
        QTest::mouseClick(child<QAbstractButton>(f.get(), "favoritesButton"), Qt::LeftButton);
        settle();
        EXPECT_EQ(nav->currentRoute(), MainMenu::favoritesRoute(s));

        const QList<MenuGroup> groups = f->groups();
        ASSERT_EQ(groups.size(), 8);
        // The first, one from the middle and the last of the eight groups.
        for (int gi : {0, 3, 7}) {
            QTest::mouseClick(f->firstRowGroups().at(gi), Qt::LeftButton);
            auto* list = f->findChild<MenuDropdown*>("menuDropdown");
            ASSERT_NE(list, nullptr);
            // Asserted before the loop, which uses one index for both lists.
            ASSERT_EQ(list->items().size(), groups[gi].entries.size());
            for (int i = 0; i < groups[gi].entries.size(); ++i)
                EXPECT_EQ(list->items()[i]->text(), groups[gi].entries[i].text());
            QTest::mouseClick(list->items().first(), Qt::LeftButton);
            settle();
            EXPECT_EQ(nav->currentRoute(), groups[gi].entries.first().route);
            // settle() also carries out deferred deletions, so the closed list must be gone and
            // not just hidden.
            EXPECT_EQ(f->findChild<MenuDropdown*>("menuDropdown"), nullptr);  // closed
        }
    }
}

// Both ways of closing have to leave the list without a choice being made; the route is compared
// for the click.
TEST_F(MainLayoutTest, DropDownOpensUnderTheBarAndClosesOnEscapeOrAClickElsewhere) {
    prefs().setString("userType", "admin");
    auto f = frame(1300);
    QWidget* bar = child(f.get(), "menuBar");
    MenuDropdown* list = f->openGroup(5);  // Accounting: fourteen entries
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->panel()->y(), bar->geometry().bottom());
    EXPECT_LE(list->panel()->geometry().bottom(), f->height());
    for (QAbstractButton* item : list->items()) EXPECT_EQ(item->height(), MenuDropdown::kItemHeight);
    // Reads null once the list is deleted, so the check below accepts a deleted list as well as a
    // hidden one without touching freed memory.
    QPointer<MenuDropdown> alive(list);
    QTest::keyClick(list->items().first(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());

    nav->to("/kitPage");
    list = f->openGroup(0);
    alive = list;
    // Aims 2 px inside the list's bottom left corner, away from the panel with the entries. The
    // unchanged stack shows that the click picked nothing.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(2, list->height() - 2));
    settle();
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
    EXPECT_EQ(nav->stack(), QStringList{"/kitPage"});
}

TEST_F(MainLayoutTest, BrandShowsTheNameAndOnlineTheSelectedBranch) {
    prefs().setString("name", "سارة");
    prefs().setString("userType", "cashier");
    auto local = frame(1000);
    EXPECT_EQ(child<QLabel>(local.get(), "brandName")->text(), "سارة");
    // The local frame has no branch label at all, while the online one creates it and hides it
    // when there is no name to show.
    EXPECT_EQ(child(local.get(), "brandBranch"), nullptr);

    auto online = frame<CustomOnlineMainLayout>(1000);
    auto* branch = child<QLabel>(online.get(), "brandBranch");
    ASSERT_NE(branch, nullptr);
    EXPECT_FALSE(branch->isVisible());  // missing
    prefs().setString("selected_branch_name", "");
    // Changing a preference does not update a frame already on screen; showing it again does. An
    // empty name is treated like a missing one.
    online->hide();
    online->show();
    EXPECT_FALSE(branch->isVisible());  // empty
    prefs().setString("selected_branch_name", "فرع الرياض");
    prefs().setBool("link_zatca", true);
    online->hide();
    online->show();  // shown again: everything is read afresh
    EXPECT_TRUE(branch->isVisible());
    EXPECT_EQ(branch->text(), "فرع الرياض");
    // The menu is rebuilt on showing too: with the option set just above, the first group has four
    // entries.
    EXPECT_EQ(online->groups().first().entries.size(), 4);
}

TEST_F(MainLayoutTest, ZoomControlsStepShowThePercentageAndSpeakTheLanguage) {
    auto f = frame(1000);
    auto* percent = child<QLabel>(f.get(), "zoomPercent");
    EXPECT_EQ(percent->text(), "100%");
    // Each click adds ten points, so three take 100 % to 130 %. The preference keeps this as the
    // factor 1.3.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(child<QAbstractButton>(f.get(), "zoomIn"), Qt::LeftButton);
    EXPECT_EQ(percent->text(), "130%");
    EXPECT_DOUBLE_EQ(prefs().getDouble("zoom_level", 0), 1.3);
    QTest::mouseClick(child<QAbstractButton>(f.get(), "zoomReset"), Qt::LeftButton);
    EXPECT_EQ(percent->text(), "100%");
    QTest::mouseClick(child<QAbstractButton>(f.get(), "zoomOut"), Qt::LeftButton);
    EXPECT_EQ(percent->text(), "90%");
    // These texts are the Arabic ones, with the shortcut last. In English it comes first for
    // zooming out and in, and last for the reset.
    EXPECT_EQ(child(f.get(), "zoomOut")->toolTip(), QStringLiteral("تصغير  Ctrl-"));
    EXPECT_EQ(child(f.get(), "zoomIn")->toolTip(), QStringLiteral("تكبير  Ctrl+"));
    EXPECT_EQ(child(f.get(), "zoomReset")->toolTip(), QStringLiteral("إعادة تعيين  Ctrl+0"));
    EXPECT_EQ(child(f.get(), "languageButton")->toolTip(), txt("401"));
    EXPECT_EQ(child(f.get(), "accountButton")->toolTip(), txt("329"));
    setLanguage("en");
    // A new frame is built after the language change, and its tooltips must be in the new language
    // from the start.
    auto en = frame(1000);
    EXPECT_EQ(child(en.get(), "zoomOut")->toolTip(), "Ctrl- minimize");
    EXPECT_EQ(child(en.get(), "zoomIn")->toolTip(), "Ctrl+ Zoom");
    EXPECT_EQ(child(en.get(), "zoomReset")->toolTip(), "Reset Ctrl+0");
}

// The click itself changes nothing but opens one question; the language switches when that is
// answered with yes.
TEST_F(MainLayoutTest, LanguageButtonAsksToSwitch) {
    auto f = frame(1000);
    QTest::mouseClick(child<QAbstractButton>(f.get(), "languageButton"), Qt::LeftButton);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().id, "change_language");
    dialogs->answer(true);
    EXPECT_EQ(locale->locale(), "en");
}

}  // namespace
