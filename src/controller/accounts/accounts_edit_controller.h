#pragma once

#include "controller/accounts/account_form_controller.h"

// The edit form of either system ("/localAccountsEdit", "/onlineAccountsEdit")
// over the record the tree passed. Its parent list leaves out the account
// itself and everything below it, so no edit can close a cycle of parents.
class AccountsEditControllerImp : public AccountFormController {
    Q_OBJECT
public:
    explicit AccountsEditControllerImp(std::unique_ptr<AccountsStore> store, QObject* parent = nullptr)
        : AccountFormController(true, std::move(store), parent) {}

    void onInit() override;
    void editAccount();
    void submit() override { editAccount(); }
};

using AccountsEditController = AccountsEditControllerImp;
