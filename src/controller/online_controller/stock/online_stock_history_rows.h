#pragma once

#include "core/class/crud.h"
#include "core/class/status_request.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

// What the two online stock logs read alike: the rows of a history reply,
// the period filter and the search over named fields. Dates and numbers are
// read as the local log reads them.
namespace OnlineStockHistoryRows {

// How a history reply ends a load: a failed request keeps its own state, a
// reply of "success" is a success whose "data" rows (as maps, in the
// server's order, those that are not objects left out) go to rows, any
// other reply is empty. rows is left alone unless it succeeded.
StatusRequest takeReply(const CrudResult& r, QList<QVariantMap>* rows);

// "all" (or any value it does not know) keeps every row; "today" the same
// calendar day as now, "week" strictly after now less 7 days, "month" the
// same calendar month.
bool inPeriod(const QVariantMap& row, const QString& period, const QDateTime& now);

// Whether one of the fields, as lower-cased text, holds needle (already
// lower-cased); a missing or null field matches nothing.
bool anyFieldContains(const QVariantMap& row, std::initializer_list<const char*> keys, const QString& needle);

}  // namespace OnlineStockHistoryRows
