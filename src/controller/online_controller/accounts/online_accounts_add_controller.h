#pragma once

#include "controller/online_controller/accounts/online_account_form_controller.h"
#include "controller/branches/branches_mixin.h"

// The online add form: the server creates the account and, when the
// automatic opening-balance entry is on, its entry.
class OnlineAccountsAddControllerImp : public OnlineAccountFormController {
    Q_OBJECT
public:
    explicit OnlineAccountsAddControllerImp(QObject* parent = nullptr) : OnlineAccountFormController(false, parent) {}

    void onInit() override;
    void addAccount();
    void submit() override { addAccount(); }
    BranchesMixin& branches() { return m_branches; }

protected:
    void chartLoaded() override { generateNextCode(); }

private:
    BranchesMixin m_branches{this};
};

using OnlineAccountsAddController = OnlineAccountsAddControllerImp;
