/*
 * Posts the list, next-number and removal requests of one voucher kind, each to the address given
 * at construction.
 */
#include "data/data_source/remote/vouchers/online_voucher_data.h"

void OnlineVoucherData::post(Address address, const Crud::FormFields& fields, QObject* receiver,
                             Crud::Callback done) const {
    // Without a Crud the callback runs before this returns, so a caller must be ready for an
    // immediate answer.
    if (!m_crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    m_crud->postDataInOrder(address(), fields, receiver, std::move(done));
}

void OnlineVoucherData::getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    if (!m_crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    // postListData is given the address itself, uncalled, whereas post calls it and passes on the
    // result.
    m_crud->postListData(m_addresses.view(), fields, receiver, std::move(done));
}

void OnlineVoucherData::generateVoucherNumber(const Crud::FormFields& fields, QObject* receiver,
                                              Crud::Callback done) const {
    post(m_addresses.generateNumber, fields, receiver, std::move(done));
}

void OnlineVoucherData::deleteData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    post(m_addresses.remove, fields, receiver, std::move(done));
}
