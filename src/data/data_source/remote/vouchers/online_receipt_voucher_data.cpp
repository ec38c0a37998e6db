/*
 * Gives the shared voucher requests the receipt vouchers' addresses for viewing, generating a
 * number and deleting; it adds no behaviour.
 */
#include "data/data_source/remote/vouchers/online_receipt_voucher_data.h"

#include "core/constant/app_link.h"

OnlineReceiptVoucherData::OnlineReceiptVoucherData(Crud* crud)
    : OnlineVoucherData(crud, {.view = &AppLink::viewReceiptVouchers,
                               .generateNumber = &AppLink::generateReceiptVoucherNumber,
                               .remove = &AppLink::deleteReceiptVoucher}) {}
