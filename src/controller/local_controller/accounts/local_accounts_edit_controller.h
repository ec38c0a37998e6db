#pragma once

#include "controller/accounts/account_form_controller.h"

// The local edit form. Its parent list leaves out the account itself and
// everything below it, so no edit can close a cycle of parents.
class LocalAccountsEditControllerImp : public AccountFormController {
    Q_OBJECT
public:
    explicit LocalAccountsEditControllerImp(QObject* parent = nullptr) : AccountFormController(true, false, parent) {}

    void onInit() override;
    void loadParentAccounts();
    void editAccount();
    void submit() override { editAccount(); }
};

using LocalAccountsEditController = LocalAccountsEditControllerImp;
