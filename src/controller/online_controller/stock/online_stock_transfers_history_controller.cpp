#include "controller/online_controller/stock/online_stock_transfers_history_controller.h"

#include "controller/local_controller/stock/stock_adjustments_history_base.h"
#include "controller/online_controller/stock/online_stock_history_rows.h"
#include "data/data_source/remote/crud_access.h"

#include <QSet>

OnlineStockTransfersHistoryController::OnlineStockTransfersHistoryController(std::optional<QString> itemId,
                                                                             QObject* parent)
    : Controller(parent), m_stockData(sharedCrudOr(this)), m_itemId(std::move(itemId)) {}

void OnlineStockTransfersHistoryController::getData() {
    m_all.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    m_stockData.getTransfersHistory(m_itemId.value_or(QString()), this, [this](const CrudResult& r) {
        m_status = OnlineStockHistoryRows::takeReply(r, &m_all);
        if (m_status == StatusRequest::success) {
            _applyFilters();
            _calculateStatistics();
        }
        Q_EMIT changed();
    });
}

void OnlineStockTransfersHistoryController::_applyFilters() {
    const QDateTime now = m_now.value_or(QDateTime::currentDateTime());
    m_filtered.clear();
    for (const QVariantMap& row : m_all)
        if (OnlineStockHistoryRows::inPeriod(row, m_period, now)) m_filtered.append(row);
    // A period change shows the whole period again, whatever the search field holds.
    m_displayed = m_filtered;
}

void OnlineStockTransfersHistoryController::_calculateStatistics() {
    m_count = int(m_displayed.size());
    m_totalQuantity = 0;
    QSet<QString> branches;
    for (const QVariantMap& row : m_displayed) {
        m_totalQuantity += StockAdjustmentsHistoryBase::number(row, QStringLiteral("quantity"));
        // Ids compared as text: 2 and "2" are one branch.
        for (const char* key : {"from_branch_id", "to_branch_id"}) {
            const QVariant id = row.value(QString::fromLatin1(key));
            if (id.isValid() && !id.isNull()) branches.insert(id.toString());
        }
    }
    m_branchCount = int(branches.size());
}

void OnlineStockTransfersHistoryController::filterByDate(const QString& period) {
    m_period = period;
    _applyFilters();
    _calculateStatistics();
    Q_EMIT changed();
}

void OnlineStockTransfersHistoryController::resetFilters() { filterByDate(QStringLiteral("all")); }

void OnlineStockTransfersHistoryController::search(const QString& text) {
    if (text.isEmpty()) {
        m_displayed = m_filtered;
    } else {
        const QString needle = text.toLower();
        m_displayed.clear();
        for (const QVariantMap& row : m_filtered)
            if (OnlineStockHistoryRows::anyFieldContains(
                    row, {"item_name_ar", "item_name_en", "from_branch_name_ar", "to_branch_name_ar", "notes"}, needle))
                m_displayed.append(row);
    }
    _calculateStatistics();
    Q_EMIT changed();
}
