#include "controller/local_controller/stock/local_stock_adjustments_history_controller.h"

#include <QDebug>

#include <exception>
#include <stdexcept>

LocalStockAdjustmentsHistoryController::LocalStockAdjustmentsHistoryController(std::optional<QString> stockId,
                                                                               QObject* parent)
    : StockAdjustmentsHistoryBase(std::move(stockId), {QStringLiteral("item_name_ar"), QStringLiteral("notes")},
                                  parent) {}

void LocalStockAdjustmentsHistoryController::getData() {
    startLoading();
    try {
        bool ok = true;
        const qint64 id = stockId() ? stockId()->toLongLong(&ok) : 0;
        if (!ok) throw std::runtime_error("the stock id is not a whole number");
        const QList<QVariantMap> rows = m_stockData.getAdjustmentsHistory(id);
        if (rows.isEmpty()) {
            setStatus(StatusRequest::empty);
        } else {
            setStatus(StatusRequest::success);
            setLoaded(rows);
        }
    } catch (const std::exception& e) {
        qDebug().noquote() << "stock history: load failed:" << e.what();
        setStatus(StatusRequest::failure);
    }
    Q_EMIT changed();
}
