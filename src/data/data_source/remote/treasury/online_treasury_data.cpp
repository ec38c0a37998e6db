/*
 * Sends the requests for cash boxes and banks, which share the same code and differ only in the
 * addresses their constructors hand to the base. The four common requests go through post, the
 * movement lists through postList, and both answer through the caller's callback.
 */
#include "data/data_source/remote/treasury/online_treasury_data.h"

#include "core/constant/app_link.h"

// Without a Crud the callback gets a failure at once, before this returns; the caller must be
// ready for that.
void OnlineCashRequests::post(const QString& address, const Crud::FormFields& fields, QObject* receiver,
                              Crud::Callback done, Crud::Sending sending) const {
    if (!m_crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    m_crud->postDataAs(address, fields, receiver, std::move(done), sending);
}

// Kept apart from post because the reply is handed on as bytes, not as a parsed object.
void OnlineCashRequests::postList(const QString& address, const Crud::FormFields& fields, QObject* receiver,
                                  Crud::Callback done) const {
    if (!m_crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    m_crud->postListData(address, fields, receiver, std::move(done));
}

void OnlineCashRequests::getData(const Crud::FormFields& f, QObject* r, Crud::Callback d) const {
    post(m_addresses.view(), f, r, std::move(d));
}
// Sent as Once, unlike the other three: an add repeated after a lost reply could create a second
// row.
void OnlineCashRequests::addData(const Crud::FormFields& f, QObject* r, Crud::Callback d) const {
    post(m_addresses.add(), f, r, std::move(d), Crud::Sending::Once);
}
void OnlineCashRequests::editData(const Crud::FormFields& f, QObject* r, Crud::Callback d) const {
    post(m_addresses.edit(), f, r, std::move(d));
}
void OnlineCashRequests::deleteData(const Crud::FormFields& f, QObject* r, Crud::Callback d) const {
    post(m_addresses.remove(), f, r, std::move(d));
}

// The addresses are given as functions, called anew for each request.
OnlineTreasuryData::OnlineTreasuryData(Crud* crud)
    : OnlineCashRequests(crud, {.view = &AppLink::viewTreasuries,
                                .add = &AppLink::addTreasury,
                                .edit = &AppLink::editTreasury,
                                .remove = &AppLink::deleteTreasury}) {}

// Has no counterpart among the four shared addresses, so it names its own.
void OnlineTreasuryData::getTreasuryTransactions(const Crud::FormFields& f, QObject* r, Crud::Callback d) const {
    postList(AppLink::viewTreasuryTransactions(), f, r, std::move(d));
}

OnlineBankData::OnlineBankData(Crud* crud)
    : OnlineCashRequests(crud, {.view = &AppLink::viewBanks,
                                .add = &AppLink::addBank,
                                .edit = &AppLink::editBank,
                                .remove = &AppLink::deleteBank}) {}

void OnlineBankData::getBankTransactions(const Crud::FormFields& f, QObject* r, Crud::Callback d) const {
    postList(AppLink::viewBankTransactions(), f, r, std::move(d));
}
