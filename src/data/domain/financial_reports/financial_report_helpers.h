#pragma once

// The number readers and the amount text of the accounting statements,
// their documents and the other reports.

#include <QString>
#include <QVariant>

namespace FinancialReportHelpers {

// Missing reads 0; a number as it is; anything else as its text read as a
// decimal number, 0 when it is not one.
double safeDouble(const QVariant& value);
// Missing reads 0; an integer as it is; anything else as its text read as a
// whole number, 0 when it is not one ("7.5" reads 0). A whole real reads as
// its integer: JSON gives every number to Qt as a real.
qint64 safeInt(const QVariant& value);
// Two decimals without grouping, "-" before a negative amount and, with
// showCurrency, one blank after it. An amount that rounds to 0.00 keeps its
// sign (-0.004 gives "-0.00 ").
QString formatAmount(double amount, bool showCurrency = true);

}  // namespace FinancialReportHelpers
