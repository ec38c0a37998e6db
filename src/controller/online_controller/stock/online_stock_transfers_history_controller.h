#pragma once

#include "controller/online_controller/stock/online_stock_log_of.h"
#include "controller/stock/stock_history_log.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The transfers of one item between branches, in every unit: loaded when the
// screen opens and on refresh, filtered by period, searched and counted in
// memory. Read-only.
class OnlineStockTransfersHistoryController : public OnlineStockLogOf<StockHistoryLog> {
    Q_OBJECT
public:
    explicit OnlineStockTransfersHistoryController(std::optional<QString> itemId = std::nullopt,
                                                   QObject* parent = nullptr);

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
    int m_count = 0;
    double m_totalQuantity = 0;
    int m_branchCount = 0;
};
