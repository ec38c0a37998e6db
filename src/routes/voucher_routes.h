#pragma once

#include "routes/app_route.h"

// The routes of the payment and receipt voucher forms, and the online lists.
namespace VoucherRoutes {

AppRoute localPaymentVoucherAdd();
AppRoute localReceiptVoucherAdd();
AppRoute onlinePaymentVoucherAdd();
AppRoute onlineReceiptVoucherAdd();
AppRoute onlinePaymentVoucherView();
AppRoute onlineReceiptVoucherView();

}  // namespace VoucherRoutes
