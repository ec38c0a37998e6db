#include "layout_fixture.h"

#include "app/my_app.h"
#include "app/zoomable_content.h"
#include "bindings/initial_bindings.h"
#include "widget/general/custom_confirmation_dialog.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/menu_dropdown.h"

#include <QDir>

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

}  // namespace
