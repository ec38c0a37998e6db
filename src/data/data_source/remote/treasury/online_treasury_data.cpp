#include "data/data_source/remote/treasury/online_treasury_data.h"

#include "core/constant/app_link.h"

void OnlineTreasuryData::getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    if (!m_crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    m_crud->postDataInOrder(AppLink::viewTreasuries(), fields, receiver, std::move(done));
}

void OnlineBankData::getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    if (!m_crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
    m_crud->postDataInOrder(AppLink::viewBanks(), fields, receiver, std::move(done));
}
