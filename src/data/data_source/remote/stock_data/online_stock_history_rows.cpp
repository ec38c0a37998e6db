#include "data/data_source/remote/stock_data/online_stock_history_rows.h"

#include "core/class/crud_outcome.h"

#include <QJsonArray>
#include <QJsonValue>

namespace OnlineStockHistoryRows {

StatusRequest takeReply(const CrudResult& r, QList<QVariantMap>* rows) {
    const StatusRequest s = CrudOutcome::ofList(r, kReplyReading);
    if (s != StatusRequest::success) return s;
    const QJsonArray data = r.data.value(QStringLiteral("data")).toArray();
    rows->clear();
    rows->reserve(data.size());
    for (const QJsonValue& v : data)
        if (v.isObject()) rows->append(v.toObject().toVariantMap());
    return StatusRequest::success;
}

}  // namespace OnlineStockHistoryRows
