/*
 * Lets the user pick a payment method and hands the choice to a callback instead of blocking for
 * it. ask() builds the dialog, ties the callback to QDialog::finished and opens it over the
 * caller. Convert stores the selected entry's data in m_chosen before closing, while Cancel leaves
 * m_chosen empty, so the callback tells the two apart by the optional alone.
 */
#include "widget/purchase_orders/purchase_order_payment_dialog.h"

#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PurchaseOrderPaymentDialog::PurchaseOrderPaymentDialog(
    const QList<PurchaseOrdersViewController::PaymentChoice>& methods, const QString& initial, QWidget* parent)
    : ItemPanelDialog(AppIcon::Receipt, translateDatabase("تحويل إلى فاتورة مشتريات", "Convert to Purchase Invoice"), 420,
                      parent) {
    setObjectName(QStringLiteral("purchaseOrderPaymentDialog"));
    setClosesOnOutsideTap(false);
    auto* label = new QLabel(translateDatabase("طريقة الدفع:", "Payment Method:"));
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    body()->addWidget(label);
    m_box = new QComboBox;
    m_box->setObjectName(QStringLiteral("paymentMethod"));
    m_box->setMinimumHeight(38);
    for (const auto& m : methods) m_box->addItem(m.label, m.value);
    // findData gives -1 when initial matches no method, and max turns that into row 0, so an
    // unknown value preselects the first method.
    m_box->setCurrentIndex(std::max(0, m_box->findData(initial)));
    body()->addWidget(m_box);
    auto* row = new QHBoxLayout;
    // The cancelling button stands before the accepting one.
    auto* cancel = new QPushButton(translateDatabase("إلغاء", "Cancel"));
    cancel->setObjectName(QStringLiteral("paymentCancel"));
    cancel->setMinimumHeight(40);
    cancel->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 8px; color: %1; }")
                              .arg(KitPalette::css(KitPalette::navy)));
    auto* convert = new QPushButton(translateDatabase("تحويل", "Convert"));
    convert->setObjectName(QStringLiteral("paymentConvert"));
    convert->setMinimumHeight(40);
    convert->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; "
                                          "font-weight: bold; }")
                               .arg(KitPalette::css(KitPalette::navy)));
    row->addWidget(cancel, 1);
    row->addWidget(convert, 1);
    body()->addLayout(row);
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(convert, &QPushButton::clicked, this, [this] {
        // Must be set before accept(), because the finished handler in ask() reads chosen().
        m_chosen = m_box->currentData().toString();
        accept();
    });
}

PurchaseOrderPaymentDialog* PurchaseOrderPaymentDialog::ask(
    QWidget* from, const QList<PurchaseOrdersViewController::PaymentChoice>& methods, const QString& initial,
    PurchaseOrdersViewController::PaymentAnswer answer) {
    if (!from) {
        // With no widget to open over, the caller is answered at once with nullopt, just as for a
        // cancel, and gets a null pointer back.
        if (answer) answer(std::nullopt);
        return nullptr;
    }
    auto* dialog = new PurchaseOrderPaymentDialog(methods, initial);
    // finished follows acceptance and rejection alike, so the result code is ignored.
    connect(dialog, &QDialog::finished, dialog, [dialog, answer](int) {
        if (answer) answer(dialog->chosen());
    });
    dialog->openOver(from);
    return dialog;
}
