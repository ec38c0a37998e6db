#include "data/data_source/remote/branches_data/online_branches_data.h"

#include "core/constant/app_link.h"

void OnlineBranchesData::getData(QObject* receiver, Crud::Callback done) const {
    if (!m_crud) {
        if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no server access")));
        return;
    }
    m_crud->postData(AppLink::branchesView(), {}, receiver, std::move(done));
}
