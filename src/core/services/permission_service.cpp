/*
 * Answers questions about the signed-in user from one stored user type and a set of stored flags.
 * The named flag checks go through can(), which makes no exception for an administrator; the
 * guards add it. Code that tests a flag check directly, without guard(), therefore gets false for
 * an administrator whose flag isn't set.
 */
#include "core/services/permission_service.h"

#include "core/class/custom_default_dialogs.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"

MyServices* PermissionService::_prefs() { return Services::find<MyServices>(); }

QString PermissionService::userType() {
    MyServices* s = _prefs();
    // Without the service the type is empty, which equals neither "admin" nor "warehouse", so both
    // tests answer false.
    return s ? s->sharedPreferences().getString(QStringLiteral("userType")) : QString();
}

bool PermissionService::isAdmin() { return userType() == QLatin1String("admin"); }
bool PermissionService::isWarehouse() { return userType() == QLatin1String("warehouse"); }

bool PermissionService::can(const QString& key) {
    MyServices* s = _prefs();
    return s && s->sharedPreferences().getBool(key, false);
}

bool PermissionService::canEditInvoice() { return can(QStringLiteral("can_edit_invoice")); }
bool PermissionService::canDeleteInvoice() { return can(QStringLiteral("can_delete_invoice")); }
bool PermissionService::canApproveInvoice() { return can(QStringLiteral("can_approve_invoice")); }
bool PermissionService::canManageCustomers() { return can(QStringLiteral("can_manage_customers")); }
bool PermissionService::canManageSuppliers() { return can(QStringLiteral("can_manage_suppliers")); }
bool PermissionService::canExportData() { return can(QStringLiteral("can_export_data")); }
bool PermissionService::canAddItems() { return can(QStringLiteral("can_add_items")); }
bool PermissionService::canDeleteItems() { return can(QStringLiteral("can_delete_items")); }
bool PermissionService::canUpdateStock() { return can(QStringLiteral("can_update_stock")); }
bool PermissionService::canViewReports() { return can(QStringLiteral("can_view_reports")); }
bool PermissionService::canOverrideCreditLimit() { return can(QStringLiteral("can_override_credit_limit")); }

// The argument is worked out before the call: guard(canEditInvoice()) reads the flag even for an
// administrator. For a "cashier" without the flag it shows the dialog and returns false, so
// callers need no message of their own.
bool PermissionService::guard(bool allowed) {
    if (isAdmin() || allowed) return true;
    CustomDefaultDialogs::permissionDenied();
    return false;
}

bool PermissionService::guardAdmin() {
    if (isAdmin()) return true;
    CustomDefaultDialogs::permissionDenied();
    return false;
}
