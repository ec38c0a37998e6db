#pragma once

#include <QString>

class MyServices;

// Who is signed in and what the user may do, from the preferences that the
// sign-in wrote. Read afresh at every call. The guards refuse by showing the
// permission-denied dialog.
class PermissionService {
public:
    static MyServices* _prefs();

    // "admin", "cashier", "accountant", "warehouse", "stock"; empty when nobody signed in.
    static QString userType();
    static bool isAdmin();
    static bool isWarehouse();

    // The flag stored under key; false when absent. Ignores the user type.
    static bool can(const QString& key);

    static bool canEditInvoice();
    static bool canDeleteInvoice();
    static bool canApproveInvoice();
    static bool canManageCustomers();
    static bool canManageSuppliers();
    static bool canExportData();
    static bool canAddItems();
    static bool canDeleteItems();
    static bool canUpdateStock();
    static bool canViewReports();
    static bool canOverrideCreditLimit();

    // True for an administrator whatever allowed says, or when allowed.
    static bool guard(bool allowed);
    // True only for an administrator.
    static bool guardAdmin();
};
