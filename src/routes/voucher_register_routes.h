#pragma once

#include "routes/app_route.h"

// The routes of the local payment and receipt voucher registers.
namespace VoucherRegisterRoutes {

AppRoute localPaymentVoucherView();
AppRoute localReceiptVoucherView();

}  // namespace VoucherRegisterRoutes
