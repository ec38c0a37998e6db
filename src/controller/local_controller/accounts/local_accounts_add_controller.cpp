/*
 * Loads the chart for the parent list, proposes the next code and stores a new account with its
 * opening balance. addAccount() checks the form, writes the row, then posts the opening entry if
 * one is due. The account and its opening entry are separate steps, so a failed entry leaves the
 * account saved.
 */
#include "controller/local_controller/accounts/local_accounts_add_controller.h"
#include "core/functions/latin_digits.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/features_helper.h"
#include "data/data_source/local/accounts/local_accounts_data.h"
#include "core/functions/json_read.h"

#include <QDebug>

#include <exception>
#include <stdexcept>

void LocalAccountsAddControllerImp::loadParentAccounts() {
    try {
        setChartRows(LocalAccountsData().getData());
        // Follows setChartRows() so that the code is made with the chart just read. When the read
        // throws, neither step takes effect and the form is still announced below.
        generateNextCode();
    } catch (const std::exception& e) {
        qWarning().noquote() << "account form: chart not loaded:" << QString::fromUtf8(e.what());
    }
    Q_EMIT changed();
}

void LocalAccountsAddControllerImp::addAccount() {
    // A second submit while one is being saved is ignored, so it does not add the account twice.
    if (statusRequest() == StatusRequest::loading) return;
    if (!checkTypeAndNature()) return;
    setStatus(StatusRequest::loading);
    try {
        double opening = 0;
        const QString openingText = openingBalance.text().trimmed();
        if (!openingText.isEmpty()) {
            const std::optional<double> typed = typedNumber(openingText);
            // Thrown to reach the handler below, which shows the text. This happens before the
            // store is called, so a mistyped number saves nothing. An empty field is not an error
            // and counts as 0.
            if (!typed) throw std::invalid_argument(QStringLiteral("FormatException: Invalid double: %1").arg(openingText).toStdString());
            opening = *typed;
        }
        QVariantMap row = chartRow();
        row.insert(QStringLiteral("opening_balance"), opening);
        // A new account has no movements yet, so both balances start equal: typing 250 stores 250
        // in each.
        row.insert(QStringLiteral("current_balance"), opening);
        const qint64 id = LocalAccountsData().addData(row);
        // The store answers -1 when the code is taken; no opening entry follows.
        if (id == -1) {
            refuseTakenCode();
            return;
        }
        // An entry is due only for a positive amount on an account that is not a parent, with the
        // setting on. Otherwise the amount stays just in the row.
        if (opening > 0 && !isParent() && FeaturesHelper::journalAutoOpeningBalance()) postOpeningEntry(id);
        finishLocalSave(translateDatabase("تم إضافة الحساب بنجاح", "Account added successfully"));
    } catch (const std::exception& e) {
        const QString why = QString::fromUtf8(e.what());
        qWarning().noquote() << "account add failed:" << why;
        setStatus(StatusRequest::failure);
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), why);
    }
}

void LocalAccountsAddControllerImp::postOpeningEntry(qint64 accountId) {
    // The exception must not leave this method: addAccount() would report the whole save as failed
    // although the account is stored.
    try {
        LocalAccountsData().postOpeningBalanceEntry(accountId);
    } catch (const std::exception& e) {
        const QString text = QStringLiteral("⚠️ فشل قيد الرصيد الافتتاحي للحساب: ") + QString::fromUtf8(e.what());
        qWarning().noquote() << text;
        ErrorLogService::logError(QStringLiteral("LocalAccountsAdd.openingEntry"), text);
        CustomDefaultDialogs::warning(warningTitle(), text);
    }
}
