#pragma once

#include "data/store/login_log_store.h"

class QJsonObject;

// The company server's login log, filtered by branch besides. A list request
// that fails or is refused is a failure rather than an empty page; the counts
// are asked apart and kept whenever they come.
class OnlineLoginLogStore : public LoginLogStore {
public:
    bool online() const override { return true; }
    bool reloadsAfterFailedPrune() const override { return true; }

    // The search is sent trimmed.
    void page(const LoginLogQuery& query, StoreReply<LoginLogPage> reply) override;
    // A list that cannot be read is refused (no branch filter then).
    void branchList(StoreReply<QList<BranchesModel>> reply) override;
    void prune(int days, StoreReply<> reply) override;

    static QMap<QString, int> statsOf(const QJsonObject& data);
};
