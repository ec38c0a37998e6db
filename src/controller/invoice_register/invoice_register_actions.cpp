#include "controller/invoice_register/invoice_register_actions.h"

#include "core/class/navigator.h"
#include "core/services/permission_service.h"

namespace InvoiceRegisterActions {

void goToAdd(const QString& route) {
    if (!PermissionService::guard(PermissionService::canEditInvoice())) return;
    if (Navigator* nav = Navigator::get()) nav->to(route);
}

bool lineEditAllowed(bool locked, const QString& permission) {
    if (locked) return false;
    return PermissionService::guard(PermissionService::can(permission));
}

}  // namespace InvoiceRegisterActions
