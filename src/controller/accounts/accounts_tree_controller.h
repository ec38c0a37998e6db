#pragma once

#include "controller/accounts/account_tree.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/newest_load.h"
#include "data/model/account_model.h"
#include "data/store/accounts_store.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// What a print of the shown chart is given: the matches (flat, without the
// ancestors the tree adds) and the filters that picked them.
struct AccountsPrintRequest {
    QList<AccountModel> accounts;
    QString searchQuery;
    bool showActiveOnly = true;
    bool showFinalOnly = false;
    QString selectedType;
};

// The chart-of-accounts screen of either system, over its store: the loaded
// chart, the four filters, the tree the page draws, printing (through the
// report printer of its system), deleting and the way to the add and edit
// forms. The last load to start decides what is shown.
class AccountsTreeController : public Controller {
    Q_OBJECT
    Q_PROPERTY(bool isPrinting READ isPrinting NOTIFY isPrintingChanged)
public:
    using Printer = std::function<void(const AccountsPrintRequest&)>;
    // A printer that finishes later: it calls done once printed or its failure shown.
    using AsyncPrinter = std::function<void(const AccountsPrintRequest&, std::function<void()> done)>;

    explicit AccountsTreeController(std::unique_ptr<AccountsStore> store, QObject* parent = nullptr);
    ~AccountsTreeController() override;

    void onInit() override { getData(); }
    void getData();
    // Reloads in flight: a save's reload waits for the last one.
    bool isLoading() const { return m_status == StatusRequest::loading; }
    // The chart opened again over an older page of it reads afresh.
    void onRevisit() override { getData(); }

    StatusRequest statusRequest() const { return m_status; }
    const QList<AccountModel>& accounts() const { return m_accounts; }
    const QList<AccountModel>& filteredAccounts() const { return m_filtered; }
    const QList<AccountModel>& rootAccounts() const { return m_roots; }
    const AccountFilters& filters() const { return m_filters; }
    QString selectedType() const { return m_filters.selectedType; }
    QString searchQuery() const { return m_filters.searchQuery; }
    bool showActiveOnly() const { return m_filters.showActiveOnly; }
    bool showFinalOnly() const { return m_filters.showFinalOnly; }
    bool isPrinting() const { return m_printing; }
    bool isOnline() const { return m_store->online(); }

    void search(const QString& text);
    void filterByType(const QString& type);
    // All types, no search, final-only off, tree mode; active-only and a
    // reload as the store says.
    void clearFilters();
    // The chips: turning one on turns the other off.
    void toggleShowActive();
    void toggleShowFinal();
    void showAll();
    void applyFilters();
    void buildAccountTree();

    static QString getAccountTypeName(const QString& type);
    static QColor getAccountTypeColor(const QString& type);

    // Prints the working list with the filters; the printing flag is on meanwhile.
    void printReport();
    // Where the print goes; until the accounting documents exist nothing is drawn.
    void setPrinter(Printer printer) {
        m_printer = std::move(printer);
        m_asyncPrinter = {};
    }
    // The flag stays on until the printer calls done.
    void setAsyncPrinter(AsyncPrinter printer) {
        m_asyncPrinter = std::move(printer);
        m_printer = {};
    }
    const std::optional<AccountsPrintRequest>& lastPrintRequest() const { return m_lastPrint; }

    void goToAddAccount();
    void goToEditAccount(const AccountModel& account);
    // An administrator's delete; the store decides whether it may.
    void deleteAccount(const QString& id);
    // Asks first ("Yes, Delete" / "Cancel"), then deletes.
    void confirmDelete(const AccountModel& account);

    QString addRoute() const;
    QString editRoute() const;

Q_SIGNALS:
    void isPrintingChanged();

protected:
    void setStatus(StatusRequest s) { m_status = s; }
    void clearLists();
    void setAccounts(QList<AccountModel> accounts) { m_accounts = std::move(accounts); }
    AccountFilters& mutableFilters() { return m_filters; }
    // After a delete the deleted account leaves; the others are all listed
    // until a filter control is used again.
    void dropDeleted(const QString& id);

private:
    std::unique_ptr<AccountsStore> m_store;
    NewestLoad m_loads;
    StatusRequest m_status = StatusRequest::none;
    QList<AccountModel> m_accounts;
    QList<AccountModel> m_filtered;
    QList<AccountModel> m_roots;
    AccountFilters m_filters;
    bool m_printing = false;
    Printer m_printer;
    AsyncPrinter m_asyncPrinter;
    std::optional<AccountsPrintRequest> m_lastPrint;
};
