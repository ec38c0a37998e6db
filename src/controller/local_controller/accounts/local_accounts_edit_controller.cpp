/*
 * Fills the form from the record it was opened with and saves the changes to the local store.
 * onInit() reads the record before the chart, and editAccount() takes the row's id from that same
 * record.
 */
#include "controller/local_controller/accounts/local_accounts_edit_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/accounts/account_refusal.h"
#include "data/data_source/local/accounts/local_accounts_data.h"

#include <QDebug>

#include <exception>

void LocalAccountsEditControllerImp::onInit() {
    readRecordArguments();
    loadParentAccounts();
}

void LocalAccountsEditControllerImp::loadParentAccounts() {
    try {
        setChartRows(LocalAccountsData().getData());
    } catch (const std::exception& e) {
        // A failed chart read is only logged; the record's own fields are already in the form.
        qWarning().noquote() << "account edit form: chart not loaded:" << QString::fromUtf8(e.what());
    }
    Q_EMIT changed();
}

void LocalAccountsEditControllerImp::editAccount() {
    // Ignores a repeated submit while a save is running.
    if (statusRequest() == StatusRequest::loading) return;
    if (!editMaySave()) return;
    setStatus(StatusRequest::loading);
    const auto errorTitle = [] { return translateDatabase("خطأ", "Error"); };
    try {
        QVariantMap row = chartRow();
        // chartRow() holds the form's values; the id from the record tells the store which account
        // to change.
        row.insert(QStringLiteral("id"), m_record.value(QStringLiteral("id")));
        // As when adding, -1 means the code belongs to another account.
        if (LocalAccountsData().editData(row) == -1) {
            refuseTakenCode();
            return;
        }
        finishLocalSave(translateDatabase("تم تعديل الحساب بنجاح", "Account updated successfully"));
    } catch (const AccountRefusal& refusal) {
        setStatus(StatusRequest::failure);
        CustomDefaultDialogs::error(errorTitle(), refusal.displayText());
    } catch (const std::exception& e) {
        setStatus(StatusRequest::failure);
        CustomDefaultDialogs::error(errorTitle(), QString::fromUtf8(e.what()));
    }
}
