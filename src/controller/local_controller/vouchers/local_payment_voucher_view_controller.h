#pragma once

#include "controller/vouchers/voucher_register_view_controller.h"

// The payment voucher register.
class LocalPaymentVoucherControllerImp : public VoucherRegisterController {
    Q_OBJECT
public:
    explicit LocalPaymentVoucherControllerImp(QObject* parent = nullptr)
        : VoucherRegisterController(VoucherRegisterKind::Payment, parent) {}
    void applyPaymentToFilter(const QString& value) { applyPartyFilter(value); }
};
