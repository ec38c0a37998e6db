#include "routes/voucher_register_routes.h"

#include "routes/voucher_routes.h"

#include "screen/local_screen/vouchers/local_payment_voucher_view.h"
#include "screen/local_screen/vouchers/local_receipt_voucher_view.h"

namespace VoucherRegisterRoutes {

// The form controller comes with the register: a row's reprint uses it.
AppRoute localPaymentVoucherView() {
    return {QStringLiteral("/local-payment-voucher-view"), QStringLiteral("LocalPaymentVoucherView"), BindingKind::Lazy,
            {VoucherRoutes::paymentRegister(false), VoucherRoutes::paymentForm(false)}, pageOf<LocalPaymentVoucherView>(), {}};
}

AppRoute localReceiptVoucherView() {
    return {QStringLiteral("/local-receipt-voucher-view"), QStringLiteral("LocalReceiptVoucherView"), BindingKind::Lazy,
            {VoucherRoutes::receiptRegister(false), VoucherRoutes::receiptForm(false)}, pageOf<LocalReceiptVoucherView>(), {}};
}

}  // namespace VoucherRegisterRoutes
