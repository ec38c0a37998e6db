#pragma once

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/class/status_request.h"

#include <QList>
#include <QVariantMap>

// What the two online stock logs read alike: the end of a history reply.
namespace OnlineStockHistoryRows {

// How a history reply ends a load: a failed request keeps its own state, a
// reply of "success" is a success whose "data" rows (as maps, in the
// server's order, those that are not objects left out) go to rows, any
// other reply is empty. rows is left alone unless it succeeded.
StatusRequest takeReply(const CrudResult& r, QList<QVariantMap>* rows);
inline constexpr CrudOutcome::ListReading kReplyReading = CrudOutcome::ListReading::emptyUnlessSuccess;

}  // namespace OnlineStockHistoryRows
