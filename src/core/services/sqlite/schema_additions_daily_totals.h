#pragma once

#include "core/services/sqlite/schema_additions.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace SchemaAdditions {

// The daily totals table and its triggers; a missing piece, or a trigger of
// another text than this program's, means the totals may have missed (or
// miscounted) writes, so they are counted again from the lines.
// One unit: a failure leaves the file as it was.
// Empty when done, else why not.
QString ensureDailyTotals(const QSqlDatabase& db);

// The triggers that keep the daily totals, as this program writes them.
QList<AddedTrigger> dailyTotalsTriggerList();

}  // namespace SchemaAdditions
