#include "core/functions/json_id_text.h"

#include "core/functions/json_read.h"

#include <QJsonValue>

#include <cmath>

namespace JsonRead {

QString idText(const QJsonValue& v) {
    if (v.isDouble()) {
        const double d = safeDouble(v.toVariant());
        if (std::floor(d) == d && std::fabs(d) < 9e15) return QString::number(qint64(d));
        return realText(d);
    }
    if (v.isString()) return v.toString();
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isNull() || v.isUndefined()) return QStringLiteral("null");
    return textOf(v.toVariant());
}

}  // namespace JsonRead
