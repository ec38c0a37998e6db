#pragma once

#include "core/class/newest_load.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_data.h"
#include "data/data_source/local/cashier_closure/local_closures_history_data.h"
#include "data/store/cashier_closure_store.h"

// The local shift closing's store: the summary read from the database, the
// closing in one transaction (closure row, stamps and, when sales are posted
// at closing, the closure's journal) on a worker with a write connection of
// its own, and the history read as it is shown, its count and totals on a
// worker.
class LocalCashierClosureStore : public CashierClosureStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }
    QString homeRoute() const override { return QStringLiteral("/localHome"); }
    QString reportRoute() const override { return QStringLiteral("/localCashierClosureReport"); }

    QStringList drawerReturns() const override {
        return {QStringLiteral("cash_returns"), QStringLiteral("exchange_returns")};
    }
    void summary(const QString& userId, StoreReply<QVariantMap> reply) override;
    void close(const ClosingRequest& request, StoreReply<ClosingDone> reply) override;

    void company(StoreReply<CompanyInfoModel> reply) override { reply(StoreAnswer<CompanyInfoModel>::empty()); }
    bool keepsLastClosure() const override { return true; }

    bool showsSearchFields() const override;
    bool loadsBehindPage() const override { return true; }
    bool reloadsWhenCleared() const override { return true; }
    void history(const ClosuresHistoryQuery& query, StoreReply<ClosuresRead> reply) override;
    bool isLoadPending() const override { return m_pending; }
    void dropLoad() override { m_pending = false; }
    void details(qint64 closureId, StoreReply<QVariantMap> reply) override;

    // Whether a closing posts the closure's journal: the sales switch on and
    // "journal_on_invoice" stored and off.
    static bool postsJournalAtClosing();
    // Tests: run the closing here and now instead of on a worker thread.
    void setImmediateForTesting(bool on) { m_immediate = on; }
    // A load's count and totals are read on a worker thread, so a keystroke
    // in a search never waits for them; on for tests that check a load at once.
    void setReadHereForTesting(bool here) { m_readHere = here; }

private:
    struct CloseResult {
        ClosingOutcome outcome;
        QString error;  // the closing failed: shown as it is
    };
    static CloseResult closeOn(const LocalCashierClosureData& data, const QVariantMap& request, bool journal);
    void finishClose(const CloseResult& result, const StoreReply<ClosingDone>& reply) const;
    // Lists the closures the filter keeps, with the figures read for it.
    void finishLoad(const QVariantMap& figures, const ClosuresHistoryFilter& filter, const StoreReply<ClosuresRead>& reply);

    LocalCashierClosureData m_data;
    LocalClosuresHistoryData m_history;
    bool m_immediate = false;
    bool m_readHere = false;
    bool m_pending = false;
    NewestLoad m_loads;
};
