/*
 * Reads loosely typed reply values into the numbers, texts, maps and lists the report blocks show,
 * and formats decimals for display. Missing values and wrong types lead to fallbacks or empty
 * results, so callers need not check first.
 */
#include "widget/financial_reports/report_blocks.h"

#include "core/functions/json_read.h"
#include "core/functions/money.h"
#include "data/model/report_row.h"
#include "data/model/whole_number_text.h"


#include <cmath>

// How the report blocks read the values of a reply.
namespace FinReport {

namespace {

QString textOf(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    return v.toString().trimmed();
}

}  // namespace

qint64 _i(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::Double: {
        const double d = JsonRead::safeDouble(v);
        // 7.0 gives 7 and 7.5 gives 0. Values from a million up, and those that are not finite, go
        // to the text reader below.
        if (std::isfinite(d) && std::abs(d) < 1e6) return d == std::trunc(d) ? qint64(d) : 0;
        break;
    }
    default:
        break;
    }
    // A server may send a count as 7.0 or "7.0": a whole value stays whole.
    return WholeNumberText::read(textOf(v));
}

QString _s(const QVariant& v, const QString& fallback) {
    if (!v.isValid() || v.isNull()) return fallback;
    if (v.typeId() == QMetaType::QVariantMap || v.typeId() == QMetaType::QVariantList) return fallback;
    const QString t = v.toString();
    return t.isEmpty() ? fallback : t;
}

QVariantMap mapOf(const QVariant& v) { return ReportRow::mapOf(v); }

QList<QVariantMap> listOf(const QVariant& v, int limit) {
    QList<QVariantMap> out;
    if (v.typeId() != QMetaType::QVariantList) return out;
    const QVariantList l = v.toList();
    // A negative limit means the whole list.
    const qsizetype n = limit < 0 ? l.size() : std::min<qsizetype>(limit, l.size());
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) out.append(mapOf(l.at(i)));
    return out;
}

QList<QVariantMap> firstOf(const QList<QVariantMap>& l, int n) { return l.mid(0, n); }

// Walks back from the end, so a, b, c, d with n of 2 gives d, c.
QList<QVariantMap> lastNewestFirst(const QList<QVariantMap>& l, int n) {
    QList<QVariantMap> out;
    for (qsizetype i = l.size() - 1; i >= 0 && out.size() < n; --i) out.append(l.at(i));
    return out;
}

QString fixed(double v, int decimals) {
    QString t = QString::number(v, 'f', decimals);
    if (t.startsWith(QLatin1Char('-'))) {
        bool allZero = true;
        for (QChar ch : t.mid(1))
            if (ch.isDigit() && ch != QLatin1Char('0')) allZero = false;
        if (allZero) t.remove(0, 1);
    }
    return t;
}

}  // namespace FinReport
