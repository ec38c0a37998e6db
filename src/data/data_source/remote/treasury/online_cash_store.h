#pragma once

#include "core/class/crud.h"
#include "core/class/newest_load.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"
#include "data/store/cash_store.h"

#include <QByteArrayView>

// The cash boxes and banks of the company server: the branch's rows per
// request (of overlapping list or movement reads only the newest one started
// is answered), the save sent as the form's fields, the movements and their
// totals as one reply, the company's record and logo for the statement.
class OnlineCashStore : public CashStore {
public:
    OnlineCashStore();

    bool online() const override { return true; }
    bool branches() const override { return true; }

    // Fields "user_type", "branch_id".
    void list(CashKind kind, const std::optional<QString>& branch, StoreReply<QList<QVariantMap>> reply) override;
    void remove(CashKind kind, const QString& id, StoreReply<> reply) override;

    // Active accounts without children, the first of each id, in the server's order.
    void assetAccounts(const std::optional<QString>& branch, StoreReply<QVariantList> reply) override;
    void add(CashKind kind, const CashDraft& draft, StoreReply<> reply) override;
    void edit(CashKind kind, const CashDraft& draft, StoreReply<> reply) override;

    bool readsAsShown() const override { return false; }
    void movements(CashKind kind, const CashMovementsAsked& asked, StoreReply<CashMovementsRead> reply) override;
    bool referenceNumbers() const override { return true; }
    // Time-limited; a silent server answers none.
    void company(StoreReply<std::optional<CompanyInfoModel>> reply) override;
    void logo(const QString& name, StoreReply<QByteArray> reply) override;
    // The server's amounts must read as numbers; on A4 also its balances and times.
    QString unprintable(const QVector<CashMovementRow>& rows, bool thermal) const override;

    // The fields of the save, in the order they are sent.
    static Crud::FormFields addFields(CashKind kind, const CashDraft& draft);
    static Crud::FormFields editFields(CashKind kind, const CashDraft& draft);
    // The movement request's fields: the id, then each day that is set.
    static Crud::FormFields movementFields(CashKind kind, const CashMovementsAsked& asked);

    // One movements reply read from its bytes in one pass: its "status", the
    // rows packed, and the totals when it carries them. ok false: no reply.
    struct Reply {
        bool ok = false;
        QString error;
        QString status;
        CashMovementRows rows;
        std::optional<CashMovementStatistics> statistics;
    };
    static Reply readReply(QByteArrayView body);

private:
    const OnlineCashRequests& requests(CashKind kind) const;

    OnlineTreasuryData m_treasuryData;
    OnlineBankData m_bankData;
    NewestLoad m_lists, m_movements;
};
