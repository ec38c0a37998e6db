#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QString>
#include <QVariantMap>

// The four lists of the current branch that the online dashboard reads its
// figures from. Each is one form POST with the branch, the user and the
// user's type; the answer is handed over as it came.
class OnlineHomeData : public OnlineEndpoints {
public:
    using OnlineEndpoints::OnlineEndpoints;

    // branch_id, user_id, user_type, in this order; an absent value is sent empty.
    static QVariantMap fields(const QString& branchId, const QString& userId, const QString& userType);

    void salesInvoices(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;
    void purchasesInvoices(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;
    void stock(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;
    void treasuries(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;

private:
    void post(const QString& address, const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;
};
