#include "controller/online_controller/stock/online_stock_adjustments_history_controller.h"

#include "controller/local_controller/stock/local_stock_adjustments_history_controller.h"
#include "controller/online_controller/stock/online_stock_history_rows.h"
#include "data/data_source/remote/crud_access.h"

OnlineStockAdjustmentsHistoryController::OnlineStockAdjustmentsHistoryController(std::optional<QString> stockId,
                                                                                 QObject* parent)
    : Controller(parent), m_stockData(sharedCrudOr(this)), m_stockId(std::move(stockId)) {}

void OnlineStockAdjustmentsHistoryController::getData() {
    m_all.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    m_stockData.getAdjustmentsHistory(m_stockId.value_or(QString()), this, [this](const CrudResult& r) {
        if (!r.isSuccess()) {
            m_status = r.status;
        } else if (r.data.value(QStringLiteral("status")).toString() == QLatin1String("success")) {
            m_status = StatusRequest::success;
            m_all = OnlineStockHistoryRows::rowsOf(r);
            _applyFilters();
            _calculateStatistics();
        } else {
            m_status = StatusRequest::empty;
        }
        Q_EMIT changed();
    });
}

void OnlineStockAdjustmentsHistoryController::_applyFilters() {
    using H = LocalStockAdjustmentsHistoryController;
    const QDateTime now = m_now.value_or(QDateTime::currentDateTime());
    m_filtered.clear();
    for (const QVariantMap& row : m_all) {
        if (!OnlineStockHistoryRows::inPeriod(row, m_period, now)) continue;
        if (m_reason != QLatin1String("all") && row.value(QStringLiteral("reason")).toString() != m_reason) continue;
        const double diff = H::number(row, QStringLiteral("difference"));
        if (m_type == QLatin1String("increase") && !(diff > 0)) continue;
        if (m_type == QLatin1String("decrease") && !(diff < 0)) continue;
        m_filtered.append(row);
    }
    // A filter change shows every filtered row again, whatever the search field holds.
    m_displayed = m_filtered;
}

void OnlineStockAdjustmentsHistoryController::_calculateStatistics() {
    using H = LocalStockAdjustmentsHistoryController;
    m_total = int(m_displayed.size());
    m_increase = m_decrease = m_purchase = m_sale = 0;
    for (const QVariantMap& row : m_displayed) {
        const double diff = H::number(row, QStringLiteral("difference"));
        if (diff > 0) ++m_increase;
        if (diff < 0) ++m_decrease;
        const QString reason = row.value(QStringLiteral("reason")).toString();
        if (reason == QLatin1String("purchase") || reason == QLatin1String("purchase_edit")) ++m_purchase;
        if (reason == QLatin1String("sale") || reason == QLatin1String("sale_edit")) ++m_sale;
    }
}

void OnlineStockAdjustmentsHistoryController::refilter() {
    _applyFilters();
    _calculateStatistics();
    Q_EMIT changed();
}

void OnlineStockAdjustmentsHistoryController::filterByDate(const QString& period) {
    m_period = period;
    refilter();
}

void OnlineStockAdjustmentsHistoryController::filterByReason(const QString& reason) {
    m_reason = reason;
    refilter();
}

void OnlineStockAdjustmentsHistoryController::filterByType(const QString& type) {
    m_type = type;
    refilter();
}

void OnlineStockAdjustmentsHistoryController::resetFilters() {
    m_period = m_reason = m_type = QStringLiteral("all");
    refilter();
}

void OnlineStockAdjustmentsHistoryController::search(const QString& text) {
    if (text.isEmpty()) {
        m_displayed = m_filtered;
    } else {
        const QString needle = text.toLower();
        m_displayed.clear();
        for (const QVariantMap& row : m_filtered)
            if (OnlineStockHistoryRows::anyFieldContains(row, {"item_name_ar", "item_name_en", "branch_name_ar", "notes"},
                                                         needle))
                m_displayed.append(row);
    }
    _calculateStatistics();
    Q_EMIT changed();
}
