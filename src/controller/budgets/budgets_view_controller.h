#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/newest_load.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/budget_model.h"
#include "data/store/budgets_store.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The budget list of either system over its store: the budgets of the
// chosen fiscal year (and, with a branch store, branch), the five years
// offered, approve and delete (asked first where the store says so), the
// way to the add, edit and analysis screens, and the status names and
// colours of the cards. Only the newest load started may change the list.
class BudgetsViewControllerImp : public Controller {
    Q_OBJECT
public:
    explicit BudgetsViewControllerImp(std::unique_ptr<BudgetsStore> store, QObject* parent = nullptr);

    bool isOnline() const { return m_store->online(); }
    // The page offers the branch filter.
    bool hasBranches() const { return m_store->branches(); }
    // With a store that has branches only.
    BranchesMixin& branches() { return *m_branches; }
    const BranchesMixin& branches() const { return *m_branches; }
    void filterByBranch(const std::optional<QString>& branchId);
    StatusRequest statusRequest() const { return m_status; }
    const QList<BudgetModel>& budgets() const { return m_budgets; }
    int selectedYear() const { return m_year; }
    // The current calendar year minus 2 to plus 2, ascending.
    static QList<int> availableYears();

    void onInit() override;
    // Reloads; `done` runs once the load has ended (a save waits for it).
    void getData(std::function<void()> done = {});
    void onRevisit() override { getData(); }
    void changeYear(int year);

    // Administrators and accountants only.
    void approveBudget(qint64 id);
    void deleteBudget(const QString& id);

    void goToAddBudget();
    void goToEditBudget(const BudgetModel& budget);
    void goToBudgetAnalysis(const BudgetModel& budget);

    static QString getStatusName(const std::optional<QString>& status);
    static QColor statusColor(const std::optional<QString>& status);
    // Only a draft offers approve, edit and delete.
    static bool isDraft(const BudgetModel& budget) { return budget.status && *budget.status == QLatin1String("draft"); }

    QString viewRoute() const;
    QString addRoute() const;
    QString editRoute() const;
    QString analysisRoute() const;

private:
    void performApprove(qint64 id);
    void performDelete(const QString& id);
    void setStatus(StatusRequest s) { m_status = s; }
    // Takes every budget whose id as text is `id` out of the list.
    void dropDeleted(const QString& id);

    std::unique_ptr<BudgetsStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    NewestLoad m_loads;
    StatusRequest m_status = StatusRequest::none;
    QList<BudgetModel> m_budgets;
    int m_year;
};

using BudgetsViewController = BudgetsViewControllerImp;
