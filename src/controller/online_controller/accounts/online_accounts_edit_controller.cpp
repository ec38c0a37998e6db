/*
 * Edits an existing online account: it reads the record, asks for the possible parents, and posts
 * the form's fields under the record's id.
 */
#include "controller/online_controller/accounts/online_accounts_edit_controller.h"

#include "core/localization/my_translation.h"

void OnlineAccountsEditControllerImp::onInit() {
    readRecordArguments();
    loadParentAccounts();
}

void OnlineAccountsEditControllerImp::editAccount() {
    if (statusRequest() == StatusRequest::loading) return;
    if (!editMaySave()) return;
    setStatus(StatusRequest::loading);
    // The id comes from m_record, not from the form's fields.
    const qint64 id = AccountModel::fromJson(m_record).id.value_or(0);
    OnlineAccountsData().updateAccount(id, accountFields(), this, [this](const OnlineAccountsData::Outcome& outcome) {
        finishSave(outcome, translateDatabase("تم تعديل الحساب بنجاح", "Account updated successfully"));
    });
}
