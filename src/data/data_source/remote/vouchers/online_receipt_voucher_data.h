#pragma once

#include "core/class/crud.h"

// The company server's receipt vouchers.
class OnlineReceiptVoucherData {
public:
    explicit OnlineReceiptVoucherData(Crud* crud) : m_crud(crud) {}
    // "/treasury_and_bank/view_receipt_vouchers.php": "user_type", "branch_id". The reply comes as
    // bytes (CrudResult::body) for the list's row reader.
    void getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // "/treasury_and_bank/generate_receipt_voucher_number.php"; the reply's "voucher_number".
    void generateVoucherNumber(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // "/treasury_and_bank/add_receipt_voucher.php"; a success carries "voucher_id".
    void addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // "/treasury_and_bank/delete_receipt_voucher.php": "id".
    void deleteData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;

private:
    Crud* m_crud;
};
