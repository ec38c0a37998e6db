#pragma once

#include "data/data_source/local/auth_data/local_login_log_data.h"
#include "data/store/login_log_store.h"

// The local login log (table login_log on the shared database). A load that
// fails brings no counts, so the previous ones stay.
class LocalLoginLogStore : public LoginLogStore {
public:
    explicit LocalLoginLogStore(LocalLoginLogData::Clock clock = {}) : m_data(std::move(clock)) {}

    bool online() const override { return false; }
    bool reloadsAfterFailedPrune() const override { return false; }

    void page(const LoginLogQuery& query, StoreReply<LoginLogPage> reply) override;
    // No branches here.
    void branchList(StoreReply<QList<BranchesModel>> reply) override;
    void prune(int days, StoreReply<> reply) override;

private:
    LocalLoginLogData m_data;
};
