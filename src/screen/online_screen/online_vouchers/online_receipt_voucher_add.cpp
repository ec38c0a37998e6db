#include "screen/online_screen/online_vouchers/online_receipt_voucher_add.h"

#include "controller/online_controller/online_vouchers/online_receipt_voucher_add_controller.h"
#include "core/services/service_registry.h"

OnlineReceiptVoucherAdd::OnlineReceiptVoucherAdd(QWidget* parent)
    : OnlineVoucherFormHost(Services::find<OnlineReceiptVoucherAddControllerImp>(), parent) {
    setObjectName(QStringLiteral("OnlineReceiptVoucherAdd"));
}
