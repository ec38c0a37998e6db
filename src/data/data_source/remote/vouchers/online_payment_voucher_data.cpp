/*
 * Gives the shared voucher requests the payment vouchers' addresses for viewing, generating a
 * number and deleting; it adds no behaviour.
 */
#include "data/data_source/remote/vouchers/online_payment_voucher_data.h"

#include "core/constant/app_link.h"

OnlinePaymentVoucherData::OnlinePaymentVoucherData(Crud* crud)
    : OnlineVoucherData(crud, {.view = &AppLink::viewPaymentVouchers,
                               .generateNumber = &AppLink::generatePaymentVoucherNumber,
                               .remove = &AppLink::deletePaymentVoucher}) {}
