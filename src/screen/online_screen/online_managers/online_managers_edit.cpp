/*
 * Builds the online edit-user page on the shared managers form body, this time with the registered
 * edit controller, the OnlineEdit permission screen and the edit icon. Nothing here passes in the
 * user to edit, so the page relies on the controller for that.
 */
#include "screen/online_screen/online_managers/online_managers_edit.h"

#include "controller/managers/managers_edit_controller.h"
#include "core/services/service_registry.h"
#include "widget/managers/managers_form_body.h"
#include "widget/managers/managers_form_page.h"
#include "widget/managers/managers_page_calls.h"

#include <QPointer>

OnlineManagersEdit::OnlineManagersEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineManagersEdit"));
    QPointer<ManagersEditControllerImp> c = Services::find<ManagersEditControllerImp>();
    m_body = new ManagersFormBody({.controller = c,
                                   .screen = PermissionCard::Screen::OnlineEdit,
                                   .saveText = QStringLiteral("32"),
                                   .busyText = QStringLiteral("1418"),
                                   .saveIcon = AppIcon::Edit,
                                   .branches = managersBranchCalls(c)});
    placeManagersForm(this, AppSystem::Online, QStringLiteral("31"), m_body);
}
