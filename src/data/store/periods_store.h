#pragma once

#include "data/domain/period_closing/period_closing_views.h"
#include "data/model/accounting_period_model.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <utility>

// What a period's close moved.
struct PeriodCloseFigures {
    double totalRevenue = 0;
    double totalExpense = 0;
    double netIncome = 0;
};

// How both stores answer what their closing engines give.
namespace PeriodAnswers {

// The engine's result map: done, or refused with its message (maybe none).
template <class T>
StoreAnswer<T> resultOf(const QVariantMap& r, T value = T{}) {
    if (r.value(QStringLiteral("success")).toBool()) return StoreAnswer<T>::done(std::move(value));
    return StoreAnswer<T>::refused(r.value(QStringLiteral("message")).toString());
}

// Nothing to show, with the words that say so.
template <class T>
StoreAnswer<T> emptyWith(const QString& words) {
    StoreAnswer<T> a = StoreAnswer<T>::empty();
    a.message = words;
    return a;
}

}  // namespace PeriodAnswers

// The accounting periods of one system: the local file (its periods table
// and closing engine) or the company server. `branch` is the selected
// branch's id for the requests ("" for none); the local store has no
// branches and ignores it. A refused change answers the store's words, or
// none (the screen says its own).
class PeriodsStore {
public:
    virtual ~PeriodsStore() = default;

    virtual bool online() const = 0;
    // The periods belong to branches: the screen offers a branch filter and
    // the paper names the branch.
    virtual bool branches() const = 0;
    // A closed period refuses every document dated inside it (the question
    // says so, and warns of the period's days still to come).
    virtual bool closeGuardsDocuments() const = 0;
    // Generating a year's periods is asked first.
    virtual bool asksBeforeGenerate() const = 0;

    // A year's periods: done (possibly none), empty, refused (unreadable).
    virtual void periods(int year, const QString& branch, StoreReply<QList<AccountingPeriodModel>> reply) = 0;
    // How many periods the year already has; refused with the words to show.
    virtual void periodCount(int year, const QString& branch, StoreReply<int> reply) = 0;
    // unreachable (no reply) or refused, with the words to show.
    virtual void generate(int year, const QString& branch, StoreReply<> reply) = 0;
    virtual void close(qint64 periodId, const QString& branch, StoreReply<PeriodCloseFigures> reply) = 0;
    virtual void reopen(qint64 periodId, const QString& reason, const QString& branch, StoreReply<> reply) = 0;
    virtual void lock(qint64 periodId, const QString& branch, StoreReply<> reply) = 0;

    // The read-only dialogs' contents; refused: the read failed (logged, no
    // dialog); empty: nothing to show (`message` names what, for the summaries).
    virtual void closingLog(qint64 periodId, StoreReply<QList<QVariantMap>> reply) = 0;
    // `record` is the listed period (its name and dates, online).
    virtual void periodSummary(qint64 periodId, int year, const QString& branch, const AccountingPeriodModel& record,
                               StoreReply<PeriodSummaryView> reply) = 0;
    // Rows with their stored status; the screen names it.
    virtual void fiscalYearSummary(int year, const QString& branch, StoreReply<FiscalYearSummaryView> reply) = 0;
};
