#include "routes/voucher_routes.h"

#include "controller/local_controller/vouchers/local_payment_voucher_add_controller.h"
#include "controller/local_controller/vouchers/local_receipt_voucher_add_controller.h"
#include "screen/local_screen/vouchers/local_payment_voucher_add.h"
#include "screen/local_screen/vouchers/local_receipt_voucher_add.h"
#include "controller/online_controller/online_vouchers/online_payment_voucher_add_controller.h"
#include "controller/online_controller/online_vouchers/online_receipt_voucher_add_controller.h"
#include "screen/online_screen/online_vouchers/online_payment_voucher_add.h"
#include "screen/online_screen/online_vouchers/online_receipt_voucher_add.h"
#include "controller/online_controller/online_vouchers/online_voucher_list_controller.h"
#include "screen/online_screen/online_vouchers/online_payment_voucher_view.h"
#include "controller/treasury/transfer_controller.h"
#include "data/data_source/remote/treasury/online_transfer_store.h"
#include "screen/online_screen/online_transfer/online_transfer_view.h"
#include "screen/online_screen/online_vouchers/online_receipt_voucher_view.h"

namespace VoucherRoutes {

// Each visit of a form starts from a fresh controller (and a fresh number).
AppRoute localPaymentVoucherAdd() {
    return {QStringLiteral("/local-payment-voucher-add"), QStringLiteral("LocalPaymentVoucherAdd"), BindingKind::Fresh,
            {controllerOf<LocalPaymentVoucherAddControllerImp>()}, pageOf<LocalPaymentVoucherAdd>(), {}};
}

AppRoute localReceiptVoucherAdd() {
    return {QStringLiteral("/local-receipt-voucher-add"), QStringLiteral("LocalReceiptVoucherAdd"), BindingKind::Fresh,
            {controllerOf<LocalReceiptVoucherAddControllerImp>()}, pageOf<LocalReceiptVoucherAdd>(), {}};
}

AppRoute onlinePaymentVoucherAdd() {
    return {QStringLiteral("/online-payment-voucher-add"), QStringLiteral("OnlinePaymentVoucherAdd"), BindingKind::Fresh,
            {controllerOf<OnlinePaymentVoucherAddControllerImp>()}, pageOf<OnlinePaymentVoucherAdd>(), {}};
}

AppRoute onlineReceiptVoucherAdd() {
    return {QStringLiteral("/online-receipt-voucher-add"), QStringLiteral("OnlineReceiptVoucherAdd"), BindingKind::Fresh,
            {controllerOf<OnlineReceiptVoucherAddControllerImp>()}, pageOf<OnlineReceiptVoucherAdd>(), {}};
}

// The form controller comes with the list: a row's reprint uses it.
AppRoute onlinePaymentVoucherView() {
    return {QStringLiteral("/online-payment-voucher-view"), QStringLiteral("OnlinePaymentVoucherView"), BindingKind::Lazy,
            {controllerOf<OnlinePaymentVoucherControllerImp>(), controllerOf<OnlinePaymentVoucherAddControllerImp>()},
            pageOf<OnlinePaymentVoucherView>(), {}};
}

AppRoute onlineReceiptVoucherView() {
    return {QStringLiteral("/online-receipt-voucher-view"), QStringLiteral("OnlineReceiptVoucherView"), BindingKind::Lazy,
            {controllerOf<OnlineReceiptVoucherControllerImp>(), controllerOf<OnlineReceiptVoucherAddControllerImp>()},
            pageOf<OnlineReceiptVoucherView>(), {}};
}

// A transfer is a payment and a receipt voucher on the server.
AppRoute onlineTransferView() {
    return {QStringLiteral("/onlineTransferView"), QStringLiteral("OnlineTransferView"), BindingKind::Single,
            {controllerOver<TransferControllerImp, OnlineTransferStore>()}, pageOf<OnlineTransferView>(), {}};
}

}  // namespace VoucherRoutes
