#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/data_source/remote/stock_data/online_stock_data.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The transfers of one item between branches, in every unit: loaded when the
// screen opens and on refresh, filtered by period, searched and counted in
// memory. Read-only. Only a reply of "success" replaces the rows.
class OnlineStockTransfersHistoryController : public Controller {
    Q_OBJECT
public:
    explicit OnlineStockTransfersHistoryController(std::optional<QString> itemId = std::nullopt,
                                                   QObject* parent = nullptr);

    void onInit() override { getData(); }

    void getData();
    void refreshData() { getData(); }
    void filterByDate(const QString& period);
    void resetFilters();
    void search(const QString& text);

    const std::optional<QString>& itemId() const { return m_itemId; }
    StatusRequest statusRequest() const { return m_status; }
    const QList<QVariantMap>& allTransfers() const { return m_all; }
    const QList<QVariantMap>& filteredTransfers() const { return m_filtered; }
    const QList<QVariantMap>& displayedTransfers() const { return m_displayed; }
    QString selectedPeriod() const { return m_period; }
    int transferCount() const { return m_count; }
    // Quantities added as they come, whatever their unit.
    double totalQuantity() const { return m_totalQuantity; }
    int branchCount() const { return m_branchCount; }

    void setClockForTesting(std::optional<QDateTime> now) { m_now = std::move(now); }

private:
    void _applyFilters();
    void _calculateStatistics();

    OnlineStockData m_stockData;
    std::optional<QString> m_itemId;
    QList<QVariantMap> m_all;
    QList<QVariantMap> m_filtered;
    QList<QVariantMap> m_displayed;
    StatusRequest m_status = StatusRequest::none;
    QString m_period = QStringLiteral("all");
    int m_count = 0;
    double m_totalQuantity = 0;
    int m_branchCount = 0;
    std::optional<QDateTime> m_now;
};
