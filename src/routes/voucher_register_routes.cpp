#include "routes/voucher_register_routes.h"

#include "controller/local_controller/vouchers/local_payment_voucher_add_controller.h"
#include "controller/local_controller/vouchers/local_payment_voucher_view_controller.h"
#include "controller/local_controller/vouchers/local_receipt_voucher_add_controller.h"
#include "controller/local_controller/vouchers/local_receipt_voucher_view_controller.h"
#include "screen/local_screen/vouchers/local_payment_voucher_view.h"
#include "screen/local_screen/vouchers/local_receipt_voucher_view.h"

namespace VoucherRegisterRoutes {

// The form controller comes with the register: a row's reprint uses it.
AppRoute localPaymentVoucherView() {
    return {QStringLiteral("/local-payment-voucher-view"), QStringLiteral("LocalPaymentVoucherView"), BindingKind::Lazy,
            {controllerOf<LocalPaymentVoucherControllerImp>(), controllerOf<LocalPaymentVoucherAddControllerImp>()}, pageOf<LocalPaymentVoucherView>(), {}};
}

AppRoute localReceiptVoucherView() {
    return {QStringLiteral("/local-receipt-voucher-view"), QStringLiteral("LocalReceiptVoucherView"), BindingKind::Lazy,
            {controllerOf<LocalReceiptVoucherControllerImp>(), controllerOf<LocalReceiptVoucherAddControllerImp>()}, pageOf<LocalReceiptVoucherView>(), {}};
}

}  // namespace VoucherRegisterRoutes
