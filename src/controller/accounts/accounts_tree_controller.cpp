/*
 * Loads the chart of accounts from a local or online store and keeps it in three lists: the whole
 * chart, the matches of the filters, and the tree roots built from both. Each filter change
 * recomputes the last two from the first and emits changed(), normally without asking the store.
 * Deleting goes through the store and then drops the account from the lists in memory. Printing
 * takes a copy of the matches and the filters, and a flag blocks a second print until the first
 * ends.
 */
#include "controller/accounts/accounts_tree_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"

#include "core/constant/kit_palette.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/report_docs/online_advanced_print_helper.h"

#include <QPointer>

// The store decides which report helper prints; both get the same request. A later setPrinter or
// setAsyncPrinter call replaces this choice, since each setter clears the other kind of printer.
AccountsTreeController::AccountsTreeController(std::unique_ptr<AccountsStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {
    // Asks m_store, because the store parameter is empty after the move.
    if (m_store->online())
        setAsyncPrinter([](const AccountsPrintRequest& r, std::function<void()> done) {
            OnlineAdvancedPrintHelper::printAccountsList(r.accounts, r.searchQuery, r.showActiveOnly, r.showFinalOnly,
                                                         r.selectedType, std::move(done));
        });
    else
        setAsyncPrinter([](const AccountsPrintRequest& r, std::function<void()> done) {
            LocalAdvancedPrintHelper::printAccountsList(r.accounts, r.searchQuery, r.showActiveOnly, r.showFinalOnly,
                                                        r.selectedType, std::move(done));
        });
}

AccountsTreeController::~AccountsTreeController() = default;

// The lists are emptied and changed() is emitted before the request, so the page shows loading and
// not the old chart.
void AccountsTreeController::getData() {
    clearLists();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    // Each load takes a serial and only the newest may write. If load A starts, then load B, A's
    // answer is dropped even when it arrives after B's.
    const quint64 serial = m_loads.start();
    m_store->chart({this, [this, serial](StoreAnswer<QList<AccountModel>> a) {
                        if (!m_loads.isNewest(serial)) return;
                        if (a.ok()) {
                            setAccounts(std::move(a.value));
                            setStatus(StatusRequest::success);
                            // Emits changed() itself, so the status has to be set before it and no
                            // further signal is needed on this path.
                            applyFilters();
                            return;
                        }
                        clearLists();
                        setStatus(a.status());
                        Q_EMIT changed();
                    }});
}

// The filters are reset before the reload because getData() applies m_filters when the answer
// comes. A store that clears to active-only gets a fresh load; for the other kind the chart in
// memory is filtered again.
void AccountsTreeController::clearFilters() {
    m_filters.selectedType = QStringLiteral("all");
    m_filters.searchQuery.clear();
    m_filters.showActiveOnly = m_store->clearedShowsActiveOnly();
    m_filters.showFinalOnly = false;
    if (m_store->clearedShowsActiveOnly()) getData();
    else applyFilters();
}

// A refused delete shows the store's message and leaves the lists as they were. A successful one
// edits the lists in memory and does not reload the chart.
void AccountsTreeController::deleteAccount(const QString& id) {
    if (!PermissionService::guardAdmin()) return;
    m_store->remove(id, {this, [this, id](StoreAnswer<> a) {
                             if (!a.ok()) {
                                 CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), a.message);
                                 return;
                             }
                             dropDeleted(id);
                             Q_EMIT changed();
                             CustomDefaultDialogs::success(
                                 translateDatabase("نجاح", "Success"),
                                 translateDatabase("تم حذف الحساب بنجاح", "Account deleted successfully"));
                         }});
}

// Works on the loaded chart only; the store is not asked.
void AccountsTreeController::search(const QString& text) {
    m_filters.searchQuery = text;
    applyFilters();
}

void AccountsTreeController::filterByType(const QString& type) {
    m_filters.selectedType = type;
    applyFilters();
}

// Turning this on turns final-only off, but turning it off leaves final-only alone, so both can be
// off and the toggles never leave both on. With final-only on, one call gives active-only on and
// final-only off.
void AccountsTreeController::toggleShowActive() {
    m_filters.showActiveOnly = !m_filters.showActiveOnly;
    if (m_filters.showActiveOnly) m_filters.showFinalOnly = false;
    applyFilters();
}

void AccountsTreeController::toggleShowFinal() {
    m_filters.showFinalOnly = !m_filters.showFinalOnly;
    if (m_filters.showFinalOnly) m_filters.showActiveOnly = false;
    applyFilters();
}

// Lifts the two chip filters only; the type and the search text still apply.
void AccountsTreeController::showAll() {
    m_filters.showActiveOnly = false;
    m_filters.showFinalOnly = false;
    applyFilters();
}

// The order matters: the tree is built from m_filtered, and listeners read both lists once
// changed() is emitted.
void AccountsTreeController::applyFilters() {
    m_filtered = AccountTree::applyFilters(m_accounts, m_filters);
    buildAccountTree();
    Q_EMIT changed();
}

// Takes the whole chart as well as the matches, because ancestors that fail the filters are still
// needed to complete a chain. It emits nothing; callers signal when their lists are consistent.
void AccountsTreeController::buildAccountTree() {
    m_roots = AccountTree::build(m_accounts, m_filtered, m_filters.showFinalOnly);
}

// Emits nothing, so the caller can set the status before it signals.
void AccountsTreeController::clearLists() {
    m_accounts.clear();
    m_filtered.clear();
    m_roots.clear();
}

// Ids are compared as text, so a stored id 12 matches "12". Accounts without an id are never
// removed here. The filter values stay set although the list is no longer narrowed by them, and
// final-only still decides whether the result is flat or a tree.
void AccountsTreeController::dropDeleted(const QString& id) {
    m_accounts.removeIf([&id](const AccountModel& a) { return a.id && QString::number(*a.id) == id; });
    m_filtered = m_accounts;
    buildAccountTree();
}

// Codes match exactly, including case. Any other value, such as the filter's "all", gives an empty
// string, where getAccountTypeColor gives grey.
QString AccountsTreeController::getAccountTypeName(const QString& type) {
    if (type == QLatin1String("asset")) return translateDatabase("الأصول", "Assets");
    if (type == QLatin1String("liability")) return translateDatabase("الخصوم", "Liabilities");
    if (type == QLatin1String("equity")) return translateDatabase("حقوق الملكية", "Equity");
    if (type == QLatin1String("revenue")) return translateDatabase("الإيرادات", "Revenue");
    if (type == QLatin1String("expense")) return translateDatabase("المصروفات", "Expenses");
    return QString();
}

QColor AccountsTreeController::getAccountTypeColor(const QString& type) {
    if (type == QLatin1String("asset")) return KitPalette::navy;
    if (type == QLatin1String("liability")) return KitPalette::red;
    if (type == QLatin1String("equity")) return KitPalette::Material::purple500;
    if (type == QLatin1String("revenue")) return KitPalette::green;
    if (type == QLatin1String("expense")) return KitPalette::gold;
    return KitPalette::grey;
}

// A call during a running print returns at once, without a message.
void AccountsTreeController::printReport() {
    if (m_printing) return;
    m_printing = true;
    Q_EMIT isPrintingChanged();
    // The request is a copy kept in a member, so filtering or reloading during a print does not
    // change what is printed, and the reference given to the printer stays valid after this method
    // returns.
    m_lastPrint = AccountsPrintRequest{m_filtered, m_filters.searchQuery, m_filters.showActiveOnly,
                                       m_filters.showFinalOnly, m_filters.selectedType};
    if (m_asyncPrinter) {
        // The printer may finish after the screen is closed, so the callback holds a guarded
        // pointer and does nothing once the controller is gone.
        QPointer<AccountsTreeController> self(this);
        m_asyncPrinter(*m_lastPrint, [self] {
            if (!self) return;
            self->m_printing = false;
            Q_EMIT self->isPrintingChanged();
        });
        return;
    }
    // The printer reports its own failures; the flag clears all the same.
    try {
        // With no printer set, the flag just goes on and off and the request remains readable
        // through lastPrintRequest(). Any exception is swallowed so that the flag below is always
        // cleared.
        if (m_printer) m_printer(*m_lastPrint);
    } catch (...) {
    }
    m_printing = false;
    Q_EMIT isPrintingChanged();
}

QString AccountsTreeController::addRoute() const {
    return isOnline() ? QStringLiteral("/onlineAccountsAdd") : QStringLiteral("/localAccountsAdd");
}

QString AccountsTreeController::editRoute() const {
    return isOnline() ? QStringLiteral("/onlineAccountsEdit") : QStringLiteral("/localAccountsEdit");
}

void AccountsTreeController::goToAddAccount() {
    if (Navigator* nav = Navigator::get()) nav->to(addRoute());
}

// Only an administrator gets past the guard. The account travels as its JSON map, the form from
// which the edit controller rebuilds the model to find the id.
void AccountsTreeController::goToEditAccount(const AccountModel& account) {
    if (!PermissionService::guardAdmin()) return;
    QVariantMap record = account.toJson();
    if (Navigator* nav = Navigator::get()) nav->to(editRoute(), QVariantMap{{QStringLiteral("accountModel"), record}});
}

// An account without an id was never stored under one, so there is nothing to ask about.
void AccountsTreeController::confirmDelete(const AccountModel& account) {
    if (!account.id) return;
    // The id is copied now because the account reference may belong to a list that is reloaded
    // while the dialog is open.
    const QString id = QString::number(*account.id);
    QPointer<AccountsTreeController> guard(this);
    DialogPresenter::confirm(translateDatabase("تأكيد الحذف", "Confirm Delete"),
                             translateDatabase("هل أنت متأكد من حذف هذا الحساب؟", "Are you sure you want to delete this account?"),
                             translateDatabase("نعم، احذف", "Yes, Delete"), translateDatabase("إلغاء", "Cancel"),
                             [guard, id](bool yes) {
                                 // The administrator check is made in deleteAccount, so it comes
                                 // after the user's yes.
                                 if (yes && guard) guard->deleteAccount(id);
                             },
                             QStringLiteral("deleteAccount"));
}
