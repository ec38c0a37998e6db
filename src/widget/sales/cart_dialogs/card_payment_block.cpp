/*
 * Starts and cancels an electronic payment for a cart, and redraws its two buttons from the
 * payment flow's state. Clicks go to the flow, and refresh() copies the flow's answers back into
 * the buttons when stateChanged fires, so the widget keeps no payment state of its own. Without a
 * flow the block stays hidden.
 */
#include "widget/sales/cart_dialogs/card_payment_block.h"

#include "controller/payment/card_payment_flow.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

CardPaymentBlock::CardPaymentBlock(SalesCartBase* cart, QDialog* dialog, QWidget* parent)
    : QWidget(parent), m_flow(CardPaymentFlow::of(cart)), m_dialog(dialog) {
    setObjectName(QStringLiteral("cardPaymentBlock"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_pay = new QPushButton;
    m_pay->setObjectName(QStringLiteral("cardPaymentButton"));
    m_pay->setIcon(AppIcons::icon(AppIcon::Qr, Qt::white, 18));
    m_pay->setMinimumHeight(42);
    m_pay->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; font-weight: bold; }"
                                        "QPushButton:disabled { background: %2; }")
                             .arg(KitPalette::css(KitPalette::navy), KitPalette::css(KitPalette::grey)));
    column->addWidget(m_pay);
    m_cancel = new QPushButton(CardPaymentFlow::cancelText());
    m_cancel->setObjectName(QStringLiteral("cardPaymentCancel"));
    m_cancel->setIcon(AppIcons::icon(AppIcon::Cancel, KitPalette::red, 16));
    m_cancel->setFlat(true);
    column->addWidget(m_cancel);

    connect(m_pay, &QPushButton::clicked, this, [this] {
        if (!m_flow) return;
        // The callbacks hold guarded pointers by value: the block or the dialog may be destroyed
        // before the flow calls them, and a callback then does nothing, or reports the dialog as
        // not open.
        QPointer<CardPaymentBlock> self(this);
        QPointer<QDialog> dialog = m_dialog;
        m_flow->_startElectronicPayment({.redraw = [self] { if (self) self->refresh(); },
                                         .isOpen = [dialog] { return dialog && dialog->isVisible(); },
                                         .close = [dialog] { if (dialog) dialog->close(); }});
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_flow) m_flow->cancel();
    });
    if (m_flow) connect(m_flow, &CardPaymentFlow::stateChanged, this, [this] { refresh(); });
    // This first call sets texts and visibility before a state change has come; with no flow it
    // just hides the block.
    refresh();
}

void CardPaymentBlock::refresh() {
    setVisible(m_flow && m_flow->blockShown());
    if (!m_flow) return;
    // The hourglass stands for the spinner while the link is made or waited on.
    m_pay->setText((m_flow->blockBusy() ? QStringLiteral("⏳ ") : QString()) + m_flow->blockText());
    m_pay->setEnabled(m_flow->blockEnabled());
    m_cancel->setVisible(m_flow->showsCancel());
}
