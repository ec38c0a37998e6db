/*
 * Posts the caller's fields unchanged to one of two closure endpoints and hands the result to done
 * without judging it.
 */
#include "data/data_source/remote/cashier_closure/online_cashier_closure_data.h"

#include "core/constant/app_link.h"

void OnlineCashierClosureData::getCashierSummaryByUser(const QVariantMap& fields, QObject* receiver,
                                                       Crud::Callback done) const {
    // With no Crud, done runs at once, before this method returns, and an empty callback is
    // tolerated; callers meet the case as an ordinary failed result.
    if (!m_crud) {
        if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
        return;
    }
    m_crud->postData(AppLink::getCashierSummaryByUser(), fields, receiver, std::move(done));
}

void OnlineCashierClosureData::getClosuresHistory(const QVariantMap& fields, QObject* receiver,
                                                  Crud::Callback done) const {
    if (!m_crud) {
        if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
        return;
    }
    m_crud->postData(AppLink::getClosuresHistory(), fields, receiver, std::move(done));
}
