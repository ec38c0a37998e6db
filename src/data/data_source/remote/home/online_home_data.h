#pragma once

#include "core/class/crud.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

// The four lists of the current branch that the online dashboard reads its
// figures from. Each is one form POST with the branch, the user and the
// user's type; the answer is handed over as it came.
class OnlineHomeData {
public:
    explicit OnlineHomeData(Crud* crud) : m_crud(crud) {}

    // branch_id, user_id, user_type, in this order; an absent value is sent empty.
    static QVariantMap fields(const QString& branchId, const QString& userId, const QString& userType);

    void salesInvoices(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;
    void purchasesInvoices(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;
    void stock(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;
    void treasuries(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;

private:
    void post(const QString& address, const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;

    QPointer<Crud> m_crud;
};
