#pragma once

#include "data/model/sales_invoice_detail_model.h"
#include "widget/quantity_price/quantity_price_dialog_base.h"

// The small dialog in which a saved sales line's quantity and unit price are
// changed. It only edits and checks the two numbers and hands them to its
// save action; what the action does with them is its caller's. A fractional
// quantity shows and is handed over as it is.
class CustomQuantityPriceEditDialog
    : public QuantityPriceDialogFor<CustomQuantityPriceEditDialog, SalesInvoiceDetailModel> {
    Q_OBJECT
public:
    CustomQuantityPriceEditDialog(const SalesInvoiceDetailModel& line, SaveAction onSave,
                                       QWidget* parent = nullptr);

    void _submitForm();

protected:
    void submitFields() override { _submitForm(); }

private:
    static QString check(const QString& text);
};
