#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/store/cash_store.h"

#include <QList>
#include <QVariantMap>
#include <QVector>

#include <memory>

// What the cash box list and the bank list share: every row as the data
// source gave it (newest first), the rows shown after the name and status
// filters, the statistics over the shown rows, the openings of the forms and
// the movement screen, and the delete with its refusal. Both systems' lists,
// over their store: the online rows come for the selected branch, and only
// the newest load started is applied.
class CashListController : public Controller {
    Q_OBJECT
public:
    CashListController(CashKind kind, std::unique_ptr<CashStore> store, QObject* parent = nullptr);

    CashKind kind() const { return m_kind; }
    CashStore& store() const { return *m_store; }
    StatusRequest statusRequest() const { return m_status; }
    const QList<QVariantMap>& allRows() const { return m_all; }
    // Positions in allRows() of the rows shown, in order.
    const QVector<int>& shownIndexes() const { return m_shown; }
    const QString& nameFilter() const { return m_nameFilter; }
    const QString& statusFilter() const { return m_statusFilter; }
    // Grows whenever the full list is replaced or loses a row.
    quint64 generation() const { return m_generation; }

    // The branches first where the rows belong to branches.
    void onInit() override;
    // Opened again over an older page of its route: the list is read again.
    void onRevisit() override { getData(); }
    // Clears the rows and reads them; the filters stay as they are and
    // every row read is shown.
    void getData();
    void applyNameFilter(const QString& text);
    void applyStatusFilter(const QString& status);
    // "all" or one branch id (the online lists' branch filter).
    void applyBranchFilter(const QString& branchId);
    const QString& branchFilter() const { return m_branchFilter; }
    void applyAllFilters();
    void clearFilters();
    // Name (banks: or account number), ignoring the other filters, which
    // stay stored; empty: every row.
    void search(const QString& text);

    // The branches of a store whose rows belong to branches; none else.
    BranchesMixin& branches() { return m_branches; }
    BranchesMixin* branchesMixin() { return m_store->branches() ? &m_branches : nullptr; }
    // The branch filter and the Branch column: administrators online only.
    bool showsBranches();
    // "457" for no id; the branch's name; the id itself when unknown.
    QString getBranchName(const QString& branchId);
    // The shown rows' balances summed, and how many of them are active.
    double getTotalBalance() const;
    int getActiveCount() const;

    void goToAdd() const;
    void goToEdit(int index) const;
    void viewTransactions(int index) const;
    // Deletes after the dialog has closed; the outcome is told in a dialog.
    void deleteRecord(const QString& id);
    // The delete itself, at once (what deleteRecord runs).
    void deleteNow(const QString& id);

    // The row's fields the screens read, by either twin's column names.
    QString nameArOf(const QVariantMap& row) const;
    QString nameEnOf(const QVariantMap& row) const;
    static double balanceOf(const QVariantMap& row);
    static bool isActive(const QVariantMap& row);

    QString listRoute() const;
    // "/local-" or "/online-": the routes of the list's forms and screens.
    QString routePrefix() const { return m_store->online() ? QStringLiteral("/online-") : QStringLiteral("/local-"); }
    QString recordArgument() const;

private:
    // The row as its form takes it: a cash box's or a bank's record.
    QVariantMap recordJson(const QVariantMap& row) const;
    void showEverything();
    bool matchesName(const QVariantMap& row, const QString& lowerText) const;

    CashKind m_kind;
    std::unique_ptr<CashStore> m_store;
    BranchesMixin m_branches{this};
    QList<QVariantMap> m_all;
    QVector<int> m_shown;
    StatusRequest m_status = StatusRequest::none;
    QString m_nameFilter;
    QString m_statusFilter = QStringLiteral("all");
    QString m_branchFilter = QStringLiteral("all");
    quint64 m_generation = 0;
};

// "/local-treasury-view", "/online-treasury-view".
class TreasuryControllerImp : public CashListController {
    Q_OBJECT
public:
    explicit TreasuryControllerImp(std::unique_ptr<CashStore> store, QObject* parent = nullptr)
        : CashListController(CashKind::Treasury, std::move(store), parent) {}
};

// "/local-bank-view", "/online-bank-view".
class BankControllerImp : public CashListController {
    Q_OBJECT
public:
    explicit BankControllerImp(std::unique_ptr<CashStore> store, QObject* parent = nullptr)
        : CashListController(CashKind::Bank, std::move(store), parent) {}
};
