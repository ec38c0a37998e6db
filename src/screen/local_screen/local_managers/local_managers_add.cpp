/*
 * Assembles the form for adding a manager from a shared form body and a shared page placement
 * helper; the controller, texts and icon passed in make it the add variant.
 */
#include "screen/local_screen/local_managers/local_managers_add.h"

#include "controller/managers/managers_add_controller.h"
#include "core/services/service_registry.h"
#include "widget/managers/managers_form_body.h"
#include "widget/managers/managers_form_page.h"

#include <QPointer>

LocalManagersAdd::LocalManagersAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalManagersAdd"));
    // Held weakly: the QPointer becomes null if the controller is destroyed elsewhere.
    QPointer<ManagersAddControllerImp> c = Services::find<ManagersAddControllerImp>();
    m_body = new ManagersFormBody({.controller = c,
                                   .screen = PermissionCard::Screen::LocalForm,
                                   .saveText = QStringLiteral("30"),
                                   .busyText = QStringLiteral("1417"),
                                   .saveIcon = AppIcon::Plus});
    placeManagersForm(this, AppSystem::Local, QStringLiteral("26"), m_body);
}
