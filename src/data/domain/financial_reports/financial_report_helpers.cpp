/*
 * Reads loosely typed values as numbers, giving 0 rather than an error, and writes amounts as text
 * through Money.
 */
#include "data/domain/financial_reports/financial_report_helpers.h"

#include "core/functions/money.h"
#include "core/functions/json_read.h"

#include <cmath>

namespace FinancialReportHelpers {

double safeDouble(const QVariant& value) { return JsonRead::safeDouble(value); }

qint64 safeInt(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return 0;
    switch (value.typeId()) {
    // Integer types skip the detour through text.
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toLongLong();
    default:
        break;
    }
    bool ok = false;
    // Blanks around the digits are ignored, so " 12 " reads 12. Text beyond the 64-bit range fails
    // like any non-number and gives 0.
    const qint64 n = value.toString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

QString formatAmount(double amount, bool showCurrency) {
    QString out = Money::text(amount);
    if (showCurrency) out.append(QLatin1Char(' '));
    return out;
}

}  // namespace FinancialReportHelpers
