#pragma once

#include "data/model/account_model.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QString>

#include <optional>

// An account as its form holds it when it is saved.
struct AccountDraft {
    QString code;
    QString nameAr;
    QString nameEn;
    std::optional<qint64> parentId;  // none for a top account
    qint64 level = 0;
    QString accountType;
    QString accountNature;
    bool isParent = false;
    bool isActive = true;
    QString description;
    // An add's opening balance as typed (empty for none).
    QString openingBalance;
    // An add's branch, where the store has branches.
    QString branchId;
};

// Where the chart of accounts is kept: the SQLite file or the company server.
// A save or delete answers done, refused (the store said no: `message` is a
// warning for a save, an error for a delete) or unreachable (it failed, with
// `message` to show as an error when there is one). A done add may carry a
// warning in `message` (the account is saved, a step after it failed).
class AccountsStore {
public:
    virtual ~AccountsStore() = default;

    virtual bool online() const = 0;
    // The screens work on one of the company's branches (an add names it).
    virtual bool branches() const = 0;
    // Cleared filters show the active accounts only and read the chart again
    // (the server's chart); otherwise they show every account loaded.
    virtual bool clearedShowsActiveOnly() const = 0;

    // The chart for the tree: done with the accounts, empty, or why not.
    virtual void chart(StoreReply<QList<AccountModel>> reply) = 0;
    // The chart a form picks a parent from.
    virtual void candidates(StoreReply<QList<AccountModel>> reply) = 0;
    virtual void add(const AccountDraft& account, StoreReply<> reply) = 0;
    virtual void update(qint64 id, const AccountDraft& account, StoreReply<> reply) = 0;
    virtual void remove(const QString& id, StoreReply<> reply) = 0;
};
