#include "screen/online_screen/online_vouchers/online_payment_voucher_add.h"

#include "controller/vouchers/voucher_form_controller.h"
#include "core/services/service_registry.h"

OnlinePaymentVoucherAdd::OnlinePaymentVoucherAdd(QWidget* parent)
    : OnlineVoucherFormHost(Services::find<PaymentVoucherFormController>(), parent) {
    setObjectName(QStringLiteral("OnlinePaymentVoucherAdd"));
}
