#pragma once

#include "data/store/budgets_store.h"

// The budgets of the local database, through LocalBudgetsData; refusals
// and database errors answer with their words (BudgetErrorText).
class LocalBudgetsStore : public BudgetsStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }
    bool asksBeforeChange() const override { return false; }

    void budgets(int year, const std::optional<QString>& branch, StoreReply<QList<BudgetModel>> reply) override;
    void approve(qint64 id, std::optional<qint64> approvedBy, StoreReply<> reply) override;
    void remove(const QString& id, StoreReply<> reply) override;
    void accounts(const std::optional<QString>& branch, StoreReply<QList<AccountModel>> reply) override;
    void costCenters(const std::optional<QString>& branch, StoreReply<QList<CostCenterModel>> reply) override;
    // One transaction: the header and every line, or nothing.
    void add(const BudgetDraft& draft, const QString& branch, const QList<AccountModel>& accounts,
             StoreReply<QStringList> reply) override;
    void edit(const BudgetDraft& draft, StoreReply<> reply) override;
    // The stored lines; the totals summed here.
    void analysis(std::optional<qint64> budgetId, const QString& period, StoreReply<BudgetAnalysisReply> reply) override;
    void updateActuals(std::optional<qint64> budgetId, StoreReply<QStringList> reply) override;
};
