#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QString>

// The company server's vouchers of one kind: the same four requests, each at
// that kind's address.
class OnlineVoucherData : public OnlineEndpoints {
public:
    struct Addresses {
        Address view;
        Address generateNumber;
        Address add;
        Address remove;
    };

    OnlineVoucherData(Crud* crud, Addresses addresses) : OnlineEndpoints(crud), m_addresses(addresses) {}
    // The list: "user_type", "branch_id". The reply comes as bytes
    // (CrudResult::body) for the list's row reader.
    void getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // The next number: the reply's "voucher_number".
    void generateVoucherNumber(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // A new voucher, sent exactly once; a success carries "voucher_id".
    void addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // "id".
    void deleteData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;

private:
    void post(Address address, const Crud::FormFields& fields, QObject* receiver, Crud::Callback done,
              bool once) const;

    Addresses m_addresses;
};
