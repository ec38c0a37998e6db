/*
 * Lets the user change the quantity and unit price of a stored line. The constructor fills the
 * fields from the line, showFor() opens the dialog and returns it without waiting, and _submit()
 * checks both texts, closes and calls the save action with the new numbers.
 */
#include "widget/purchases_register/local_purchases_quantity_price_edit_dialog.h"

#include "core/functions/money.h"
#include "helper/print/print_format.h"
#include "widget/purchases_register/purchase_line_number.h"

#include <QLineEdit>

LocalPurchasesQuantityPriceEditDialog::LocalPurchasesQuantityPriceEditDialog(const PurchaseInvoiceDetailModel& line,
                                                                             SaveAction onSave, QWidget* parent)
    : QuantityPriceDialogBase(360,
                              {QStringLiteral("purchaseEditQuantity"), QStringLiteral("purchaseEditPrice"),
                               QStringLiteral("purchaseEditCancel"), QStringLiteral("purchaseEditSave"), false},
                              parent),
      m_onSave(std::move(onSave)) {
    setObjectName(QStringLiteral("purchaseLineEditDialog"));
    // The stored quantity as it is: cutting 2.75 to 2 would store 2 on a price-only edit.
    m_quantity->setText(Print::quantity(line.quantity.value_or(0)));
    // A missing quantity or price counts as 0, which the check in _submit() refuses, so the user
    // has to enter a number above 0 before saving.
    m_price->setText(Money::text(line.unitPrice.value_or(0)));
}

LocalPurchasesQuantityPriceEditDialog* LocalPurchasesQuantityPriceEditDialog::showFor(const PurchaseInvoiceDetailModel& line,
                                                                                     SaveAction onSave, QWidget* from) {
    auto* dialog = new LocalPurchasesQuantityPriceEditDialog(line, std::move(onSave), from);
    dialog->openOver(from);
    dialog->m_quantity->setFocus();
    return dialog;
}

void LocalPurchasesQuantityPriceEditDialog::_submit() {
    // Both problems are worked out before the test, so one bad field doesn't hide the message of
    // the other.
    if (!showProblems(PurchaseLineNumber::problem(m_quantity->text()), PurchaseLineNumber::problem(m_price->text())))
        return;
    // The action and both numbers are taken out before accept(), so the call after closing needs
    // neither the fields nor the member.
    const SaveAction onSave = m_onSave;
    const double quantity = *PurchaseLineNumber::read(m_quantity->text());
    const double price = *PurchaseLineNumber::read(m_price->text());
    accept();
    if (onSave) onSave(quantity, price);
}
