#pragma once

#include "controller/accounts/account_form_controller.h"

#include <memory>

class BranchesMixin;

// The add form of either system ("/localAccountsAdd", "/onlineAccountsAdd"):
// the store creates the account and, when the automatic opening-balance
// entry is on, its entry. Where the store has branches, the add names the
// branch the form works on.
class AccountsAddControllerImp : public AccountFormController {
    Q_OBJECT
public:
    explicit AccountsAddControllerImp(std::unique_ptr<AccountsStore> store, QObject* parent = nullptr);
    ~AccountsAddControllerImp() override;

    void onInit() override;
    void addAccount();
    void submit() override { addAccount(); }
    // The form's branch state; none where the store has no branches.
    BranchesMixin* branches() const { return m_branches.get(); }

private:
    std::unique_ptr<BranchesMixin> m_branches;
};

using AccountsAddController = AccountsAddControllerImp;
