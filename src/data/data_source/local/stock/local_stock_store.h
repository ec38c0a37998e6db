#pragma once

#include "data/data_source/local/stock/local_stock_data.h"
#include "data/store/stock_store.h"

// The stock of the SQLite file: one branch, changed in the name of the
// signed-in user.
class LocalStockStore : public StockStore {
public:
    bool online() const override { return false; }
    void rows(StoreReply<QList<StockModel>> reply) override;
    void updateQuantity(const StockModel& record, const QString& quantityText, const QString& reason,
                        const QString& notes, StoreReply<> reply) override;
    // A stock id that is no whole number, or a database error, is refused.
    void adjustments(const std::optional<QString>& stockId, StoreReply<QList<QVariantMap>> reply) override;

private:
    LocalStockData m_data;
};
