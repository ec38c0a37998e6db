#include "data/data_source/remote/home/online_home_kpi_reader.h"

#include "core/functions/json_id_text.h"
#include "core/functions/json_read.h"

namespace {

// A field as text: numbers in their plain form (1, not 1.0), missing as "".
QString homeFieldText(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull()) return {};
    return JsonRead::idText(v);
}

double homeFieldNumber(const QJsonObject& o, const QString& key) { return JsonRead::safeDouble(homeFieldText(o, key)); }

QString homeDay(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace

namespace OnlineHomeKpiReader {

QJsonArray listOf(const QJsonObject& reply, const QString& member) {
    QJsonValue v = reply.value(QStringLiteral("data"));
    if (v.isUndefined() || v.isNull()) v = reply.value(member);
    if (v.isUndefined() || v.isNull()) return {};
    if (!v.isArray()) throw JsonRead::RecordReadError(QStringLiteral("the list is not a list"));
    const QJsonArray list = v.toArray();
    for (const QJsonValue& e : list)
        if (!e.isObject()) throw JsonRead::RecordReadError(QStringLiteral("an element of the list is not an object"));
    return list;
}

SalesFigures sales(const QJsonArray& list, const QDate& today) {
    const QString day = homeDay(today);
    SalesFigures f;
    for (const QJsonValue& e : list) {
        const QJsonObject o = e.toObject();
        if (homeFieldText(o, QStringLiteral("created_at")).startsWith(day))
            f.todaySales += homeFieldNumber(o, QStringLiteral("final_amount"));
        if (homeFieldText(o, QStringLiteral("selected_payment_method")) == QLatin1String("deferred"))
            ++f.deferredInvoicesCount;
    }
    return f;
}

double monthPurchases(const QJsonArray& list, const QDate& today) {
    const QString first = homeDay(QDate(today.year(), today.month(), 1));
    double total = 0;
    for (const QJsonValue& e : list) {
        const QJsonObject o = e.toObject();
        if (!o.contains(QStringLiteral("created_at"))) continue;
        if (homeFieldText(o, QStringLiteral("created_at")) >= first)
            total += homeFieldNumber(o, QStringLiteral("final_amount"));
    }
    return total;
}

qint64 lowStockCount(const QJsonArray& list, int threshold) {
    qint64 n = 0;
    for (const QJsonValue& e : list)
        if (homeFieldNumber(e.toObject(), QStringLiteral("quantity")) <= threshold) ++n;
    return n;
}

double treasuryBalance(const QJsonArray& list) {
    double total = 0;
    for (const QJsonValue& e : list) {
        const QJsonObject o = e.toObject();
        if (homeFieldText(o, QStringLiteral("is_active")) == QLatin1String("1"))
            total += homeFieldNumber(o, QStringLiteral("current_balance"));
    }
    return total;
}

}  // namespace OnlineHomeKpiReader
