#include "data/model/default_cash_holder.h"

#include "core/functions/json_read.h"

#include <QJsonObject>

namespace DefaultCashHolder {

namespace {

const QString kFlag = QStringLiteral("is_default");

template <class Rows, class MapOf>
qsizetype startOf(const Rows& rows, MapOf flagOf) {
    qsizetype first = -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const std::optional<QVariant> flag = flagOf(rows.at(i));
        if (!flag) continue;
        if (first < 0) first = i;
        if (marks(*flag)) return i;
    }
    return first;
}

}  // namespace

bool marks(const QVariant& flag) {
    if (JsonRead::isNull(flag)) return false;
    if (flag.typeId() == QMetaType::Bool) return flag.toBool();
    if (JsonRead::isNumber(flag)) return flag.toDouble() == 1.0;
    const QString text = flag.toString().trimmed();
    return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

qsizetype indexIn(const QVariantList& rows) {
    return startOf(rows, [](const QVariant& row) -> std::optional<QVariant> {
        if (row.typeId() != QMetaType::QVariantMap) return std::nullopt;
        return row.toMap().value(kFlag);
    });
}

qsizetype indexIn(const QJsonArray& rows) {
    return startOf(rows, [](const QJsonValue& row) -> std::optional<QVariant> {
        if (!row.isObject()) return std::nullopt;
        return row.toObject().value(kFlag).toVariant();
    });
}

QString idIn(const QVariantList& rows) {
    const qsizetype at = indexIn(rows);
    return at < 0 ? QString() : rows.at(at).toMap().value(QStringLiteral("id")).toString();
}

}  // namespace DefaultCashHolder
