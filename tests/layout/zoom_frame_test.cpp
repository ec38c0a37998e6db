/*
 * Drives the whole application window with one hand-made page per test and checks what stays
 * inside the zoom frame's graphics scene and what opens outside it. Each test registers the
 * dependencies, builds the window, sets a route whose builder makes the page, shows the window and
 * starts the route; the page's widgets exist only after that. Where a test aims at a widget, the
 * point goes through page, scene and viewport coordinates in that order, because the page may be
 * scaled. settle() separates steps whose layout or events the next check relies on.
 */
#include "layout_fixture.h"

#include "app/my_app.h"
#include "app/zoomable_content.h"
#include "bindings/initial_bindings.h"
#include "widget/general/custom_confirmation_dialog.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/form_input_policy.h"
#include "widget/general/menu_dropdown.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QVBoxLayout>

namespace {

// The frame inside the real window: pages live in the zoom frame's graphics
// scene, where top-level pop-ups and dialogs behave differently.
class ZoomFrameTest : public LayoutTest {};

TEST_F(ZoomFrameTest, ListsStayInThePageAndDialogsOpenOnTheWindow) {
    prefs().setString("userType", "admin");
    prefs().setString("name", "Sara");
    InitialBindings::dependencies();
    MyApp app;
    QList<AppRoute> routes = {{"/kitFrame", "KitFrame", BindingKind::None, {},
                               [](const QVariant&) -> QWidget* {
                                   return new CustomLocalMainLayout(new QWidget, {.showBackButton = true, .title = "12"});
                               },
                               {}}};
    app.navigator()->setRoutes(routes);
    app.resize(1100, 700);
    app.show();
    app.start("/kitFrame");
    // Two steps up, so that the checks on the list and the dialog run on a scaled page and not at
    // the size where scene and window coordinates nearly agree.
    Services::find<ZoomController>()->zoomIn();
    Services::find<ZoomController>()->zoomIn();
    settle();
    auto* frame = qobject_cast<MainLayout*>(app.navigator()->currentPage());
    ASSERT_NE(frame, nullptr);
    // window() of an embedded widget is the top-level widget that the proxy holds, so a proxy here
    // proves that the page is in the scene. Without that the later checks would say nothing about
    // pop-ups in a scene.
    EXPECT_NE(frame->window()->graphicsProxyWidget(), nullptr);

    MenuDropdown* list = frame->openGroup(5);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isWindow());
    // geometry() is relative to the panel's parent, so this comparison counts on that parent
    // sharing the frame's origin.
    EXPECT_TRUE(frame->rect().contains(list->panel()->geometry()));
    // The group's button was brought into view and the list hangs under it.
    QWidget* button = frame->firstRowGroups().at(5);
    // The button sits deeper in the widget tree than the panel, so its position is mapped to the
    // frame first. QRect::right() is left + width - 1 on both sides of the comparison, so the odd
    // pixel cancels out.
    const QRect b(button->mapTo(frame, QPoint(0, 0)), button->size());
    EXPECT_EQ(list->panel()->geometry().right(), b.right());
    // Pictures are written only when the variable is set and not empty; no check depends on them.
    if (!qEnvironmentVariableIsEmpty("NAVO_SHOTS")) {
        QDir().mkpath("/tmp/kit_shots");
        app.grab().save("/tmp/kit_shots/extra_zoomed_menu_ar.png");
        frame->grab().save("/tmp/kit_shots/extra_zoomed_page_ar.png");
    }
    list->close();

    // The page is handed over as the parent, yet the dialog must become a child of the main
    // window. As a child of the page it would be drawn, scaled and clipped inside the scene.
    auto* dlg = CustomConfirmationDialog::show("T", "M", [] {}, frame);
    EXPECT_EQ(dlg->parentWidget(), &app);
    EXPECT_EQ(dlg->graphicsProxyWidget(), nullptr);
    dlg->reject();
    settle();
}

// Keys go where a keyboard sends them: to the window's focus widget, which is
// the zoom view; the view alone must hand them on to the page's field.
TEST_F(ZoomFrameTest, TypingReachesThePageThroughTheZoomFrame) {
    // Filled by the route's builder, which captures it by reference, and declared before app so
    // that it outlives the window. QPointer turns null if the page is destroyed, so the assertion
    // below covers both a page never built and one already gone.
    QPointer<QLineEdit> edit;
    InitialBindings::dependencies();
    MyApp app;
    QList<AppRoute> routes = {{"/kitTyping", "KitTyping", BindingKind::None, {},
                               [&edit](const QVariant&) -> QWidget* {
                                   auto* content = new QWidget;
                                   auto* column = new QVBoxLayout(content);
                                   column->addSpacing(120);
                                   edit = new QLineEdit(content);
                                   column->addWidget(edit);
                                   column->addStretch();
                                   return new CustomLocalMainLayout(content, {.showBackButton = true, .title = "12"});
                               },
                               {}}};
    app.navigator()->setRoutes(routes);
    app.resize(1100, 700);
    app.show();
    QApplication::setActiveWindow(&app);
    // Qt reports a focus widget only while one of the application's windows is active, so the
    // focus check further down needs this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app));
    app.start("/kitTyping");
    // Scaled, so that a click only lands on the field through the view's transform.
    Services::find<ZoomController>()->zoomIn();
    Services::find<ZoomController>()->zoomIn();
    settle();
    ASSERT_TRUE(edit);
    ZoomableContent* view = app.zoomFrame();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->proxy()->scale(), 1.0);

    // Two mappings are needed: the proxy applies the page's scale, then the view applies its own
    // scroll position. With a proxy at the scene's origin and a scale of 1.25, page point (100,
    // 140) becomes scene point (125, 175).
    const QPoint inPage = edit->mapTo(view->page(), edit->rect().center());
    const QPoint onViewport = view->mapFromScene(view->proxy()->mapToScene(QPointF(inPage)));
    ASSERT_TRUE(view->viewport()->rect().contains(onViewport));
    // A scroll area receives the mouse on its viewport but the keyboard on itself, hence the
    // different targets of the click and of the keys below.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, onViewport);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), view) << "the keyboard's events go to the view";

    // "abc" loses its last letter to Backspace and gains "d", which gives "abd". The mix covers a
    // key without text as well, and a key delivered twice or dropped would change the result.
    QTest::keyClicks(view, QStringLiteral("abc"));
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClicks(view, QStringLiteral("d"));
    EXPECT_EQ(edit->text(), QStringLiteral("abd"));
}

// The program's own path for the wheel and the drop-down lists: the page
// sits in the zoom frame's scene, so both pass through a graphics proxy.
TEST_F(ZoomFrameTest, InTheZoomFrameTheWheelScrollsPastClosedFieldsAndListsStayOnTheScreen) {
    QPointer<QComboBox> reason, parent;
    QPointer<QScrollArea> scroll;
    InitialBindings::dependencies();
    MyApp app;
    ASSERT_TRUE(FormInputPolicy::isInstalled()) << "the window sets the rules up";
    QList<AppRoute> routes = {{"/kitLongForm", "KitLongForm", BindingKind::None, {},
                               [&](const QVariant&) -> QWidget* {
                                   scroll = new QScrollArea;
                                   scroll->setWidgetResizable(true);
                                   auto* column = new QWidget;
                                   auto* v = new QVBoxLayout(column);
                                   // The spacings alone add up to 300 + 900 + 40 = 1240 pixels.
                                   // The wheel checks need the column to be higher than the scroll
                                   // area, or there would be nothing to scroll.
                                   v->addSpacing(300);
                                   reason = new QComboBox(column);
                                   reason->addItems({"Damaged", "Expired", "Wrong item", "Other"});
                                   v->addWidget(reason);
                                   v->addSpacing(900);
                                   parent = new QComboBox(column);
                                   parent->setMaximumWidth(420);
                                   // The entries run from "Account 1000" to "Account 1199", so
                                   // index 150 is "Account 1150". It lies far from both ends, and
                                   // the list has to scroll to show it.
                                   for (int i = 0; i < 200; ++i) parent->addItem(QStringLiteral("Account %1").arg(1000 + i));
                                   parent->setCurrentIndex(150);
                                   v->addWidget(parent);
                                   v->addSpacing(40);
                                   scroll->setWidget(column);
                                   return new CustomLocalMainLayout(scroll, {.showBackButton = true, .title = "12"});
                               },
                               {}}};
    app.navigator()->setRoutes(routes);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The offscreen platform moves every top-level window 2 down for a frame
    // that a pop-up never has on a real screen.
    const auto onScreen = [&screen](const QRect& r) {
        // The height is compared without the allowance, so the 2 pixels excuse a shift but not a
        // list that is too tall. On a screen with rows 0 to 599, a list from 2 to 601 passes with
        // its height of 600, while one from 0 to 601 fails with 602.
        return r.height() <= screen.height() && r.top() >= screen.top() && r.bottom() <= screen.bottom() + 2 &&
               r.left() >= screen.left() && r.right() <= screen.right() + 2;
    };
    app.setGeometry(screen);
    app.show();
    QApplication::setActiveWindow(&app);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app));
    app.start("/kitLongForm");
    settle();
    ASSERT_TRUE(reason && parent && scroll);
    ZoomableContent* view = app.zoomFrame();
    ASSERT_NE(reason->window()->graphicsProxyWidget(), nullptr);
    // Where a point of a page widget shows in the window.
    const auto inWindow = [&](QWidget* w, QPoint p) {
        const QPoint inPage = w->mapTo(view->page(), p);
        return view->viewport()->mapTo(&app, view->mapFromScene(view->proxy()->mapToScene(QPointF(inPage))));
    };
    // One wheel notch is 120 units of angle, and a negative count scrolls down. The point is
    // worked out anew on each call, because the previous turn has moved the field.
    const auto turnOver = [&](QWidget* w, int notches) {
        const QPoint at = inWindow(w, w->rect().center());
        QWheelEvent e(at, app.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        // Marks the event as coming from the window system; sending it to the native window then
        // makes it take the way through the view and the proxy, not straight to the field.
        QSpontaneKeyEvent::setSpontaneous(&e);
        QCoreApplication::instance()->notify(app.windowHandle(), &e);
        settle();
    };

    ASSERT_TRUE(view->viewport()->rect().contains(view->viewport()->mapFrom(&app, inWindow(reason, reason->rect().center()))));
    // The downward turns come first: at the top of the page an upward one could not move the
    // scroll bar. They are also the ones that can expose a field that takes the wheel, since its
    // index would go from 0 to 1.
    for (int notches : {-1, -1, 1}) {
        const int before = scroll->verticalScrollBar()->value();
        turnOver(reason, notches);
        EXPECT_EQ(reason->currentIndex(), 0) << "turned " << notches;
        EXPECT_NE(scroll->verticalScrollBar()->value(), before) << "the page scrolls instead";
    }

    // The long list at the bottom of the window opens no further than the
    // screen, at 100 % and zoomed, as a pop-up over the page.
    const auto openList = [&] {
        // Two scrollers can hide the field, the page's own scroll area and the zoom view around
        // it, so each is moved in turn and the click point is computed last.
        scroll->ensureWidgetVisible(parent);
        settle();
        view->ensureVisible(view->proxy()->mapRectToScene(QRectF(parent->mapTo(view->page(), QPoint()), parent->size())));
        settle();
        QTest::mouseClick(app.windowHandle(), Qt::LeftButton, {}, inWindow(parent, parent->rect().center()));
        settle();
        QWidget* popup = parent->view()->window();
        return popup->isVisible() ? popup : nullptr;
    };
    const auto inSight = [&] {
        // visualRect() is relative to the list's viewport, so an entry scrolled out of sight has a
        // negative top or a bottom beyond the height.
        const QRect chosen = parent->view()->visualRect(parent->view()->currentIndex());
        return chosen.top() >= 0 && chosen.bottom() <= parent->view()->viewport()->height();
    };
    // The steps add up: the first pass leaves the zoom as it is, the second runs two steps further
    // in.
    for (int zoomIns : {0, 2}) {
        SCOPED_TRACE(zoomIns);
        for (int i = 0; i < zoomIns; ++i) Services::find<ZoomController>()->zoomIn();
        settle();
        QWidget* popup = openList();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->graphicsProxyWidget(), nullptr) << "not an item of the page's scene";
        const QRect shown = popup->geometry();
        EXPECT_TRUE(onScreen(shown)) << shown.y() << "+" << shown.height() << " on " << screen.height();
        // Both corners are mapped because size() gives unscaled page pixels. A QRect built from
        // two points counts the last one in, so a 420 wide field at scale 1 measures 421 here; the
        // check below takes that 1 off.
        const QRect field(parent->mapToGlobal(QPoint(0, 0)), parent->mapToGlobal(QPoint(parent->width(), parent->height())));
        EXPECT_GE(shown.width(), field.width() - 1) << "as wide as the field shows";
        EXPECT_TRUE(inSight()) << "the chosen entry is in sight";
        parent->hidePopup();
        settle();
    }
    // With a height of its own the list keeps to it.
    FormInputPolicy::setListHeight(parent, 300);
    QWidget* popup = openList();
    ASSERT_NE(popup, nullptr);
    EXPECT_LE(popup->height(), 300);
    EXPECT_GT(popup->height(), 200) << "it still uses the room it has";
    EXPECT_TRUE(onScreen(popup->geometry()));
    EXPECT_TRUE(inSight());
    parent->hidePopup();
    // Opening the list by a click and hiding it again must not choose another entry.
    EXPECT_EQ(parent->currentIndex(), 150);
}

}  // namespace
