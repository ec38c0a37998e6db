/*
 * Loads the adjustment log of one stock row and hands the rows and their status to the base class,
 * between startLoading and finishLoad.
 */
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
    // Starts as failure so that an exception still reaches finishLoad with the right status and no
    // rows.
    StatusRequest status = StatusRequest::failure;
    QList<QVariantMap> rows;
    try {
        bool ok = true;
        // Without a stock id, ok stays true and 0 is queried; a text such as "12a" throws.
        const qint64 id = stockId() ? stockId()->toLongLong(&ok) : 0;
        if (!ok) throw std::runtime_error("the stock id is not a whole number");
        rows = m_stockData.getAdjustmentsHistory(id);
        status = rows.isEmpty() ? StatusRequest::empty : StatusRequest::success;
    } catch (const std::exception& e) {
        qDebug().noquote() << "stock history: load failed:" << e.what();
    }
    finishLoad(status, std::move(rows));
}
