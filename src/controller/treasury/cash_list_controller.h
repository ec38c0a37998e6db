#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/data_source/local/treasury/local_cash_data.h"

#include <QList>
#include <QVariantMap>
#include <QVector>

class BranchesMixin;

// What the cash box list and the bank list share: every row as the data
// source gave it (newest first), the rows shown after the name and status
// filters, the statistics over the shown rows, the openings of the forms and
// the movement screen, and the delete with its refusal.
class CashListController : public Controller {
    Q_OBJECT
public:
    explicit CashListController(CashKind kind, QObject* parent = nullptr);

    CashKind kind() const { return m_data.kind(); }
    StatusRequest statusRequest() const { return m_status; }
    const QList<QVariantMap>& allRows() const { return m_all; }
    // Positions in allRows() of the rows shown, in order.
    const QVector<int>& shownIndexes() const { return m_shown; }
    const QString& nameFilter() const { return m_nameFilter; }
    const QString& statusFilter() const { return m_statusFilter; }
    // Grows whenever the full list is replaced or loses a row.
    quint64 generation() const { return m_generation; }

    void onInit() override { getData(); }
    // Opened again over an older page of its route: the list is read again.
    void onRevisit() override { getData(); }
    virtual void getData();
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

    // The online lists' branches; none for the local ones.
    virtual BranchesMixin* branchesMixin() { return nullptr; }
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
    virtual void deleteNow(const QString& id);

    // The row's fields the screens read, by either twin's column names.
    QString nameArOf(const QVariantMap& row) const;
    QString nameEnOf(const QVariantMap& row) const;
    static double balanceOf(const QVariantMap& row);
    static bool isActive(const QVariantMap& row);

    QString listRoute() const;
    // "/local-" or "/online-": the routes of the list's forms and screens.
    virtual QString routePrefix() const { return QStringLiteral("/local-"); }
    QString recordArgument() const;

protected:
    // The row as its form takes it: a cash box's or a bank's record.
    QVariantMap recordJson(const QVariantMap& row) const;
    void showEverything();
    bool matchesName(const QVariantMap& row, const QString& lowerText) const;

    LocalCashData m_data;
    QList<QVariantMap> m_all;
    QVector<int> m_shown;
    StatusRequest m_status = StatusRequest::none;
    QString m_nameFilter;
    QString m_statusFilter = QStringLiteral("all");
    QString m_branchFilter = QStringLiteral("all");
    quint64 m_generation = 0;
};
