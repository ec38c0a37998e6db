#pragma once

#include "controller/vouchers/voucher_register_view_controller.h"

// The receipt voucher register.
class LocalReceiptVoucherControllerImp : public VoucherRegisterController {
    Q_OBJECT
public:
    explicit LocalReceiptVoucherControllerImp(QObject* parent = nullptr)
        : VoucherRegisterController(VoucherRegisterKind::Receipt, parent) {}
    void applyPaymentFromFilter(const QString& value) { applyPartyFilter(value); }
};
