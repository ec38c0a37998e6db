#pragma once

#include "screen/online_screen/online_vouchers/online_voucher_form_host.h"

class OnlinePaymentVoucherAdd : public OnlineVoucherFormHost {
    Q_OBJECT
public:
    explicit OnlinePaymentVoucherAdd(QWidget* parent = nullptr);
};
