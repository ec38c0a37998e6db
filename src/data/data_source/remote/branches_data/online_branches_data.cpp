/*
 * Posts the branch list request and the three branch changes, handing each result on unread. The
 * changes share post, which also carries how a request may be sent.
 */
#include "data/data_source/remote/branches_data/online_branches_data.h"

#include "core/constant/app_link.h"

void OnlineBranchesData::getData(QObject* receiver, Crud::Callback done) const {
    // Without a client the callback still runs, at once and inside this call, so the caller is not
    // left waiting.
    if (!m_crud) {
        if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no server access")));
        return;
    }
    m_crud->postData(AppLink::branchesView(), {}, receiver, std::move(done));
}

void OnlineBranchesData::post(const QString& address, const QVariantMap& fields, QObject* receiver,
                              Crud::Callback done, Crud::Sending sending) const {
    if (!m_crud) {
        if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no server access")));
        return;
    }
    m_crud->postDataAs(address, Crud::fieldsOf(fields), receiver, std::move(done), sending);
}

void OnlineBranchesData::addData(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const {
    // A second sending could create a second branch when just the reply was lost, hence Once.
    // Edits and deletions name an existing id and keep MayRepeat.
    post(AppLink::branchesAdd(), fields, receiver, std::move(done), Crud::Sending::Once);
}

void OnlineBranchesData::editData(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const {
    post(AppLink::branchesEdit(), fields, receiver, std::move(done));
}

void OnlineBranchesData::deleteData(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const {
    post(AppLink::branchesDelete(), fields, receiver, std::move(done));
}
