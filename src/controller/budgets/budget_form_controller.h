#pragma once

#include "controller/record_form/one_save_form_controller.h"
#include "core/class/text_editing_controller.h"
#include "data/model/account_model.h"
#include "data/model/budget_model.h"
#include "data/model/cost_center_model.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The state of the four budget forms (add and edit, local and online): the
// header's text fields and type, on the add forms the lines with the
// accounts and centers they may name, and the rules of a save: the required
// fields first, one save at a time.
class BudgetFormController : public OneSaveFormController {
    Q_OBJECT
public:
    BudgetFormController(bool edit, bool online, QObject* parent = nullptr);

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
    // A local save: write runs, and what it throws goes to the error dialog;
    // after a write that went through, the list alone, reloaded, then the
    // success message.
    void saveLocally(const std::function<void()>& write, const QString& successText);
    // Add forms: this year's defaults.
    void fillDefaults();
    // Edit forms: the budget of the route's argument "budget".
    void readRouteBudget();
    void setAccounts(QList<AccountModel> list) { m_accounts = std::move(list); }
    void setCostCenters(QList<CostCenterModel> list) { m_centers = std::move(list); }
    // The lines to store: those with an account, in list order.
    QList<BudgetLineModel> linesWithAccount() const;

private:
    QString m_type = QStringLiteral("monthly");
    QList<BudgetLineModel> m_lines;
    QList<AccountModel> m_accounts;
    QList<CostCenterModel> m_centers;
    std::optional<BudgetModel> m_budget;
};
