#include "controller/online_controller/stock/online_stock_history_rows.h"

#include "controller/local_controller/stock/local_stock_adjustments_history_controller.h"

#include <QJsonArray>
#include <QJsonValue>

namespace OnlineStockHistoryRows {

QList<QVariantMap> rowsOf(const CrudResult& r) {
    const QJsonArray data = r.data.value(QStringLiteral("data")).toArray();
    QList<QVariantMap> rows;
    rows.reserve(data.size());
    for (const QJsonValue& v : data)
        if (v.isObject()) rows.append(v.toObject().toVariantMap());
    return rows;
}

bool inPeriod(const QVariantMap& row, const QString& period, const QDateTime& now) {
    if (period == QLatin1String("all")) return true;
    const QDateTime at = LocalStockAdjustmentsHistoryController::createdAt(row);
    if (period == QLatin1String("today")) return at.date() == now.date();
    if (period == QLatin1String("week")) return at > now.addSecs(-7 * 24 * 3600);
    if (period == QLatin1String("month"))
        return at.date().year() == now.date().year() && at.date().month() == now.date().month();
    return true;
}

bool anyFieldContains(const QVariantMap& row, std::initializer_list<const char*> keys, const QString& needle) {
    for (const char* key : keys) {
        const QVariant v = row.value(QString::fromLatin1(key));
        if (v.isValid() && !v.isNull() && v.toString().toLower().contains(needle)) return true;
    }
    return false;
}

}  // namespace OnlineStockHistoryRows
