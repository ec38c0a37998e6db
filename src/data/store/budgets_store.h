#pragma once

#include "data/model/account_model.h"
#include "data/model/budget_model.h"
#include "data/model/cost_center_model.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A budget as its form holds it: the header's typed texts and, for a new
// budget, its lines (those with an account).
struct BudgetDraft {
    std::optional<qint64> id;  // the edited budget's
    QString name;
    QString yearText;
    QString startDate;
    QString endDate;
    QString type;
    QString notes;
    QList<BudgetLineModel> lines;
    // Who adds it (the signed-in user).
    std::optional<qint64> createdBy;
};

// The budgets of one system: the local database or the company server. A
// branch (online) is the screen's selected branch as it holds it; the local
// store has no branches and ignores it.
class BudgetsStore {
public:
    virtual ~BudgetsStore() = default;

    // The company server's store (the screens' route names).
    virtual bool online() const = 0;
    // Budgets belong to branches: the screens offer a branch and the paper
    // names it.
    virtual bool branches() const = 0;
    // Approve and delete are asked first.
    virtual bool asksBeforeChange() const = 0;

    // One fiscal year's budgets: done (possibly none), empty, refused
    // (unreadable), unreachable (as the list screen shows it).
    virtual void budgets(int year, const std::optional<QString>& branch, StoreReply<QList<BudgetModel>> reply) = 0;
    // unreachable with the words to show; refused with the store's words.
    virtual void approve(qint64 id, std::optional<qint64> approvedBy, StoreReply<> reply) = 0;
    virtual void remove(const QString& id, StoreReply<> reply) = 0;

    // What a new budget's lines may name; refused: none came (the reason
    // went to the console).
    virtual void accounts(const std::optional<QString>& branch, StoreReply<QList<AccountModel>> reply) = 0;
    virtual void costCenters(const std::optional<QString>& branch, StoreReply<QList<CostCenterModel>> reply) = 0;
    // A new draft budget with its lines; `accounts` name a refused line.
    // done with the lines the store did not take (named); refused or
    // unreachable with the words to show.
    virtual void add(const BudgetDraft& draft, const QString& branch, const QList<AccountModel>& accounts,
                     StoreReply<QStringList> reply) = 0;
    // The header of `draft.id`; refused or unreachable with the words to show.
    virtual void edit(const BudgetDraft& draft, StoreReply<> reply) = 0;

    // One period's lines and totals; empty, refused (the reason went to the
    // console) or unreachable (as the screen shows it).
    virtual void analysis(std::optional<qint64> budgetId, const QString& period, StoreReply<BudgetAnalysisReply> reply) = 0;
    // The actual amounts recomputed; done with the success dialog's title
    // and words; refused (the screen stays usable) or unreachable (the
    // screen shows the failure, with a dialog when there are words).
    virtual void updateActuals(std::optional<qint64> budgetId, StoreReply<QStringList> reply) = 0;
};
