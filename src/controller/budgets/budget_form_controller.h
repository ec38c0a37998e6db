#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/record_form/one_save_form_controller.h"
#include "core/class/text_editing_controller.h"
#include "data/model/account_model.h"
#include "data/model/budget_model.h"
#include "data/model/cost_center_model.h"
#include "data/store/budgets_store.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The state of the budget add and edit forms of either system: the
// header's text fields and type, on the add form the lines with the
// accounts and centers they may name, and the rules of a save: the required
// fields first, one save at a time; once saved, the list alone, reloaded,
// then the success message.
class BudgetFormController : public OneSaveFormController {
    Q_OBJECT
public:
    BudgetFormController(bool edit, std::unique_ptr<BudgetsStore> store, QObject* parent = nullptr);

    // Add: this year's defaults and the lists the lines may name; edit: the
    // route's budget.
    void onInit() override;
    void loadAccounts();
    void loadCostCenters();

    // The store's budgets belong to branches; the add form offers one.
    bool hasBranches() const { return m_store->branches(); }
    // With a store that has branches only.
    BranchesMixin& branches() { return *m_branches; }
    const BranchesMixin& branches() const { return *m_branches; }

    TextEditingController budgetName, budgetYear, startDate, endDate, notes;

    QList<BudgetVocabulary::Choice> budgetTypes() const { return BudgetVocabulary::budgetTypes(); }
    const QString& budgetType() const { return m_type; }
    void setBudgetType(const QString& type);

    const QList<BudgetLineModel>& lines() const { return m_lines; }
    const QList<AccountModel>& accounts() const { return m_accounts; }
    const QList<CostCenterModel>& costCenters() const { return m_centers; }
    // Appends a line of this January with amount 0; redraws.
    void addBudgetLine();
    // Only while more than one line is listed; redraws.
    void removeBudgetLine(int index);
    void setLineAccount(int index, std::optional<qint64> accountId);
    void setLineCostCenter(int index, std::optional<qint64> centerId);
    // Typing: stored at once, no redraw.
    void setLinePeriod(int index, const QString& period);
    void setLineAmountText(int index, const QString& text);

    // The edited budget (edit forms).
    const std::optional<BudgetModel>& budget() const { return m_budget; }

    static std::optional<QString> requiredRule(const QString& value);
    QString viewRoute() const;

protected:
    // The name and the two dates; on the add forms the year too.
    bool requiredFilled() const override;
    void runSave() override;

private:
    // Add forms: this year's defaults.
    void fillDefaults();
    // Edit forms: the budget of the route's argument "budget".
    void readRouteBudget();
    // The lines to store: those with an account, in list order.
    QList<BudgetLineModel> linesWithAccount() const;
    // After a save the store took: the list alone, reloaded, then `announce`.
    void leaveSaved(const std::function<void()>& announce);

    std::unique_ptr<BudgetsStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    QString m_type = QStringLiteral("monthly");
    QList<BudgetLineModel> m_lines;
    QList<AccountModel> m_accounts;
    QList<CostCenterModel> m_centers;
    std::optional<BudgetModel> m_budget;
};

// "/local-budgets-add", "/online-budgets-add": a new budget with its lines.
class BudgetsAddControllerImp : public BudgetFormController {
    Q_OBJECT
public:
    explicit BudgetsAddControllerImp(std::unique_ptr<BudgetsStore> store, QObject* parent = nullptr)
        : BudgetFormController(false, std::move(store), parent) {}
    void addBudget() { save(); }
};

// "/local-budgets-edit", "/online-budgets-edit": a budget's header.
class BudgetsEditControllerImp : public BudgetFormController {
    Q_OBJECT
public:
    explicit BudgetsEditControllerImp(std::unique_ptr<BudgetsStore> store, QObject* parent = nullptr)
        : BudgetFormController(true, std::move(store), parent) {}
    void editBudget() { save(); }
};

using BudgetsAddController = BudgetsAddControllerImp;
using BudgetsEditController = BudgetsEditControllerImp;
