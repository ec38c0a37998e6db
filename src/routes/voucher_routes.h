#pragma once

#include "routes/app_route.h"

// The routes of the local payment and receipt vouchers.
namespace VoucherRoutes {

AppRoute localPaymentVoucherAdd();
AppRoute localReceiptVoucherAdd();
AppRoute onlinePaymentVoucherAdd();
AppRoute onlineReceiptVoucherAdd();

}  // namespace VoucherRoutes
