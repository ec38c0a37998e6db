#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QString>

// The company server's vouchers of one kind: the list, the next number and
// the removal, each at that kind's address. A new voucher is sent once, by
// the controllers' send-once road (SentOnceKind).
class OnlineVoucherData : public OnlineEndpoints {
public:
    struct Addresses {
        Address view;
        Address generateNumber;
        Address remove;
    };

    OnlineVoucherData(Crud* crud, Addresses addresses) : OnlineEndpoints(crud), m_addresses(addresses) {}
    // The list: "user_type", "branch_id". The reply comes as bytes
    // (CrudResult::body) for the list's row reader.
    void getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // The next number: the reply's "voucher_number".
    void generateVoucherNumber(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    // "id".
    void deleteData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;

private:
    void post(Address address, const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;

    Addresses m_addresses;
};
