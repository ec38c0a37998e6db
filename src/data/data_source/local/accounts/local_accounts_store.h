#pragma once

#include "data/store/accounts_store.h"

// The local chart of accounts (LocalAccountsData). A code another account has
// is refused with a warning; a refusal of the chart's rules (a system
// account, a parent in use, a cycle) and a database failure fail with their
// words. An add with an opening balance on a final account posts its opening
// entry against the capital account when the journal switch says so; a
// failed entry leaves the account saved and its words as the done's warning.
class LocalAccountsStore : public AccountsStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }
    bool clearedShowsActiveOnly() const override { return false; }

    void chart(StoreReply<QList<AccountModel>> reply) override;
    void candidates(StoreReply<QList<AccountModel>> reply) override;
    void add(const AccountDraft& account, StoreReply<> reply) override;
    void update(qint64 id, const AccountDraft& account, StoreReply<> reply) override;
    void remove(const QString& id, StoreReply<> reply) override;
};
