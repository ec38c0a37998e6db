#pragma once

#include "data/data_source/remote/vouchers/online_voucher_data.h"

// The company server's payment vouchers ("/treasury_and_bank/view_payment_vouchers.php",
// "generate_payment_voucher_number.php", "add_payment_voucher.php", "delete_payment_voucher.php").
class OnlinePaymentVoucherData : public OnlineVoucherData {
public:
    explicit OnlinePaymentVoucherData(Crud* crud);
};
