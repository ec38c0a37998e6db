/*
 * Creates a new account from the form's draft, its opening balance and, when the store has
 * branches, the chosen branch, then hands the answer to the base form's finishSave.
 */
#include "controller/accounts/accounts_add_controller.h"

#include "controller/branches/branches_mixin.h"
#include "core/localization/my_translation.h"

AccountsAddControllerImp::AccountsAddControllerImp(std::unique_ptr<AccountsStore> store, QObject* parent)
    : AccountFormController(false, std::move(store), parent) {
    // The parameter hides the store() accessor and has already been moved from, so this-> is
    // needed.
    if (this->store().branches()) m_branches = std::make_unique<BranchesMixin>(this);
}

// Defined here because BranchesMixin is only forward declared in the header, and unique_ptr needs
// the complete type to delete it.
AccountsAddControllerImp::~AccountsAddControllerImp() = default;

void AccountsAddControllerImp::onInit() {
    if (m_branches) m_branches->ensureBranchesInitialized();
    // The candidates carry no branch: the request leaves before the branch choice.
    loadParentAccounts();
}

void AccountsAddControllerImp::addAccount() {
    // A second submit while a request runs is ignored.
    if (statusRequest() == StatusRequest::loading) return;
    if (!checkTypeAndNature()) return;
    setStatus(StatusRequest::loading);
    AccountDraft account = draft();
    account.openingBalance = openingBalance.text();
    if (m_branches) account.branchId = m_branches->selectedBranchId().value_or(QString());
    store().add(account, {this, [this](StoreAnswer<> a) {
                              finishSave(a, translateDatabase("تم إضافة الحساب بنجاح", "Account added successfully"));
                          }});
}
