#pragma once

#include "data/store/periods_store.h"

// The company server's periods, through OnlinePeriodsData and the online
// closing engine (OnlinePeriodClosingHelper). The periods belong to branches.
class OnlinePeriodsStore : public PeriodsStore {
public:
    bool online() const override { return true; }
    bool branches() const override { return true; }
    bool closeGuardsDocuments() const override { return false; }
    bool asksBeforeGenerate() const override { return true; }

    // A reply the server did not accept is the empty list.
    void periods(int year, const QString& branch, StoreReply<QList<AccountingPeriodModel>> reply) override;
    // A look that fails counts none.
    void periodCount(int year, const QString& branch, StoreReply<int> reply) override;
    void generate(int year, const QString& branch, StoreReply<> reply) override;
    void close(qint64 periodId, const QString& branch, StoreReply<PeriodCloseFigures> reply) override;
    void reopen(qint64 periodId, const QString& reason, const QString& branch, StoreReply<> reply) override;
    void lock(qint64 periodId, const QString& branch, StoreReply<> reply) override;
    void closingLog(qint64 periodId, StoreReply<QList<QVariantMap>> reply) override;
    void periodSummary(qint64 periodId, int year, const QString& branch, const AccountingPeriodModel& record,
                       StoreReply<PeriodSummaryView> reply) override;
    void fiscalYearSummary(int year, const QString& branch, StoreReply<FiscalYearSummaryView> reply) override;
};
