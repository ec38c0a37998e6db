#pragma once

#include "widget/purchases_register/custom_add_invoice_item_dialog.h"
#include "widget/purchases_register/purchases_quantity_price_edit_dialog.h"

#include <optional>

// The online purchase register's line dialogs: the local register's, the
// new line's items read from the company server's item list.
using OnlineCustomQuantityPriceEditDialog = PurchasesQuantityPriceEditDialog;

class OnlineCustomAddInvoiceItemDialog : public CustomAddInvoiceItemDialog {
    Q_OBJECT
public:
    // branchId: the register's branch; sent only for a user kept to one branch.
    OnlineCustomAddInvoiceItemDialog(AddAction onAdd, const std::optional<QString>& branchId, bool canViewAllBranches,
                                     QWidget* parent = nullptr);

    // "/items/viewitems.php" with "user_type" and, for a user kept to one
    // branch, "branch_id": "success" gives its "data", "empty" no items,
    // anything else none.
    static ProductLoader serverItems(const std::optional<QString>& branchId, bool canViewAllBranches);
};
