#pragma once

#include "data/model/warehouse_transaction_model.h"
#include "widget/dynamic_currency_image/panel_dialog.h"

#include <optional>

// A saved voucher read back: date, (online, for an administrator) the
// store-room, notes when there are any, then every line with its quantity.
// Read-only: no print, edit or delete here.
class WarehouseVoucherDetailsDialog : public PanelDialog {
    Q_OBJECT
public:
    // branchName: absent hides the store-room row.
    WarehouseVoucherDetailsDialog(const WarehouseTransactionModel& voucher, const std::optional<QString>& branchName,
                                  QWidget* from);

    // A quantity with at least one decimal: 5 -> "5.0", 2.5 -> "2.5".
    static QString quantityText(double quantity);
};
