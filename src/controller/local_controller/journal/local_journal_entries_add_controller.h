#pragma once

#include "controller/journal/journal_entry_form.h"
#include "data/data_source/local/accounts/local_accounts_data.h"

// The local manual entry form: the number, accounts and cost centers from
// the local database; a save writes a draft that the register posts later.
class LocalJournalEntriesAddControllerImp : public JournalEntryForm {
    Q_OBJECT
public:
    explicit LocalJournalEntriesAddControllerImp(QObject* parent = nullptr) : JournalEntryForm(parent) {}

    void onInit() override;
    void generateEntryNumber();
    void loadFinalAccounts();
    void loadCostCenters();
    void addEntry() override;

private:
    LocalAccountsData m_data;
};

using LocalJournalEntriesAddController = LocalJournalEntriesAddControllerImp;
