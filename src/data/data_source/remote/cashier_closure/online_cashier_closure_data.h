#pragma once

#include "core/class/crud.h"

#include <QPointer>
#include <QVariantMap>

// The online system's two closure requests to the company server, form
// posts through the shared Crud: the signed-in user's closure summary and
// the closing itself. The answer is the transport's failure or the reply.
class OnlineCashierClosureData {
public:
    explicit OnlineCashierClosureData(Crud* crud) : m_crud(crud) {}
    void getCashierSummaryByUser(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;
    void closeCashierAccount(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;
    // The closures history with its totals (the filters as the fields).
    void getClosuresHistory(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;

private:
    QPointer<Crud> m_crud;
};
