#include "data/data_source/remote/treasury/online_treasury_data.h"

#include "core/constant/app_link.h"

void OnlineCashRequests::post(const QString& address, const Crud::FormFields& fields, QObject* receiver,
                              Crud::Callback done, Crud::Sending sending) const {
    if (!m_crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    m_crud->postDataAs(address, fields, receiver, std::move(done), sending);
}

void OnlineCashRequests::postList(const QString& address, const Crud::FormFields& fields, QObject* receiver,
                                  Crud::Callback done) const {
    if (!m_crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    m_crud->postListData(address, fields, receiver, std::move(done));
}

void OnlineTreasuryData::getData(const Crud::FormFields& f, QObject* r, Crud::Callback d) const {
    post(AppLink::viewTreasuries(), f, r, std::move(d));
}
void OnlineTreasuryData::addData(const Crud::FormFields& f, QObject* r, Crud::Callback d) const {
    post(AppLink::addTreasury(), f, r, std::move(d), Crud::Sending::Once);
}
void OnlineTreasuryData::editData(const Crud::FormFields& f, QObject* r, Crud::Callback d) const {
    post(AppLink::editTreasury(), f, r, std::move(d));
}
void OnlineTreasuryData::deleteData(const Crud::FormFields& f, QObject* r, Crud::Callback d) const {
    post(AppLink::deleteTreasury(), f, r, std::move(d));
}
void OnlineTreasuryData::getTreasuryTransactions(const Crud::FormFields& f, QObject* r, Crud::Callback d) const {
    postList(AppLink::viewTreasuryTransactions(), f, r, std::move(d));
}

void OnlineBankData::getData(const Crud::FormFields& f, QObject* r, Crud::Callback d) const {
    post(AppLink::viewBanks(), f, r, std::move(d));
}
void OnlineBankData::addData(const Crud::FormFields& f, QObject* r, Crud::Callback d) const {
    post(AppLink::addBank(), f, r, std::move(d), Crud::Sending::Once);
}
void OnlineBankData::editData(const Crud::FormFields& f, QObject* r, Crud::Callback d) const {
    post(AppLink::editBank(), f, r, std::move(d));
}
void OnlineBankData::deleteData(const Crud::FormFields& f, QObject* r, Crud::Callback d) const {
    post(AppLink::deleteBank(), f, r, std::move(d));
}
void OnlineBankData::getBankTransactions(const Crud::FormFields& f, QObject* r, Crud::Callback d) const {
    postList(AppLink::viewBankTransactions(), f, r, std::move(d));
}
