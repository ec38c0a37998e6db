#pragma once

#include "data/data_source/remote/branches_data/online_branches_data.h"
#include "data/data_source/remote/managers_data/online_managers_data.h"
#include "data/data_source/remote/stock_data/online_stock_data.h"
#include "data/store/stock_store.h"

#include <QByteArrayView>
#include <QObject>

// The stock of every branch on the company server, its branches and its
// record of the users; a transfer is sent once (a lost reply is asked about
// before it is sent again).
class OnlineStockStore : public StockStore {
public:
    OnlineStockStore();

    // A list reply's bytes, read as they stand (no JSON document in between),
    // rows that cannot be read skipped: bytes that are no reply are
    // unreachable as a server exception, a word other than success or empty
    // unreachable as that word means.
    static StoreAnswer<QList<StockModel>> readRows(QByteArrayView body);

    bool online() const override { return true; }
    void rows(StoreReply<QList<StockModel>> reply) override;
    void updateQuantity(const StockModel& record, const QString& quantityText, const QString& reason,
                        const QString& notes, StoreReply<> reply) override;
    // Only a reply of "success" carries rows; any other reply is empty.
    void adjustments(const std::optional<QString>& stockId, StoreReply<QList<QVariantMap>> reply) override;
    void branchList(StoreReply<QList<BranchesModel>> reply) override;
    void manager(const QString& id, StoreReply<ManagersModel> reply) override;
    void transfer(const StockModel& record, const QString& targetBranchId, const QString& quantityText,
                  const QString& notes, StoreReply<> reply) override;

private:
    // Owns the client when none is registered (a store made on its own).
    QObject m_owner;
    OnlineStockData m_stockData;
    OnlineBranchesData m_branchesData;
    OnlineManagersData m_managersData;
};
