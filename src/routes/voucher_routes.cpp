#include "routes/voucher_routes.h"

#include "controller/vouchers/voucher_form_controller.h"
#include "controller/vouchers/voucher_register_view_controller.h"
#include "data/data_source/local/vouchers/local_vouchers_store.h"
#include "data/data_source/remote/vouchers/online_vouchers_store.h"
#include "screen/local_screen/vouchers/local_payment_voucher_add.h"
#include "screen/local_screen/vouchers/local_receipt_voucher_add.h"
#include "screen/online_screen/online_vouchers/online_payment_voucher_add.h"
#include "screen/online_screen/online_vouchers/online_receipt_voucher_add.h"
#include "screen/online_screen/online_vouchers/online_payment_voucher_view.h"
#include "controller/treasury/transfer_controller.h"
#include "data/data_source/remote/treasury/online_transfer_store.h"
#include "screen/online_screen/online_transfer/online_transfer_view.h"
#include "screen/online_screen/online_vouchers/online_receipt_voucher_view.h"

namespace {

// One controller of a voucher kind over the store of the route's system.
template <class C> ControllerSpec voucherControllerOver(bool online, bool receipt) {
    return controllerOf<C>(std::function<C*()>([online, receipt] {
        if (online) return new C(std::make_unique<OnlineVouchersStore>(receipt));
        return new C(std::make_unique<LocalVouchersStore>(receipt));
    }));
}

}  // namespace

namespace VoucherRoutes {

ControllerSpec paymentForm(bool online) { return voucherControllerOver<PaymentVoucherFormController>(online, false); }
ControllerSpec receiptForm(bool online) { return voucherControllerOver<ReceiptVoucherFormController>(online, true); }
ControllerSpec paymentRegister(bool online) { return voucherControllerOver<PaymentVoucherRegisterController>(online, false); }
ControllerSpec receiptRegister(bool online) { return voucherControllerOver<ReceiptVoucherRegisterController>(online, true); }

// Each visit of a form starts from a fresh controller (and a fresh number).
AppRoute localPaymentVoucherAdd() {
    return {QStringLiteral("/local-payment-voucher-add"), QStringLiteral("LocalPaymentVoucherAdd"), BindingKind::Fresh,
            {paymentForm(false)}, pageOf<LocalPaymentVoucherAdd>(), {}};
}

AppRoute localReceiptVoucherAdd() {
    return {QStringLiteral("/local-receipt-voucher-add"), QStringLiteral("LocalReceiptVoucherAdd"), BindingKind::Fresh,
            {receiptForm(false)}, pageOf<LocalReceiptVoucherAdd>(), {}};
}

AppRoute onlinePaymentVoucherAdd() {
    return {QStringLiteral("/online-payment-voucher-add"), QStringLiteral("OnlinePaymentVoucherAdd"), BindingKind::Fresh,
            {paymentForm(true)}, pageOf<OnlinePaymentVoucherAdd>(), {}};
}

AppRoute onlineReceiptVoucherAdd() {
    return {QStringLiteral("/online-receipt-voucher-add"), QStringLiteral("OnlineReceiptVoucherAdd"), BindingKind::Fresh,
            {receiptForm(true)}, pageOf<OnlineReceiptVoucherAdd>(), {}};
}

// The form controller comes with the list: a row's reprint uses it.
AppRoute onlinePaymentVoucherView() {
    return {QStringLiteral("/online-payment-voucher-view"), QStringLiteral("OnlinePaymentVoucherView"), BindingKind::Lazy,
            {paymentRegister(true), paymentForm(true)},
            pageOf<OnlinePaymentVoucherView>(), {}};
}

AppRoute onlineReceiptVoucherView() {
    return {QStringLiteral("/online-receipt-voucher-view"), QStringLiteral("OnlineReceiptVoucherView"), BindingKind::Lazy,
            {receiptRegister(true), receiptForm(true)},
            pageOf<OnlineReceiptVoucherView>(), {}};
}

// A transfer is a payment and a receipt voucher on the server.
AppRoute onlineTransferView() {
    return {QStringLiteral("/onlineTransferView"), QStringLiteral("OnlineTransferView"), BindingKind::Single,
            {controllerOver<TransferControllerImp, OnlineTransferStore>()}, pageOf<OnlineTransferView>(), {}};
}

}  // namespace VoucherRoutes
