#include "layout_fixture.h"

#include "app/my_app.h"
#include "app/zoomable_content.h"
#include "bindings/initial_bindings.h"
#include "widget/general/custom_confirmation_dialog.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/menu_dropdown.h"

#include <QDir>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QPointer>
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
    Services::find<ZoomController>()->zoomIn();
    Services::find<ZoomController>()->zoomIn();
    settle();
    auto* frame = qobject_cast<MainLayout*>(app.navigator()->currentPage());
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->window()->graphicsProxyWidget(), nullptr);

    MenuDropdown* list = frame->openGroup(5);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isWindow());
    EXPECT_TRUE(frame->rect().contains(list->panel()->geometry()));
    // The group's button was brought into view and the list hangs under it.
    QWidget* button = frame->firstRowGroups().at(5);
    const QRect b(button->mapTo(frame, QPoint(0, 0)), button->size());
    EXPECT_EQ(list->panel()->geometry().right(), b.right());
    if (!qEnvironmentVariableIsEmpty("NAVO_SHOTS")) {
        QDir().mkpath("/tmp/kit_shots");
        app.grab().save("/tmp/kit_shots/extra_zoomed_menu_ar.png");
        frame->grab().save("/tmp/kit_shots/extra_zoomed_page_ar.png");
    }
    list->close();

    auto* dlg = CustomConfirmationDialog::show("T", "M", [] {}, frame);
    EXPECT_EQ(dlg->parentWidget(), &app);
    EXPECT_EQ(dlg->graphicsProxyWidget(), nullptr);
    dlg->reject();
    settle();
}

// Keys go where a keyboard sends them: to the window's focus widget, which is
// the zoom view; the view alone must hand them on to the page's field.
TEST_F(ZoomFrameTest, TypingReachesThePageThroughTheZoomFrame) {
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

    const QPoint inPage = edit->mapTo(view->page(), edit->rect().center());
    const QPoint onViewport = view->mapFromScene(view->proxy()->mapToScene(QPointF(inPage)));
    ASSERT_TRUE(view->viewport()->rect().contains(onViewport));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, onViewport);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), view) << "the keyboard's events go to the view";

    QTest::keyClicks(view, QStringLiteral("abc"));
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClicks(view, QStringLiteral("d"));
    EXPECT_EQ(edit->text(), QStringLiteral("abd"));
}

}  // namespace
