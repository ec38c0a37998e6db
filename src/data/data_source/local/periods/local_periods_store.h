/*
 * Implements the PeriodsStore interface over the local database, with fixed answers to the four
 * capability questions and a reply callback for each request. The branch argument is part of the
 * interface, but the implementation does not use it. A caller must expect its reply to run before
 * the request returns.
 */
#pragma once

#include "data/data_source/local/periods/local_periods_data.h"
#include "data/store/periods_store.h"

// The local file's periods (LocalPeriodsData) and its closing engine
// (LocalPeriodClosingHelper), answered at once.
class LocalPeriodsStore : public PeriodsStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }
    bool closeGuardsDocuments() const override { return true; }
    bool asksBeforeGenerate() const override { return false; }

    void periods(int year, const QString& branch, StoreReply<QList<AccountingPeriodModel>> reply) override;
    void periodCount(int year, const QString& branch, StoreReply<int> reply) override;
    void generate(int year, const QString& branch, StoreReply<> reply) override;
    void close(qint64 periodId, const QString& branch, StoreReply<PeriodCloseFigures> reply) override;
    void reopen(qint64 periodId, const QString& reason, const QString& branch, StoreReply<> reply) override;
    void lock(qint64 periodId, const QString& branch, StoreReply<> reply) override;
    void closingLog(qint64 periodId, StoreReply<QList<QVariantMap>> reply) override;
    void periodSummary(qint64 periodId, int year, const QString& branch, const AccountingPeriodModel& record,
                       StoreReply<PeriodSummaryView> reply) override;
    void fiscalYearSummary(int year, const QString& branch, StoreReply<FiscalYearSummaryView> reply) override;

private:
    // Serves periods, periodCount and generate; the other requests go to
    // LocalPeriodClosingHelper's static functions, so the store itself keeps no period state
    // between calls.
    LocalPeriodsData m_data;
};
