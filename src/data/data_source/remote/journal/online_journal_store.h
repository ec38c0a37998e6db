#pragma once

#include "core/class/crud_outcome.h"
#include "data/store/journal_store.h"

// The company server's manual journal (OnlineAccountsData): the number,
// accounts and cost centers for the form's branch; a save is sent once
// (SentOnceKinds::manualJournalEntry) and stored unposted; the register
// lists the entries the server returns for the period, type, state and
// branch, and posting and reversing are the server's.
class OnlineJournalStore : public JournalStore {
public:
    // A refusal is no failure here: anything but "success" shows the empty state.
    static constexpr CrudOutcome::ListReading kReplyReading = CrudOutcome::ListReading::emptyUnlessSuccess;

    bool online() const override { return true; }
    bool branches() const override { return true; }
    bool refusalKeepsList() const override { return true; }

    void entryNumber(const QString& branchId, StoreReply<QString> reply) override;
    void finalAccounts(const QString& branchId, StoreReply<QList<AccountModel>> reply) override;
    void costCenters(const std::optional<QString>& branchId, StoreReply<QList<CostCenterModel>> reply) override;
    void addEntry(const JournalEntryDraft& entry, StoreReply<> reply) override;
    void entries(const JournalRegisterQuery& query, StoreReply<std::shared_ptr<JournalRegisterRows>> reply) override;
    void post(qint64 entryId, StoreReply<> reply) override;
    void reverse(qint64 entryId, StoreReply<> reply) override;

    // The list request's fields for a query.
    static QVariantMap listFields(const JournalRegisterQuery& query);
    // "فشل إضافة القيد" / "Failed to add journal entry".
    static QString addFailedText();
    static QString postFailedText();
    static QString reverseFailedText();
};
