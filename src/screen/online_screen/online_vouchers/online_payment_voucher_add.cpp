#include "screen/online_screen/online_vouchers/online_payment_voucher_add.h"

#include "controller/online_controller/online_vouchers/online_payment_voucher_add_controller.h"
#include "core/services/service_registry.h"

OnlinePaymentVoucherAdd::OnlinePaymentVoucherAdd(QWidget* parent)
    : OnlineVoucherFormHost(Services::find<OnlinePaymentVoucherAddControllerImp>(), parent) {
    setObjectName(QStringLiteral("OnlinePaymentVoucherAdd"));
}
