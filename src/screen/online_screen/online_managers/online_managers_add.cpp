/*
 * Builds the online add-user page by giving the shared managers form body the registered add
 * controller, the OnlineAdd permission screen, and the texts and icon of its save button. The body
 * is made first, and placeManagersForm then puts it into this page for the online system.
 */
#include "screen/online_screen/online_managers/online_managers_add.h"

#include "controller/managers/managers_add_controller.h"
#include "core/services/service_registry.h"
#include "widget/managers/managers_form_body.h"
#include "widget/managers/managers_form_page.h"
#include "widget/managers/managers_page_calls.h"

#include <QPointer>

OnlineManagersAdd::OnlineManagersAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineManagersAdd"));
    QPointer<ManagersAddControllerImp> c = Services::find<ManagersAddControllerImp>();
    m_body = new ManagersFormBody({.controller = c,
                                   .screen = PermissionCard::Screen::OnlineAdd,
                                   .saveText = QStringLiteral("30"),
                                   .busyText = QStringLiteral("1417"),
                                   .saveIcon = AppIcon::Plus,
                                   .branches = managersBranchCalls(c)});
    placeManagersForm(this, AppSystem::Online, QStringLiteral("26"), m_body);
}
