#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/newest_load.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/budget_model.h"
#include "data/store/budgets_store.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// One budget's lines of one period beside what the journal shows: the
// period keys of the budget's type, the lines and totals of the chosen
// period (as the store gives them), the recomputation of the actual amounts
// and the printed report (with a branch store, naming the branch). Only the
// newest load started may change the lines.
class BudgetAnalysisControllerImp : public Controller {
    Q_OBJECT
    Q_PROPERTY(bool isPrinting READ isPrinting NOTIFY printingChanged)
public:
    using Totals = BudgetTotals;

    explicit BudgetAnalysisControllerImp(std::unique_ptr<BudgetsStore> store, QObject* parent = nullptr);

    bool isOnline() const { return m_store->online(); }
    // The route's budget, then its first period's figures (once the
    // branches are known).
    void onInit() override;
    // The branch the paper names: the device's "branch_id" setting.
    const std::optional<QString>& branchId() const { return m_branchId; }
    // With a store that has branches only.
    BranchesMixin& branches() { return *m_branches; }
    // The printed report's branch: none for "all" (or no branch), else its name.
    std::optional<QString> printedBranchName() const;
    StatusRequest statusRequest() const { return m_status; }
    const std::optional<BudgetModel>& budget() const { return m_budget; }
    const QString& selectedPeriod() const { return m_period; }
    const QList<BudgetAnalysisLine>& lines() const { return m_lines; }
    const Totals& totals() const { return m_totals; }
    bool isPrinting() const { return m_printing; }

    // Twelve months, four quarters or the year, by the budget's type.
    QStringList getAvailablePeriods() const;
    static QStringList periodsOf(const std::optional<BudgetModel>& budget);
    static QString defaultPeriodOf(const std::optional<BudgetModel>& budget);
    static Totals calculateTotals(const QList<BudgetAnalysisLine>& lines);

    void changePeriod(const QString& key);
    void loadBudgetData();
    void updateActualAmounts();
    // A second press while a print runs does nothing.
    void printReport();

Q_SIGNALS:
    void printingChanged(bool printing);

private:
    // The budget of the route's argument "budget" and its first period.
    void readRouteBudget();
    void runPrint(std::function<void()> done);
    void setStatus(StatusRequest s) { m_status = s; }
    std::optional<qint64> budgetId() const { return m_budget ? m_budget->id : std::nullopt; }

    std::unique_ptr<BudgetsStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    std::optional<QString> m_branchId;
    NewestLoad m_loads;
    StatusRequest m_status = StatusRequest::none;
    std::optional<BudgetModel> m_budget;
    QString m_period;
    QList<BudgetAnalysisLine> m_lines;
    Totals m_totals;
    bool m_printing = false;
};

using BudgetAnalysisController = BudgetAnalysisControllerImp;
