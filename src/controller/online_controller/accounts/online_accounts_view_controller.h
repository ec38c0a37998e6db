#pragma once

#include "controller/accounts/accounts_tree_controller.h"
#include "controller/newest_load.h"

// The company server's chart of accounts. The server decides every delete;
// a load applies the current filters like any other change of them.
class OnlineAccountsViewControllerImp : public AccountsTreeController {
    Q_OBJECT
public:
    // Prints through the report printer of its system.
    explicit OnlineAccountsViewControllerImp(QObject* parent = nullptr);

    void getData() override;
    // All types, no search, active-only ON, tree mode; then a reload.
    void clearFilters() override;
    void deleteAccount(const QString& id) override;

    // Reloads in flight: a save's reload waits for the last one.
    bool isLoading() const { return statusRequest() == StatusRequest::loading; }

private:
    NewestLoad m_loads;
};

using OnlineAccountsViewController = OnlineAccountsViewControllerImp;
