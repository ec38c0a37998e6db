#pragma once

#include "core/class/crud.h"

// The company server's payment vouchers.
class OnlinePaymentVoucherData {
public:
    explicit OnlinePaymentVoucherData(Crud* crud) : m_crud(crud) {}
    // "/treasury_and_bank/generate_payment_voucher_number.php"; the reply's "voucher_number".
    void generateVoucherNumber(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // "/treasury_and_bank/add_payment_voucher.php"; a success carries "voucher_id".
    void addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;

private:
    Crud* m_crud;
};
