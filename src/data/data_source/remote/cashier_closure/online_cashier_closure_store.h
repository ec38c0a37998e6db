#pragma once

#include "core/class/crud_outcome.h"
#include "data/data_source/remote/crud_access.h"
#include "data/data_source/remote/cashier_closure/online_cashier_closure_data.h"
#include "data/store/cashier_closure_store.h"

#include <QObject>

// The online shift closing's store: the summary and the closing asked of
// the company server (which posts the journal as journal_mode says; a
// closing whose reply was lost is looked for on the history before it is
// sent again), the company for the papers and the history as it came.
class OnlineCashierClosureStore : public CashierClosureStore {
public:
    // Only "success" is a history read: any other answer, "empty" too, is a
    // failure whose reason the error dialog gives.
    static constexpr CrudOutcome::ListReading kReplyReading = CrudOutcome::ListReading::failureUnlessSuccess;

    bool online() const override { return true; }
    bool branches() const override { return true; }
    QString homeRoute() const override { return QStringLiteral("/onlineHome"); }
    QString reportRoute() const override { return QStringLiteral("/onlineCashierClosureReport"); }

    QStringList drawerReturns() const override { return {QStringLiteral("total_returns")}; }
    void summary(const QString& userId, StoreReply<QVariantMap> reply) override;
    void close(const ClosingRequest& request, StoreReply<ClosingDone> reply) override;

    void company(StoreReply<CompanyInfoModel> reply) override;
    bool keepsLastClosure() const override { return false; }

    bool showsSearchFields() const override { return false; }
    bool loadsBehindPage() const override { return false; }
    bool reloadsWhenCleared() const override { return false; }
    void history(const ClosuresHistoryQuery& query, StoreReply<ClosuresRead> reply) override;
    void details(qint64, StoreReply<QVariantMap> reply) override { reply(StoreAnswer<QVariantMap>::empty()); }

    // The history request's fields.
    static QVariantMap requestFields(const ClosuresHistoryQuery& query);
    static QString getCurrentBranchId();
    static QString getCurrentBranchName();
    static std::optional<qint64> _getDefaultSalesCostCenter();

private:
    // How the closing's request ended, read as the server's reply.
    static void closed(const CrudResult& r, const StoreReply<ClosingDone>& reply);
    // A closing found on the history after a lost reply: its row there (its
    // figures) read, then closed.
    void readFound(const CrudResult& found, const StoreReply<ClosingDone>& reply);

    QObject m_owner;  // of the closing's own client when none is registered
    OnlineCashierClosureData m_data{sharedCrudOr(&m_owner)};
    OnlineCashierClosureData m_history{Crud::get()};
};
