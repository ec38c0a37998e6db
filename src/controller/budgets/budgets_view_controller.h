#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/budget_model.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

// What the local and online budget lists share: the budgets of the chosen
// fiscal year, the five years offered, the way to the add, edit and
// analysis screens, and the status names and colours of the cards.
class BudgetsViewController : public Controller {
    Q_OBJECT
public:
    BudgetsViewController(bool online, QObject* parent = nullptr);

    bool isOnline() const { return m_online; }
    StatusRequest statusRequest() const { return m_status; }
    const QList<BudgetModel>& budgets() const { return m_budgets; }
    int selectedYear() const { return m_year; }
    // The current calendar year minus 2 to plus 2, ascending.
    static QList<int> availableYears();

    // Reloads; `done` runs once the load has ended (a save waits for it).
    virtual void getData(std::function<void()> done = {}) = 0;
    void onRevisit() override { getData(); }
    void changeYear(int year);

    // Administrators and accountants only.
    virtual void approveBudget(qint64 id) = 0;
    virtual void deleteBudget(const QString& id) = 0;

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

protected:
    void setStatus(StatusRequest s) { m_status = s; }
    void setBudgets(QList<BudgetModel> budgets) { m_budgets = std::move(budgets); }
    void clearBudgets() { m_budgets.clear(); }
    // Takes every budget whose id as text is `id` out of the list.
    void dropDeleted(const QString& id);

private:
    bool m_online;
    StatusRequest m_status = StatusRequest::none;
    QList<BudgetModel> m_budgets;
    int m_year;
};
