#pragma once

#include "routes/app_route.h"

// The routes of the payment and receipt voucher forms, the online lists and
// the online transfer.
namespace VoucherRoutes {

AppRoute localPaymentVoucherAdd();
AppRoute localReceiptVoucherAdd();
AppRoute onlinePaymentVoucherAdd();
AppRoute onlineReceiptVoucherAdd();
AppRoute onlinePaymentVoucherView();
AppRoute onlineReceiptVoucherView();
AppRoute onlineTransferView();

}  // namespace VoucherRoutes
