/*
 * Shows the online chart of accounts as a tree the user can filter, print and delete from. A load
 * empties the lists, asks the server, and on success stores the accounts and runs the filters over
 * them. Replies are matched to a load number, so overlapping loads cannot mix.
 */
#include "controller/online_controller/accounts/online_accounts_view_controller.h"

#include "core/class/crud_outcome.h"
#include "documents/report_docs/online_advanced_print_helper.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"

#include <QDebug>
#include <QJsonArray>

#include <exception>

OnlineAccountsViewControllerImp::OnlineAccountsViewControllerImp(QObject* parent) : AccountsTreeController(true, parent) {
    // The tree prints through this callback; done is moved on to the helper, which ends the print
    // job by calling it.
    setAsyncPrinter([](const AccountsPrintRequest& r, std::function<void()> done) {
        OnlineAdvancedPrintHelper::printAccountsList(r.accounts, r.searchQuery, r.showActiveOnly, r.showFinalOnly, r.selectedType,
                                    std::move(done));
    });
}

void OnlineAccountsViewControllerImp::getData() {
    clearLists();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    // Each load takes a number that its reply carries back. With loads 1 and 2 under way, reply 1
    // is dropped even when it comes last.
    const quint64 serial = m_loads.start();
    const QVariantMap fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))}};
    OnlineAccountsData().getData(fields, this, [this, serial](const CrudResult& r) {
        // The last load to start decides what is shown.
        if (!m_loads.isNewest(serial)) return;
        if (!r.isSuccess()) {
            setStatus(r.status);
            Q_EMIT changed();
            return;
        }
        // The request itself went through here; the reply's own content still decides between
        // success and another status.
        const StatusRequest status = CrudOutcome::ofListReply(r.data);
        if (status == StatusRequest::success) {
            QList<AccountModel> accounts;
            // Accounts are gathered in a local list first, so an exception halfway leaves no
            // partial tree behind.
            try {
                const QJsonArray data = r.data.value(QStringLiteral("data")).toArray();
                accounts.reserve(data.size());
                for (const QJsonValue& v : data) accounts.append(AccountModel::fromJson(v.toObject().toVariantMap()));
            } catch (const std::exception& e) {
                // A record the model cannot read fails the whole load, as a bad reply does.
                qWarning().noquote() << "accounts tree: unreadable reply:" << QString::fromUtf8(e.what());
                setStatus(StatusRequest::failure);
                Q_EMIT changed();
                return;
            }
            setAccounts(std::move(accounts));
            setStatus(StatusRequest::success);
            // Must follow setAccounts, since the filters work on the accounts just stored.
            applyFilters();
            return;
        }
        setStatus(status);
        Q_EMIT changed();
    });
}

void OnlineAccountsViewControllerImp::clearFilters() {
    // A reference to the live filters: they are reset before the reload, whose reply applies them.
    AccountFilters& f = mutableFilters();
    f.selectedType = QStringLiteral("all");
    f.searchQuery.clear();
    f.showActiveOnly = true;
    f.showFinalOnly = false;
    getData();
}

void OnlineAccountsViewControllerImp::deleteAccount(const QString& id) {
    if (!PermissionService::guardAdmin()) return;
    OnlineAccountsData().deleteAccount(id, this, [this, id](const OnlineAccountsData::Outcome& outcome) {
        if (!outcome.ok) {
            CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), outcome.message);
            return;
        }
        // The account leaves the local tree only once the server has accepted the delete, and no
        // reload is made; a refusal leaves the tree as it was.
        dropDeleted(id);
        Q_EMIT changed();
        CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                      translateDatabase("تم حذف الحساب بنجاح", "Account deleted successfully"));
    });
}
