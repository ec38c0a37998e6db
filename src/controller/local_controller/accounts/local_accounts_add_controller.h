#pragma once

#include "controller/accounts/account_form_controller.h"

// The local add form: stores the account and, for an opening balance of a
// final account, posts its opening entry against the capital account.
class LocalAccountsAddControllerImp : public AccountFormController {
    Q_OBJECT
public:
    explicit LocalAccountsAddControllerImp(QObject* parent = nullptr) : AccountFormController(false, false, parent) {}

    void onInit() override { loadParentAccounts(); }
    void loadParentAccounts();
    void addAccount();
    void submit() override { addAccount(); }

private:
    // The account stays saved when its entry fails; the user is told why.
    void postOpeningEntry(qint64 accountId);
};

using LocalAccountsAddController = LocalAccountsAddControllerImp;
