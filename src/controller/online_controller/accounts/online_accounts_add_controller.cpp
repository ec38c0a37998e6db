/*
 * Submits a new online account: opening the form readies the branches and asks for the possible
 * parents, and a submit checks the input, posts it and ends in finishSave.
 */
#include "controller/online_controller/accounts/online_accounts_add_controller.h"

#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"

void OnlineAccountsAddControllerImp::onInit() {
    m_branches.ensureBranchesInitialized();
    // The candidates carry no branch: the request leaves before the branch choice.
    loadParentAccounts();
}

void OnlineAccountsAddControllerImp::addAccount() {
    // The loading status set below doubles as a lock, so a second press during a request sends
    // nothing.
    if (statusRequest() == StatusRequest::loading) return;
    if (!checkTypeAndNature()) return;
    setStatus(StatusRequest::loading);
    const QString userId = prefs().getString(QStringLiteral("id"));
    // No chosen branch goes out as an empty string, and an empty stored user id goes out as "1".
    OnlineAccountsData().addAccount(
        accountFields(), openingBalance.text(), m_branches.selectedBranchId().value_or(QString()),
        userId.isEmpty() ? QStringLiteral("1") : userId, FeaturesHelper::journalAutoOpeningBalance(), this,
        [this](const OnlineAccountsData::Outcome& outcome) {
            finishSave(outcome, translateDatabase("تم إضافة الحساب بنجاح", "Account added successfully"));
        });
}
