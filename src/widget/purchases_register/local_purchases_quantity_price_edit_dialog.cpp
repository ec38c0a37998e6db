#include "widget/purchases_register/local_purchases_quantity_price_edit_dialog.h"

#include "core/localization/my_translation.h"
#include "helper/print/print_format.h"
#include "widget/general/kit_palette.h"
#include "widget/purchases_register/purchase_line_number.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

LocalPurchasesQuantityPriceEditDialog::LocalPurchasesQuantityPriceEditDialog(const PurchaseInvoiceDetailModel& line,
                                                                             SaveAction onSave, QWidget* parent)
    : ItemPanelDialog(AppIcon::Edit, txt("112"), 360, parent), m_onSave(std::move(onSave)) {
    setObjectName(QStringLiteral("purchaseLineEditDialog"));
    panel()->setMinimumWidth(360);
    m_quantity = field(txt("59"), QStringLiteral("0"), QStringLiteral("purchaseEditQuantity"), &m_quantityError);
    m_price = field(txt("58"), QStringLiteral("0.00"), QStringLiteral("purchaseEditPrice"), &m_priceError);
    // The stored quantity as it is: cutting 2.75 to 2 would store 2 on a price-only edit.
    m_quantity->setText(Print::quantity(line.quantity.value_or(0)));
    m_price->setText(QString::number(line.unitPrice.value_or(0), 'f', 2));
    connect(m_quantity, &QLineEdit::returnPressed, this, [this] { m_price->setFocus(); });
    connect(m_price, &QLineEdit::returnPressed, this, [this] { _submit(); });

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(txt("141"));
    cancel->setObjectName(QStringLiteral("purchaseEditCancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* save = new QPushButton(txt("227"));
    save->setObjectName(QStringLiteral("purchaseEditSave"));
    save->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px; }")
                            .arg(KitPalette::css(KitPalette::navy)));
    connect(save, &QPushButton::clicked, this, [this] { _submit(); });
    buttons->addWidget(cancel, 1);
    buttons->addWidget(save, 1);
    body()->addLayout(buttons);
}

LocalPurchasesQuantityPriceEditDialog* LocalPurchasesQuantityPriceEditDialog::showFor(const PurchaseInvoiceDetailModel& line,
                                                                                     SaveAction onSave, QWidget* from) {
    auto* dialog = new LocalPurchasesQuantityPriceEditDialog(line, std::move(onSave), from);
    dialog->openOver(from);
    dialog->m_quantity->setFocus();
    return dialog;
}

QLineEdit* LocalPurchasesQuantityPriceEditDialog::field(const QString& label, const QString& hint, const QString& name,
                                                        QLabel** error) {
    auto* caption = new QLabel(label);
    caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
    body()->addWidget(caption);
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    edit->installEventFilter(this);
    body()->addWidget(edit);
    *error = new QLabel;
    (*error)->setObjectName(name + QStringLiteral("Error"));
    (*error)->setStyleSheet(QStringLiteral("color: %1;").arg(KitPalette::css(KitPalette::red)));
    (*error)->setVisible(false);
    body()->addWidget(*error);
    return edit;
}

bool LocalPurchasesQuantityPriceEditDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Typing replaces the whole value.
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    }
    return ItemPanelDialog::eventFilter(watched, event);
}

void LocalPurchasesQuantityPriceEditDialog::_submit() {
    const QString quantityProblem = PurchaseLineNumber::problem(m_quantity->text());
    const QString priceProblem = PurchaseLineNumber::problem(m_price->text());
    m_quantityError->setText(quantityProblem);
    m_quantityError->setVisible(!quantityProblem.isEmpty());
    m_priceError->setText(priceProblem);
    m_priceError->setVisible(!priceProblem.isEmpty());
    if (!quantityProblem.isEmpty() || !priceProblem.isEmpty()) return;
    const SaveAction onSave = m_onSave;
    const double quantity = *PurchaseLineNumber::read(m_quantity->text());
    const double price = *PurchaseLineNumber::read(m_price->text());
    accept();
    if (onSave) onSave(quantity, price);
}
