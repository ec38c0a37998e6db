#pragma once

#include "controller/journal/journal_entry_form.h"
#include "controller/branches/branches_mixin.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"

#include <QString>

// The online manual entry form: the number, accounts and cost centers come
// from the company server for the form's branch, and a save asks the server
// to store the entry unposted. The checks are the shared form's, shown as
// error dialogs titled "Warning".
class OnlineJournalEntriesAddControllerImp : public JournalEntryForm {
    Q_OBJECT
public:
    explicit OnlineJournalEntriesAddControllerImp(QObject* parent = nullptr) : JournalEntryForm(parent) {}

    void onInit() override;
    void generateEntryNumber();
    void loadFinalAccounts();
    void loadCostCenters();
    // Hides the shared removal: the refusal's title reads "Warning" here.
    void removeLine(int index);
    void addEntry() override;
    // The branch picker's choice; the number, accounts and cost centers stay
    // those loaded for the first branch.
    void onBranchChanged(const std::optional<QString>& branchId);

    BranchesMixin& branches() { return m_branches; }
    QString branchId() const { return m_branches.selectedBranchId().value_or(QString()); }
    // The signed-in user's id, "1" when nobody signed in on this device.
    QString userId() const { return m_userId.isEmpty() ? QStringLiteral("1") : m_userId; }
    // The body the save sends, from the form as it stands.
    OnlineAccountsData::JournalEntryFields entryFields() const;
    // The save's checks in the shared order, each refusal an error dialog.
    bool checkBeforeOnlineSave();
    // "فشل إضافة القيد" / "Failed to add journal entry".
    static QString addFailedText();

private:
    void finishSave(const CrudResult& result);

    BranchesMixin m_branches{this};
    QString m_userId;
};

using OnlineJournalEntriesAddController = OnlineJournalEntriesAddControllerImp;
