#pragma once

#include "core/class/crud.h"

// The company server's payment vouchers.
class OnlinePaymentVoucherData {
public:
    explicit OnlinePaymentVoucherData(Crud* crud) : m_crud(crud) {}
    // "/treasury_and_bank/view_payment_vouchers.php": "user_type", "branch_id". The reply comes as
    // bytes (CrudResult::body) for the list's row reader.
    void getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // "/treasury_and_bank/generate_payment_voucher_number.php"; the reply's "voucher_number".
    void generateVoucherNumber(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // "/treasury_and_bank/add_payment_voucher.php"; a success carries "voucher_id".
    void addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // "/treasury_and_bank/delete_payment_voucher.php": "id".
    void deleteData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;

private:
    Crud* m_crud;
};
