#pragma once

#include "data/store/journal_store.h"

// The local manual journal (LocalAccountsData): the number, the accounts and
// the cost centers from the SQLite file; a save writes a draft that the
// register posts later. The register is read as it is shown (a count, the
// sums, the page of rows on screen, an opened entry's lines), so a journal
// of a million entries opens as quickly as one of ten thousand. A refusal of
// the journal's rules or a database failure is refused with its words.
class LocalJournalStore : public JournalStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }
    bool refusalKeepsList() const override { return false; }

    void entryNumber(const QString& branchId, StoreReply<QString> reply) override;
    void finalAccounts(const QString& branchId, StoreReply<QList<AccountModel>> reply) override;
    void costCenters(const std::optional<QString>& branchId, StoreReply<QList<CostCenterModel>> reply) override;
    void addEntry(const JournalEntryDraft& entry, StoreReply<> reply) override;
    void entries(const JournalRegisterQuery& query, StoreReply<std::shared_ptr<JournalRegisterRows>> reply) override;
    void post(qint64 entryId, StoreReply<> reply) override;
    void reverse(qint64 entryId, StoreReply<> reply) override;
};
