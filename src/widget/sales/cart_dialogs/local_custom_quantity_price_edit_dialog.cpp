/*
 * Builds its own quantity and price form on the item panel, fills it from a sales line and hands
 * the two checked numbers to the save action. Saving by button or by Return in the price both end
 * in _submitForm(), which shows each field's problem under it and closes only when both values are
 * above zero. Each field's label, edit and error line come from _inputField(), and eventFilter()
 * selects a field's text when it gains focus.
 */
#include "widget/sales/cart_dialogs/local_custom_quantity_price_edit_dialog.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

std::optional<double> quantityDialogNumber(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

LocalCustomQuantityPriceEditDialog::LocalCustomQuantityPriceEditDialog(const SalesInvoiceDetailModel& line,
                                                                       SaveAction onSave, QWidget* parent)
    : ItemPanelDialog(AppIcon::Edit, txt("112"), 340, parent), m_onSave(std::move(onSave)) {
    panel()->setMinimumWidth(340);
    // Rows are appended to body() as they are made, so the order of these calls is the order on
    // screen. The error pointers are set here too, before any submit can use them.
    m_quantity = _inputField(txt("59"), QStringLiteral("0"), QStringLiteral("quantityField"), &m_quantityError);
    m_price = _inputField(txt("58"), QStringLiteral("0.00"), QStringLiteral("priceField"), &m_priceError);
    // A missing quantity or price is shown as zero, which _submitForm() refuses until the cashier
    // types a value.
    m_quantity->setText(QString::number(line.quantity.value_or(0)));
    m_price->setText(QString::number(line.unitPrice.value_or(0), 'f', 2));
    connect(m_quantity, &QLineEdit::returnPressed, this, [this] { m_price->setFocus(); });
    connect(m_price, &QLineEdit::returnPressed, this, [this] { _submitForm(); });

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(txt("141"));
    cancel->setObjectName(QStringLiteral("quantityDialogCancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* save = new QPushButton(txt("227"));
    save->setObjectName(QStringLiteral("quantityDialogSave"));
    save->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px; }")
                            .arg(KitPalette::css(KitPalette::navy)));
    connect(save, &QPushButton::clicked, this, [this] { _submitForm(); });
    buttons->addWidget(cancel, 1);
    buttons->addWidget(save, 1);
    // The buttons were made without a parent; joining the row to the panel's layout is what gives
    // them one.
    body()->addLayout(buttons);
    m_quantity->setFocus();
}

LocalCustomQuantityPriceEditDialog* LocalCustomQuantityPriceEditDialog::showFor(const SalesInvoiceDetailModel& line,
                                                                               SaveAction onSave, QWidget* from) {
    auto* dialog = new LocalCustomQuantityPriceEditDialog(line, std::move(onSave), from);
    dialog->openOver(from);
    // Focus is requested again after opening, so the quantity has it whatever openOver() did. The
    // dialog must therefore still exist when that call returns.
    dialog->m_quantity->setFocus();
    return dialog;
}

// Returns the edit and passes its error label back through error, which must not be null. The
// label starts hidden and is named after the field, as in "quantityFieldError".
QLineEdit* LocalCustomQuantityPriceEditDialog::_inputField(const QString& label, const QString& hint,
                                                           const QString& name, QLabel** error) {
    auto* caption = new QLabel(label);
    caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
    body()->addWidget(caption);
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    edit->setClearButtonEnabled(true);
    // Without this filter the dialog would not see the edit's focus events.
    edit->installEventFilter(this);
    body()->addWidget(edit);
    *error = new QLabel;
    (*error)->setObjectName(name + QStringLiteral("Error"));
    (*error)->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::css(KitPalette::red)));
    (*error)->setVisible(false);
    body()->addWidget(*error);
    return edit;
}

bool LocalCustomQuantityPriceEditDialog::eventFilter(QObject* watched, QEvent* event) {
    // The selection waits for the event loop because the edit has yet to handle this event, and a
    // mouse click that gave the focus would then place the cursor and clear it. With the edit as
    // context, the call is dropped if the edit is destroyed first.
    if (event->type() == QEvent::FocusIn) {
        // Typing replaces the whole value.
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    }
    // The event is passed on, not consumed here.
    return ItemPanelDialog::eventFilter(watched, event);
}

QString LocalCustomQuantityPriceEditDialog::check(const QString& text) {
    if (text.trimmed().isEmpty()) return txt("223");
    // Only readability is judged: "-2" passes and is refused later by _submitForm().
    if (!quantityDialogNumber(text)) return txt("226");
    return {};
}

void LocalCustomQuantityPriceEditDialog::_submitForm() {
    const QString quantityProblem = check(m_quantity->text());
    const QString priceProblem = check(m_price->text());
    // Both labels are updated before any return, so two bad fields show together and a corrected
    // one loses its old message.
    m_quantityError->setText(quantityProblem);
    m_quantityError->setVisible(!quantityProblem.isEmpty());
    m_priceError->setText(priceProblem);
    m_priceError->setVisible(!priceProblem.isEmpty());
    if (!quantityProblem.isEmpty() || !priceProblem.isEmpty()) return;
    // Dereferencing is sound because check() has just parsed the same texts.
    const double quantity = *quantityDialogNumber(m_quantity->text());
    const double price = *quantityDialogNumber(m_price->text());
    if (quantity <= 0 || price <= 0) {
        CustomDefaultDialogs::error(txt("105"), txt("106"), QStringLiteral("106"));
        return;
    }
    // The action runs while the dialog is still open. An empty one is skipped and the dialog
    // closes as accepted all the same.
    if (m_onSave) m_onSave(quantity, price);
    accept();
}
