#pragma once

#include "controller/stock/stock_history_log.h"
#include "data/data_source/remote/stock_data/online_stock_data.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The transfers of one item between branches, in every unit: loaded when the
// screen opens and on refresh, filtered by period, searched and counted in
// memory. Read-only. Only the company server moves stock between
// branches, so only it has this log. Only a reply of "success" replaces the
// rows, so a failed reload leaves the last good ones under its status.
class StockTransfersHistoryController : public StockHistoryLog {
    Q_OBJECT
public:
    explicit StockTransfersHistoryController(std::optional<QString> itemId = std::nullopt, QObject* parent = nullptr);

    void getData() override;

    void resetFilters() { filterByDate(QStringLiteral("all")); }

    const std::optional<QString>& itemId() const { return logId(); }
    const QList<QVariantMap>& allTransfers() const { return allRows(); }
    const QList<QVariantMap>& filteredTransfers() const { return filteredRows(); }
    const QList<QVariantMap>& displayedTransfers() const { return displayedRows(); }
    int transferCount() const { return m_count; }
    // Quantities added as they come, whatever their unit.
    double totalQuantity() const { return m_totalQuantity; }
    int branchCount() const { return m_branchCount; }

protected:
    void count() override;

private:
    OnlineStockData m_stockData;
    int m_count = 0;
    double m_totalQuantity = 0;
    int m_branchCount = 0;
};
