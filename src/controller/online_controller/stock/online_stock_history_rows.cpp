/*
 * Turns a history reply into a load status plus row maps, which OnlineStockLogOf passes on to
 * finishLoad.
 */
#include "controller/online_controller/stock/online_stock_history_rows.h"

#include <QJsonArray>
#include <QJsonValue>

namespace OnlineStockHistoryRows {

StatusRequest takeReply(const CrudResult& r, QList<QVariantMap>* rows) {
    if (!r.isSuccess()) return r.status;
    if (r.data.value(QStringLiteral("status")).toString() != QLatin1String("success")) return StatusRequest::empty;
    // A missing or non-array "data" reads as an empty array, so such a reply is a success with no
    // rows.
    const QJsonArray data = r.data.value(QStringLiteral("data")).toArray();
    rows->clear();
    rows->reserve(data.size());
    for (const QJsonValue& v : data)
        if (v.isObject()) rows->append(v.toObject().toVariantMap());
    return StatusRequest::success;
}

}  // namespace OnlineStockHistoryRows
