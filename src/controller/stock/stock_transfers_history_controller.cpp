/*
 * Loads the transfers of one item from the online data source and hands them to the base log,
 * which filters and searches them and calls count whenever the displayed rows change. The totals
 * therefore describe the rows on show, not all that were loaded.
 */
#include "controller/stock/stock_transfers_history_controller.h"

#include "data/data_source/remote/crud_access.h"
#include "data/data_source/remote/stock_data/online_stock_history_rows.h"

#include <QSet>

StockTransfersHistoryController::StockTransfersHistoryController(std::optional<QString> itemId, QObject* parent)
    : StockHistoryLog(std::move(itemId),
                      {QStringLiteral("item_name_ar"), QStringLiteral("item_name_en"),
                       QStringLiteral("from_branch_name_ar"), QStringLiteral("to_branch_name_ar"), QStringLiteral("notes")},
                      parent),
      m_stockData(sharedCrudOr(this)) {}

void StockTransfersHistoryController::getData() {
    startLoading();
    // Without an item id the request carries an empty string.
    m_stockData.getTransfersHistory(logId().value_or(QString()), this, [this](const CrudResult& r) {
        QList<QVariantMap> rows;
        const StatusRequest status = OnlineStockHistoryRows::takeReply(r, &rows);
        finishLoad(status, std::move(rows));
    });
}

void StockTransfersHistoryController::count() {
    m_count = int(displayedRows().size());
    m_totalQuantity = 0;
    // Both ends of a transfer go into one set: 1 to 2 and 2 to 3 make three branches, not four.
    QSet<QString> branches;
    for (const QVariantMap& row : displayedRows()) {
        m_totalQuantity += number(row, QStringLiteral("quantity"));
        // Ids compared as text: 2 and "2" are one branch.
        for (const char* key : {"from_branch_id", "to_branch_id"}) {
            const QVariant id = row.value(QString::fromLatin1(key));
            if (id.isValid() && !id.isNull()) branches.insert(id.toString());
        }
    }
    m_branchCount = int(branches.size());
}
