/*
 * Fills the quantity and price fields of the shared dialog from a saved purchase line and hands
 * the edited numbers to the caller's save action. The base class owns the fields and calls
 * submitFields() on Enter or save, which leads to _submit().
 */
#include "widget/purchases_register/purchases_quantity_price_edit_dialog.h"
#include "core/functions/latin_digits.h"

#include "core/functions/money.h"
#include "core/functions/json_read.h"
#include "documents/print/print_format.h"
#include "widget/purchases_register/purchase_line_number.h"

#include <QLineEdit>

// The base constructor creates m_quantity and m_price, so the body can fill them. A line stored
// without a quantity or price opens with zero there.
PurchasesQuantityPriceEditDialog::PurchasesQuantityPriceEditDialog(const PurchaseInvoiceDetailModel& line,
                                                                             SaveAction onSave, QWidget* parent)
    : QuantityPriceDialogFor(360,
                             {QStringLiteral("purchaseEditQuantity"), QStringLiteral("purchaseEditPrice"),
                              QStringLiteral("purchaseEditCancel"), QStringLiteral("purchaseEditSave"), false},
                             std::move(onSave), parent) {
    setObjectName(QStringLiteral("purchaseLineEditDialog"));
    // The stored quantity as it is: cutting 2.75 to 2 would store 2 on a price-only edit.
    m_quantity->setText(Print::quantity(line.quantity.value_or(0)));
    m_price->setText(Money::text(line.unitPrice.value_or(0)));
}

void PurchasesQuantityPriceEditDialog::_submit() {
    // A refused number returns here, leaving the dialog open with its messages. The dereferences
    // below rely on this check having passed.
    if (!showProblems(PurchaseLineNumber::problem(m_quantity->text()), PurchaseLineNumber::problem(m_price->text())))
        return;
    // The action and both numbers are copied out before accept(), so nothing after the close reads
    // the dialog's members or fields.
    const SaveAction onSave = m_onSave;
    const double quantity = *typedNumber(m_quantity->text());
    const double price = *typedNumber(m_price->text());
    accept();
    if (onSave) onSave(quantity, price);
}
