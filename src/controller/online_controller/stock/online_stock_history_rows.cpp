#include "controller/online_controller/stock/online_stock_history_rows.h"

#include "controller/local_controller/stock/stock_adjustments_history_base.h"

#include <QJsonArray>
#include <QJsonValue>

namespace OnlineStockHistoryRows {

StatusRequest takeReply(const CrudResult& r, QList<QVariantMap>* rows) {
    if (!r.isSuccess()) return r.status;
    if (r.data.value(QStringLiteral("status")).toString() != QLatin1String("success")) return StatusRequest::empty;
    const QJsonArray data = r.data.value(QStringLiteral("data")).toArray();
    rows->clear();
    rows->reserve(data.size());
    for (const QJsonValue& v : data)
        if (v.isObject()) rows->append(v.toObject().toVariantMap());
    return StatusRequest::success;
}

bool inPeriod(const QVariantMap& row, const QString& period, const QDateTime& now) {
    return StockAdjustmentsHistoryBase::inPeriod(row, period, now);
}

bool anyFieldContains(const QVariantMap& row, std::initializer_list<const char*> keys, const QString& needle) {
    for (const char* key : keys) {
        const QVariant v = row.value(QString::fromLatin1(key));
        if (v.isValid() && !v.isNull() && v.toString().toLower().contains(needle)) return true;
    }
    return false;
}

}  // namespace OnlineStockHistoryRows
