#pragma once

#include "data/model/branches_model.h"
#include "data/model/login_log_model.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// Which sign-ins a page of the log holds.
struct LoginLogQuery {
    // The search field's text as typed.
    QString search;
    // A login_status value, or empty for all.
    QString status;
    // "yyyy-MM-dd" each, or empty for no bound.
    QString dateFrom;
    QString dateTo;
    int offset = 0;
    // A branch id, or empty for every branch (a store with branches only).
    QString branchId;
};

// A page of the log, its total and the four counts.
struct LoginLogPage {
    QList<LoginLogModel> logs;
    int total = 0;
    // The counts, when they came (even with a page that did not).
    std::optional<QMap<QString, int>> stats;
};

// The login log of one system: the local login_log table or the company server.
class LoginLogStore {
public:
    virtual ~LoginLogStore() = default;

    // The company server's log (the page's labels, the branch filter, the IP column).
    virtual bool online() const = 0;
    // After a failed pruning the page reloads all the same.
    virtual bool reloadsAfterFailedPrune() const = 0;

    // done with the page (possibly none); refused (unreadable) or unreachable
    // (as the page shows it), with the counts when they came.
    virtual void page(const LoginLogQuery& query, StoreReply<LoginLogPage> reply) = 0;
    // The branches to filter by (a store with branches); done or refused.
    virtual void branchList(StoreReply<QList<BranchesModel>> reply) = 0;
    // Deletes the sign-ins older than days; refused when it did not.
    virtual void prune(int days, StoreReply<> reply) = 0;
};
