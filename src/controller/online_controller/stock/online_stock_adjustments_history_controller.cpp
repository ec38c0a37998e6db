#include "controller/online_controller/stock/online_stock_adjustments_history_controller.h"

#include "controller/online_controller/stock/online_stock_history_rows.h"
#include "data/data_source/remote/crud_access.h"

OnlineStockAdjustmentsHistoryController::OnlineStockAdjustmentsHistoryController(std::optional<QString> stockId,
                                                                                 QObject* parent)
    : StockAdjustmentsHistoryBase(std::move(stockId),
                                  {QStringLiteral("item_name_ar"), QStringLiteral("item_name_en"),
                                   QStringLiteral("branch_name_ar"), QStringLiteral("notes")},
                                  parent),
      m_stockData(sharedCrudOr(this)) {}

void OnlineStockAdjustmentsHistoryController::getData() {
    startLoading();
    m_stockData.getAdjustmentsHistory(stockId().value_or(QString()), this, [this](const CrudResult& r) {
        QList<QVariantMap> rows;
        const StatusRequest status = OnlineStockHistoryRows::takeReply(r, &rows);
        finishLoad(status, std::move(rows));
    });
}
