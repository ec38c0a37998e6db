/*
 * Reads the local accounts into the tree, resets its filters and deletes accounts. The rows and
 * filters live in the base class, and a change to either goes through applyFilters() to reach the
 * view. Deleting asks the store first and touches the shown lists only once the store has
 * accepted.
 */
#include "controller/local_controller/accounts/local_accounts_view_controller.h"

#include "documents/report_docs/local_advanced_print_helper.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "data/data_source/local/accounts/account_refusal.h"
#include "data/data_source/local/accounts/local_accounts_data.h"

#include <QDebug>

#include <exception>

LocalAccountsViewControllerImp::LocalAccountsViewControllerImp(QObject* parent) : AccountsTreeController(false, parent) {
    // The printer gets the request's accounts together with the filters in force, and done is
    // handed on to it to be called when printing ends.
    setAsyncPrinter([](const AccountsPrintRequest& r, std::function<void()> done) {
        LocalAdvancedPrintHelper::printAccountsList(r.accounts, r.searchQuery, r.showActiveOnly, r.showFinalOnly, r.selectedType,
                                    std::move(done));
    });
}

void LocalAccountsViewControllerImp::getData() {
    clearLists();
    setStatus(StatusRequest::loading);
    // Announced before the read, which runs on this same thread, so listeners hear of the loading
    // state first.
    Q_EMIT changed();
    try {
        const QVariantList rows = LocalAccountsData().getData();
        if (rows.isEmpty()) {
            setStatus(StatusRequest::empty);
        } else {
            QList<AccountModel> accounts;
            accounts.reserve(rows.size());
            for (const QVariant& row : rows) accounts.append(AccountModel::fromJson(row.toMap()));
            setAccounts(std::move(accounts));
            setStatus(StatusRequest::success);
            // The filtered view is made from the accounts set just above, so the order matters.
            // This path returns here and leaves the last announcement to applyFilters(); the empty
            // and failed paths use the one at the end.
            applyFilters();
            return;
        }
    } catch (const std::exception& e) {
        qWarning().noquote() << "accounts tree load failed:" << QString::fromUtf8(e.what());
        // A throw halfway, for example while converting a row, must not leave part of a list
        // behind the failure status.
        clearLists();
        setStatus(StatusRequest::failure);
    }
    Q_EMIT changed();
}

void LocalAccountsViewControllerImp::clearFilters() {
    AccountFilters& f = mutableFilters();
    f.selectedType = QStringLiteral("all");
    f.searchQuery.clear();
    f.showActiveOnly = false;
    f.showFinalOnly = false;
    // All four filters are set before this single pass; the accounts are not read again.
    applyFilters();
}

void LocalAccountsViewControllerImp::deleteAccount(const QString& id) {
    // Without admin rights nothing is read or deleted.
    if (!PermissionService::guardAdmin()) return;
    try {
        LocalAccountsData().deleteData(id);
    } catch (const AccountRefusal& refusal) {
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), refusal.displayText());
        return;
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), QString::fromUtf8(e.what()));
        return;
    }
    // Removes the account from the loaded lists without a new read.
    dropDeleted(id);
    Q_EMIT changed();
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                  translateDatabase("تم حذف الحساب بنجاح", "Account deleted successfully"));
}
