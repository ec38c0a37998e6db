#pragma once

#include "screen/online_screen/online_vouchers/online_voucher_form_host.h"

class OnlineReceiptVoucherAdd : public OnlineVoucherFormHost {
    Q_OBJECT
public:
    explicit OnlineReceiptVoucherAdd(QWidget* parent = nullptr);
};
