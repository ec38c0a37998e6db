#pragma once

#include "routes/app_route.h"

// The routes of the payment and receipt voucher forms, the online lists and
// the online transfer.
namespace VoucherRoutes {

// The voucher controllers each system's routes bind, over that system's store.
ControllerSpec paymentForm(bool online);
ControllerSpec receiptForm(bool online);
ControllerSpec paymentRegister(bool online);
ControllerSpec receiptRegister(bool online);

AppRoute localPaymentVoucherAdd();
AppRoute localReceiptVoucherAdd();
AppRoute onlinePaymentVoucherAdd();
AppRoute onlineReceiptVoucherAdd();
AppRoute onlinePaymentVoucherView();
AppRoute onlineReceiptVoucherView();
AppRoute onlineTransferView();

}  // namespace VoucherRoutes
