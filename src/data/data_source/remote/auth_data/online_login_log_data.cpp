/*
 * Turns the login-log requests into form posts. The public methods choose an address and its
 * fields and share one post helper, which answers with a failure when there is no client.
 */
#include "data/data_source/remote/auth_data/online_login_log_data.h"

#include "core/constant/app_link.h"

void OnlineLoginLogData::post(const QString& address, const QVariantMap& fields, QObject* receiver,
                              Crud::Callback done) const {
    if (!m_crud) {
        // Runs done inside the call itself, so a caller must have its state ready before it asks.
        if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no server access")));
        return;
    }
    m_crud->postData(address, fields, receiver, std::move(done));
}

// The page size is fixed here; a caller moves through the log by changing the offset alone.
QVariantMap OnlineLoginLogData::logFields(const Query& q) {
    return {{QStringLiteral("username_filter"), q.search},
            {QStringLiteral("status_filter"), q.status},
            {QStringLiteral("date_from"), q.dateFrom},
            {QStringLiteral("date_to"), q.dateTo},
            {QStringLiteral("branch_id"), q.branchId},
            {QStringLiteral("limit"), QString::number(kPageSize)},
            {QStringLiteral("offset"), QString::number(q.offset)}};
}

void OnlineLoginLogData::getBranches(QObject* receiver, Crud::Callback done) const {
    post(AppLink::branchesView(), {}, receiver, std::move(done));
}

void OnlineLoginLogData::getLogs(const Query& query, QObject* receiver, Crud::Callback done) const {
    post(AppLink::loginLogGet(), logFields(query), receiver, std::move(done));
}

// The counts are narrowed by branch alone: the dates, status and search of the list are not sent
// with them.
void OnlineLoginLogData::getStats(const QString& branchId, QObject* receiver, Crud::Callback done) const {
    post(AppLink::loginLogStats(), {{QStringLiteral("branch_id"), branchId}}, receiver, std::move(done));
}

// Sends an age in days, not a date, so the cut-off day is left to the server.
void OnlineLoginLogData::deleteOldLogs(int days, QObject* receiver, Crud::Callback done) const {
    post(AppLink::loginLogDeleteOld(), {{QStringLiteral("older_than_days"), QString::number(days)}}, receiver,
         std::move(done));
}
