#pragma once

#include "data/model/purchase_invoice_detail_model.h"
#include "widget/quantity_price/quantity_price_dialog_base.h"

// The small dialog in which a saved purchase line's quantity and unit price
// are changed. It shows the stored quantity as it is (2.75 stays 2.75),
// refuses anything but numbers above 0 and hands the two numbers to its save
// action, then closes without waiting for what the action starts.
class PurchasesQuantityPriceEditDialog
    : public QuantityPriceDialogFor<PurchasesQuantityPriceEditDialog, PurchaseInvoiceDetailModel> {
    Q_OBJECT
public:
    PurchasesQuantityPriceEditDialog(const PurchaseInvoiceDetailModel& line, SaveAction onSave,
                                          QWidget* parent = nullptr);

    void _submit();

protected:
    void submitFields() override { _submit(); }
};
