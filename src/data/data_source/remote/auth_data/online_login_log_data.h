#pragma once

#include "data/data_source/remote/online_endpoints.h"

// The company server's login log: a page of rows, the four counts and the
// pruning of old rows. Every field goes as text; an unset filter as "".
class OnlineLoginLogData : public OnlineEndpoints {
public:
    static constexpr int kPageSize = 30;

    using OnlineEndpoints::OnlineEndpoints;

    struct Query {
        QString branchId;
        QString dateFrom;
        QString dateTo;
        int offset = 0;
        QString status;
        QString search;
    };

    void getBranches(QObject* receiver, Crud::Callback done) const;
    void getLogs(const Query& query, QObject* receiver, Crud::Callback done) const;
    void getStats(const QString& branchId, QObject* receiver, Crud::Callback done) const;
    void deleteOldLogs(int days, QObject* receiver, Crud::Callback done) const;

    static QVariantMap logFields(const Query& query);

private:
    void post(const QString& address, const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;
};
