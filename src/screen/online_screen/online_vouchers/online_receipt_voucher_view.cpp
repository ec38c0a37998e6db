#include "screen/online_screen/online_vouchers/online_receipt_voucher_view.h"

#include "controller/vouchers/voucher_register_view_controller.h"
#include "core/services/service_registry.h"
#include "widget/voucher_registers/voucher_register_page.h"

#include <QVBoxLayout>

OnlineReceiptVoucherView::OnlineReceiptVoucherView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineReceiptVoucherView"));
    m_page = new VoucherRegisterPage(Services::find<ReceiptVoucherRegisterController>());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
