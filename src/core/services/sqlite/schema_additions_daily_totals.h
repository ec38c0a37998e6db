#pragma once

#include <QSqlDatabase>
#include <QString>

namespace SchemaAdditions {

// The daily totals table and its triggers; a missing piece means the
// totals may have missed writes, so they are counted again from the lines.
// One unit: a failure leaves the file as it was.
// Empty when done, else why not.
QString ensureDailyTotals(const QSqlDatabase& db);

}  // namespace SchemaAdditions
