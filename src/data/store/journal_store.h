#pragma once

#include "data/model/account_model.h"
#include "data/model/cost_center_model.h"
#include "data/model/journal_entry_line_model.h"
#include "data/model/journal_entry_model.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// A manual entry as its form holds it when it is saved.
struct JournalEntryDraft {
    QString branchId;  // where the store has branches
    QString entryNumber;
    QString entryDate;
    QString description;
    double totalDebit = 0;
    double totalCredit = 0;
    QList<JournalEntryLineModel> lines;
};

// What the register lists: the period, the reference type ("" for every
// type), the posted state and, where the store has branches, the branch.
struct JournalRegisterQuery {
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    QString referenceType;
    std::optional<bool> isPosted;
    std::optional<QString> branchId;
};

// The entries one register load found, read as the page shows them: how
// many, the one at a row, the sums of their totals (true when they
// balance), one opened with its lines, and all of them with their lines
// (the printout).
class JournalRegisterRows {
public:
    virtual ~JournalRegisterRows() = default;
    virtual qsizetype count() const = 0;
    virtual JournalEntryModel at(qsizetype row) const = 0;
    virtual bool totals(double* debit, double* credit) const = 0;
    virtual std::optional<JournalEntryModel> entry(qint64 entryId) const = 0;
    virtual QList<JournalEntryModel> all() const = 0;
};

// Where the manual journal is kept: the SQLite file or the company server.
// A save, post or reverse answers done, refused (the store said no:
// `message` says why), unreachable (it failed: `message` says why) or, for
// a save, unsure with no words (the person let the question about an
// earlier attempt go: nothing was sent).
class JournalStore {
public:
    virtual ~JournalStore() = default;

    virtual bool online() const = 0;
    // The screens work on one of the company's branches.
    virtual bool branches() const = 0;
    // A refused post or reversal leaves the register as it was loaded; where
    // false the register shows its failed state under the refusal.
    virtual bool refusalKeepsList() const = 0;

    // The number a new entry is shown with (always done).
    virtual void entryNumber(const QString& branchId, StoreReply<QString> reply) = 0;
    // The accounts a line may take: done with them, or why not (the form
    // keeps what it had).
    virtual void finalAccounts(const QString& branchId, StoreReply<QList<AccountModel>> reply) = 0;
    // The active cost centers a line may take (always done).
    virtual void costCenters(const std::optional<QString>& branchId, StoreReply<QList<CostCenterModel>> reply) = 0;
    // Saves the entry unposted.
    virtual void addEntry(const JournalEntryDraft& entry, StoreReply<> reply) = 0;

    // The register: done with its rows, empty, or why not (the answer's
    // status is the list's state).
    virtual void entries(const JournalRegisterQuery& query, StoreReply<std::shared_ptr<JournalRegisterRows>> reply) = 0;
    virtual void post(qint64 entryId, StoreReply<> reply) = 0;
    virtual void reverse(qint64 entryId, StoreReply<> reply) = 0;
};
