#pragma once

#include "data/data_source/remote/online_endpoints.h"

#include <QVariantMap>

// The online system's two closure requests to the company server, form
// posts through the shared Crud: the signed-in user's closure summary and
// the closing itself. The answer is the transport's failure or the reply.
class OnlineCashierClosureData : public OnlineEndpoints {
public:
    using OnlineEndpoints::OnlineEndpoints;
    void getCashierSummaryByUser(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;
    // A closing is sent through its SentOnceKind (cashierClosure).
    // The closures history with its totals (the filters as the fields).
    void getClosuresHistory(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;
};
