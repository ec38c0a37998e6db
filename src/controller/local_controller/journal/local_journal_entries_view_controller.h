#pragma once

#include "controller/journal/journal_register_controller.h"
#include "data/data_source/local/accounts/local_accounts_data.h"

// The local journal register: every entry, newest first, filtered by the
// database query and read as it is shown (a count, the sums, the page of
// rows on screen, an opened entry's lines), so a journal of a million
// entries opens as quickly as one of ten thousand; posts manual drafts and
// reverses posted manual entries.
class LocalJournalEntriesViewControllerImp : public JournalRegisterController {
    Q_OBJECT
public:
    explicit LocalJournalEntriesViewControllerImp(QObject* parent = nullptr)
        : JournalRegisterController(parent, {"Confirm Post",
                                             "Post this journal entry?\n\nAfter posting:\n• Account balances will be "
                                             "updated\n• The entry cannot be edited",
                                             "Confirm Reverse",
                                             "Reverse this entry?\n\nThis will:\n• Create a new reverse entry\n• "
                                             "Cancel the effect of the original entry"}) {}

    void onInit() override { getData(); }
    void getData();
    void goToAddEntry();
    void printReport();

    qsizetype shownCount() const { return m_rows.size(); }
    JournalEntryModel shownAt(qsizetype row) const { return m_rows.at(row); }
    bool shownTotals(double* debit, double* credit) const;
    std::optional<JournalEntryModel> shownEntry(qint64 entryId) const;
    // Every shown entry with its lines, in the register's order: the printout.
    QList<JournalEntryModel> shownEntries() const;

Q_SIGNALS:
    // The print step's arguments: the date filters and the shown entries.
    void printRequested(const std::optional<QString>& startDate, const std::optional<QString>& endDate,
                        const QList<JournalEntryModel>& entries);

private:
    void runAction(bool reverse, qint64 entryId) override;
    void reloadEntries() override { getData(); }

    LocalAccountsData::JournalRegisterFilter filter() const;

    LocalAccountsData m_data;
    SqlPagedRows<JournalEntryModel> m_rows;
    LocalAccountsData::JournalRegisterTotals m_totals;
};

using LocalJournalEntriesViewController = LocalJournalEntriesViewControllerImp;
