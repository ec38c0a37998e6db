#pragma once

#include "data/data_source/remote/vouchers/online_voucher_data.h"

// The company server's receipt vouchers ("/treasury_and_bank/view_receipt_vouchers.php",
// "generate_receipt_voucher_number.php", "add_receipt_voucher.php", "delete_receipt_voucher.php").
class OnlineReceiptVoucherData : public OnlineVoucherData {
public:
    explicit OnlineReceiptVoucherData(Crud* crud);
};
