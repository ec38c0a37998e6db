/*
 * Ties the shared online log to the transfers request and derives its three figures from the
 * displayed rows, not from every loaded one.
 */
#include "controller/online_controller/stock/online_stock_transfers_history_controller.h"

#include <QSet>

OnlineStockTransfersHistoryController::OnlineStockTransfersHistoryController(std::optional<QString> itemId,
                                                                             QObject* parent)
    : OnlineStockLogOf(std::move(itemId),
                       {QStringLiteral("item_name_ar"), QStringLiteral("item_name_en"),
                        QStringLiteral("from_branch_name_ar"), QStringLiteral("to_branch_name_ar"), QStringLiteral("notes")},
                       &OnlineStockData::getTransfersHistory, parent) {}

// Starts afresh on each call, so recounting never adds to old totals. Both ends of a transfer go
// into one set: rows 1 to 2 and 2 to 3 give three branches.
void OnlineStockTransfersHistoryController::count() {
    m_count = int(displayedRows().size());
    m_totalQuantity = 0;
    QSet<QString> branches;
    for (const QVariantMap& row : displayedRows()) {
        m_totalQuantity += number(row, QStringLiteral("quantity"));
        // Ids compared as text: 2 and "2" are one branch.
        for (const char* key : {"from_branch_id", "to_branch_id"}) {
            const QVariant id = row.value(QString::fromLatin1(key));
            // Without this test a missing id would enter the set as empty text and count as a
            // branch.
            if (id.isValid() && !id.isNull()) branches.insert(id.toString());
        }
    }
    m_branchCount = int(branches.size());
}
