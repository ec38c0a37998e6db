#pragma once

#include "data/data_source/remote/online_endpoints.h"

// The company's branch list from the server: one POST without fields. The
// answer is handed over as it came; callers read "status" and "data".
class OnlineBranchesData : public OnlineEndpoints {
public:
    using OnlineEndpoints::OnlineEndpoints;

    void getData(QObject* receiver, Crud::Callback done) const;
    // "namear", "nameen", "locationar", "locationen" (and "id" to edit), as
    // typed; the reply's "status" and, for an add, "branch_id".
    void addData(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;
    void editData(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;
    // {"id": the branch's id}.
    void deleteData(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;

private:
    void post(const QString& address, const QVariantMap& fields, QObject* receiver, Crud::Callback done,
              Crud::Sending sending = Crud::Sending::MayRepeat) const;
};
