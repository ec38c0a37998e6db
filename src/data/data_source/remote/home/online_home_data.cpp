#include "data/data_source/remote/home/online_home_data.h"

#include "core/constant/app_link.h"

QVariantMap OnlineHomeData::fields(const QString& branchId, const QString& userId, const QString& userType) {
    // A QVariantMap posts in key order, which is the order the server reads.
    return {{QStringLiteral("branch_id"), branchId},
            {QStringLiteral("user_id"), userId},
            {QStringLiteral("user_type"), userType}};
}

void OnlineHomeData::post(const QString& address, const QVariantMap& fields, QObject* receiver,
                          Crud::Callback done) const {
    if (!m_crud) {
        done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no connection object")));
        return;
    }
    m_crud->postData(address, fields, receiver, std::move(done));
}

void OnlineHomeData::salesInvoices(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const {
    post(AppLink::salesInvoicesView(), fields, receiver, std::move(done));
}
void OnlineHomeData::purchasesInvoices(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const {
    post(AppLink::purchasesInvoicesView(), fields, receiver, std::move(done));
}
void OnlineHomeData::stock(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const {
    post(AppLink::stockView(), fields, receiver, std::move(done));
}
void OnlineHomeData::treasuries(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const {
    post(AppLink::viewTreasuries(), fields, receiver, std::move(done));
}
