#pragma once

#include "core/class/crud.h"
#include "data/store/accounts_store.h"

// The company server's chart of accounts (OnlineAccountsData). The server
// decides every save and delete: anything but "success" is refused with its
// "message" (or the request's fallback words). An add names the branch, the
// signed-in user and whether the opening-balance entry is posted with it.
class OnlineAccountsStore : public AccountsStore {
public:
    bool online() const override { return true; }
    bool branches() const override { return true; }
    bool clearedShowsActiveOnly() const override { return true; }

    // A transport failure is unreachable as it failed; the answer's word
    // gives the records, empty, or a refusal; a record the model cannot read
    // refuses the whole load.
    void chart(StoreReply<QList<AccountModel>> reply) override;
    // The candidates carry no branch (asked for with the admin's user type
    // while none is stored); anything but an accepted answer is refused.
    void candidates(StoreReply<QList<AccountModel>> reply) override;
    void add(const AccountDraft& account, StoreReply<> reply) override;
    void update(qint64 id, const AccountDraft& account, StoreReply<> reply) override;
    void remove(const QString& id, StoreReply<> reply) override;

    // What a chart answer gives (see chart).
    static StoreAnswer<QList<AccountModel>> chartOf(const CrudResult& r);
};
