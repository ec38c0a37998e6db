/*
 * Fills the shared quantity and price fields from a sales line, then on submit passes two positive
 * numbers to the save action and closes. A refused entry leaves the dialog open with its texts.
 */
#include "widget/sales/cart_dialogs/custom_quantity_price_edit_dialog.h"
#include "core/functions/latin_digits.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"

#include <QLineEdit>

#include <optional>

CustomQuantityPriceEditDialog::CustomQuantityPriceEditDialog(const SalesInvoiceDetailModel& line,
                                                                       SaveAction onSave, QWidget* parent)
    : QuantityPriceDialogFor(340,
                             {QStringLiteral("quantityField"), QStringLiteral("priceField"),
                              QStringLiteral("quantityDialogCancel"), QStringLiteral("quantityDialogSave"), true},
                             std::move(onSave), parent) {
    m_quantity->setText(QString::number(line.quantity.value_or(0)));
    m_price->setText(Money::text(line.unitPrice.value_or(0)));
    m_quantity->setFocus();
}

QString CustomQuantityPriceEditDialog::check(const QString& text) {
    // Blank text is tested first because it is no number either, and would otherwise get the
    // message for unreadable text.
    if (text.trimmed().isEmpty()) return txt("223");
    if (!typedNumber(text)) return txt("226");
    return {};
}

void CustomQuantityPriceEditDialog::_submitForm() {
    // Both texts are checked in one go. The dereferences below rely on each having parsed.
    if (!showProblems(check(m_quantity->text()), check(m_price->text()))) return;
    const double quantity = *typedNumber(m_quantity->text());
    const double price = *typedNumber(m_price->text());
    // check() lets "0" and "-2" through as numbers, so the sign is tested here.
    if (quantity <= 0 || price <= 0) {
        CustomDefaultDialogs::error(txt("105"), txt("106"), QStringLiteral("106"));
        return;
    }
    if (m_onSave) m_onSave(quantity, price);
    accept();
}
