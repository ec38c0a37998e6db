#pragma once

#include "controller/accounts/accounts_tree_controller.h"

// The local chart of accounts: loads the accounts table and deletes through
// the store, which refuses system accounts, parents and accounts in use.
class LocalAccountsViewControllerImp : public AccountsTreeController {
    Q_OBJECT
public:
    // Prints through the report printer of its system.
    explicit LocalAccountsViewControllerImp(QObject* parent = nullptr);

    void getData() override;
    // All types, no search, active-only OFF, tree mode.
    void clearFilters() override;
    void deleteAccount(const QString& id) override;
};

using LocalAccountsViewController = LocalAccountsViewControllerImp;
