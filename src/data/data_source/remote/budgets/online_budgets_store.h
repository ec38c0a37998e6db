#pragma once

#include "core/class/crud_outcome.h"
#include "data/store/budgets_store.h"

// The company server's budgets: the request fields, the reading of its
// replies and the words of its refusals. Budgets belong to branches.
class OnlineBudgetsStore : public BudgetsStore {
public:
    // The analysis reads a refusal as no failure: anything but "success"
    // shows the empty state.
    static constexpr CrudOutcome::ListReading kAnalysisReading = CrudOutcome::ListReading::emptyUnlessSuccess;

    bool online() const override { return true; }
    bool branches() const override { return true; }
    bool asksBeforeChange() const override { return true; }

    // No branch chosen asks for "all".
    void budgets(int year, const std::optional<QString>& branch, StoreReply<QList<BudgetModel>> reply) override;
    void approve(qint64 id, std::optional<qint64> approvedBy, StoreReply<> reply) override;
    void remove(const QString& id, StoreReply<> reply) override;
    void accounts(const std::optional<QString>& branch, StoreReply<QList<AccountModel>> reply) override;
    void costCenters(const std::optional<QString>& branch, StoreReply<QList<CostCenterModel>> reply) override;
    // The header, then one request per line; a line the server did not take
    // is named by its number, account code and period.
    void add(const BudgetDraft& draft, const QString& branch, const QList<AccountModel>& accounts,
             StoreReply<QStringList> reply) override;
    // The request carries no branch.
    void edit(const BudgetDraft& draft, StoreReply<> reply) override;
    // The server's lines and totals.
    void analysis(std::optional<qint64> budgetId, const QString& period, StoreReply<BudgetAnalysisReply> reply) override;
    void updateActuals(std::optional<qint64> budgetId, StoreReply<QStringList> reply) override;
};
