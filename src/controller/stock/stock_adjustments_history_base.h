#pragma once

#include "controller/stock/stock_history_log.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// What the local and the online adjustments logs do alike once their rows are
// in: filter by period, reason and type, search and count in memory. A
// subclass only fetches the rows and hands them over with setLoaded().
class StockAdjustmentsHistoryBase : public StockHistoryLog {
    Q_OBJECT
public:
    void filterByReason(const QString& reason);
    void filterByType(const QString& type);
    void resetFilters();

    const std::optional<QString>& stockId() const { return logId(); }
    const QList<QVariantMap>& allAdjustments() const { return allRows(); }
    const QList<QVariantMap>& filteredAdjustments() const { return filteredRows(); }
    const QList<QVariantMap>& displayedAdjustments() const { return displayedRows(); }
    QString selectedReason() const { return m_reason; }
    QString selectedType() const { return m_type; }
    int totalCount() const { return m_total; }
    int increaseCount() const { return m_increase; }
    int decreaseCount() const { return m_decrease; }
    int purchaseCount() const { return m_purchase; }
    int saleCount() const { return m_sale; }

protected:
    // searchKeys: the fields the search field looks into.
    StockAdjustmentsHistoryBase(std::optional<QString> stockId, QStringList searchKeys, QObject* parent)
        : StockHistoryLog(std::move(stockId), std::move(searchKeys), parent) {}

    bool keeps(const QVariantMap& row) const override;
    void count() override;

private:
    QString m_reason = QStringLiteral("all");
    QString m_type = QStringLiteral("all");
    int m_total = 0;
    int m_increase = 0;
    int m_decrease = 0;
    int m_purchase = 0;
    int m_sale = 0;
};
