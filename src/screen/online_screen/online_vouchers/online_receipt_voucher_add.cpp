#include "screen/online_screen/online_vouchers/online_receipt_voucher_add.h"

#include "controller/vouchers/voucher_form_controller.h"
#include "core/services/service_registry.h"

OnlineReceiptVoucherAdd::OnlineReceiptVoucherAdd(QWidget* parent)
    : OnlineVoucherFormHost(Services::find<ReceiptVoucherFormController>(), parent) {
    setObjectName(QStringLiteral("OnlineReceiptVoucherAdd"));
}
