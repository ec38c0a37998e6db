/*
 * Loads the edit form over an existing record and sends the changed draft to the store under that
 * record's id.
 */
#include "controller/accounts/accounts_edit_controller.h"

#include "core/localization/my_translation.h"

void AccountsEditControllerImp::onInit() {
    // The record comes first: the parent list has to leave out this account.
    readRecordArguments();
    loadParentAccounts();
}

void AccountsEditControllerImp::editAccount() {
    if (statusRequest() == StatusRequest::loading) return;
    if (!editMaySave()) return;
    setStatus(StatusRequest::loading);
    const qint64 id = AccountModel::fromJson(m_record).id.value_or(0);
    store().update(id, draft(), {this, [this](StoreAnswer<> a) {
                                     finishSave(a, translateDatabase("تم تعديل الحساب بنجاح", "Account updated successfully"));
                                 }});
}
