#pragma once

#include "controller/stock/stock_history_log.h"
#include "data/store/stock_store.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

// The log of one stock row (online: one item, unit and branch), from its
// store: loaded once when the screen opens (and on refresh), then filtered
// by period, reason and type, searched and counted in memory. Read-only.
// Only an answer with rows replaces them, so a failed reload leaves the
// last good ones under its status.
class StockAdjustmentsHistoryController : public StockHistoryLog {
    Q_OBJECT
public:
    StockAdjustmentsHistoryController(std::unique_ptr<StockStore> store, std::optional<QString> stockId,
                                      QObject* parent = nullptr);
    ~StockAdjustmentsHistoryController() override;

    void getData() override;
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
    bool keeps(const QVariantMap& row) const override;
    void count() override;

private:
    std::unique_ptr<StockStore> m_store;
    QString m_reason = QStringLiteral("all");
    QString m_type = QStringLiteral("all");
    int m_total = 0;
    int m_increase = 0;
    int m_decrease = 0;
    int m_purchase = 0;
    int m_sale = 0;
};
