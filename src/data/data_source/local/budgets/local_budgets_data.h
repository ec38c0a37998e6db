#pragma once

#include "data/model/budget_model.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The local budgets, budget_lines and budget_revisions tables on the one
// SqliteService connection. Rows are maps of column name to value; every
// value is bound and every column name comes from a fixed list. Refusals
// are BudgetRefusal, database errors SqlRunner::Error.
class LocalBudgetsData {
public:
    // The budgets of one fiscal year, newest id first.
    QVariantList getBudgetsByYear(qint64 year) const;
    // A budget's lines with account_code, account_name (Arabic), account_type,
    // account_nature and cost_center_name (null without a center); a line
    // whose account row is gone is left out. Ordered by period, then code.
    QVariantList getBudgetLines(qint64 budgetId) const;
    // The same lines of one period only.
    QVariantList getBudgetLines(qint64 budgetId, const QString& period) const;
    // What the analysis shows and prints of one period's lines and nothing
    // more (account_code, account_name, cost_center_name, budgeted_amount,
    // actual_amount), in the same order.
    QList<BudgetAnalysisLine> getPeriodLines(qint64 budgetId, const QString& period) const;
    // Inserts a budget; "draft" when the map holds no status. The new id.
    qint64 addData(const QVariantMap& row) const;
    // Inserts one line as given. The new id.
    qint64 addBudgetLine(const QVariantMap& row) const;
    // The header and its lines in one unit of work: a failure writes nothing.
    // Lines without an account_id are skipped; actual amount, variance and
    // its percentage start at 0. The new budget's id.
    qint64 saveBudget(const QVariantMap& header, const QList<QVariantMap>& lines) const;
    // `row` holds "id" and the columns to change; stamps updated_at. Refuses
    // an active or closed budget. The number of rows changed.
    int editData(const QVariantMap& row) const;
    // Approves: status, approver, today and updated_at. Rows changed.
    int approveBudget(qint64 budgetId, const std::optional<qint64>& approvedBy) const;
    // Refuses a budget that is not a draft; otherwise removes its lines'
    // revisions, its lines and the budget in one unit of work. Rows deleted.
    int deleteData(const QString& id) const;

    // Recomputes actual amount, variance and percentage of every line of
    // the budget from the posted journal, in one unit of work. Period-closing
    // entries are left out: a closed month keeps its revenue and expense.
    void updateActualAmounts(qint64 budgetId) const;

    // First and last day ("yyyy-MM-dd") of a line's period for the budget type.
    static QPair<QString, QString> _periodRange(const QString& period, const QString& budgetType,
                                                const QString& startDate, const QString& endDate);
    static QPair<QString, QString> _quarterRange(const QString& key);
    static QString _lastDayOfMonth(const QString& yearMonth);

    static QString editRefusalText();
    static QString deleteRefusalText();
};
