/*
 * Assembles the form for editing a manager from a shared form body and a shared page placement
 * helper; the controller, texts and icon passed in make it the edit variant.
 */
#include "screen/local_screen/local_managers/local_managers_edit.h"

#include "controller/managers/managers_edit_controller.h"
#include "core/services/service_registry.h"
#include "widget/managers/managers_form_body.h"
#include "widget/managers/managers_form_page.h"

#include <QPointer>

LocalManagersEdit::LocalManagersEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalManagersEdit"));
    // Held weakly: the QPointer becomes null if the controller is destroyed elsewhere.
    QPointer<ManagersEditControllerImp> c = Services::find<ManagersEditControllerImp>();
    m_body = new ManagersFormBody({.controller = c,
                                   .screen = PermissionCard::Screen::LocalForm,
                                   .saveText = QStringLiteral("32"),
                                   .busyText = QStringLiteral("1418"),
                                   .saveIcon = AppIcon::Edit});
    placeManagersForm(this, AppSystem::Local, QStringLiteral("31"), m_body);
}
