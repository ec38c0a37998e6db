#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/data_source/remote/stock_data/online_stock_data.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The server's log of one stock row (one item, unit and branch): loaded when
// the screen opens and on refresh, then filtered by period, reason and type,
// searched and counted in memory. Read-only. Only a reply of "success"
// replaces the rows, so a failed reload leaves the last good ones under its
// status.
class OnlineStockAdjustmentsHistoryController : public Controller {
    Q_OBJECT
public:
    explicit OnlineStockAdjustmentsHistoryController(std::optional<QString> stockId = std::nullopt,
                                                     QObject* parent = nullptr);

    void onInit() override { getData(); }

    void getData();
    void refreshData() { getData(); }
    void filterByDate(const QString& period);
    void filterByReason(const QString& reason);
    void filterByType(const QString& type);
    void resetFilters();
    void search(const QString& text);

    const std::optional<QString>& stockId() const { return m_stockId; }
    StatusRequest statusRequest() const { return m_status; }
    const QList<QVariantMap>& allAdjustments() const { return m_all; }
    const QList<QVariantMap>& filteredAdjustments() const { return m_filtered; }
    const QList<QVariantMap>& displayedAdjustments() const { return m_displayed; }
    QString selectedPeriod() const { return m_period; }
    QString selectedReason() const { return m_reason; }
    QString selectedType() const { return m_type; }
    int totalCount() const { return m_total; }
    int increaseCount() const { return m_increase; }
    int decreaseCount() const { return m_decrease; }
    int purchaseCount() const { return m_purchase; }
    int saleCount() const { return m_sale; }

    // The clock the period filter reads; tests pin it.
    void setClockForTesting(std::optional<QDateTime> now) { m_now = std::move(now); }

private:
    void _applyFilters();
    void _calculateStatistics();
    void refilter();

    OnlineStockData m_stockData;
    std::optional<QString> m_stockId;
    QList<QVariantMap> m_all;
    QList<QVariantMap> m_filtered;
    QList<QVariantMap> m_displayed;
    StatusRequest m_status = StatusRequest::none;
    QString m_period = QStringLiteral("all");
    QString m_reason = QStringLiteral("all");
    QString m_type = QStringLiteral("all");
    int m_total = 0;
    int m_increase = 0;
    int m_decrease = 0;
    int m_purchase = 0;
    int m_sale = 0;
    std::optional<QDateTime> m_now;
};
