#pragma once

#include "data/model/items_model.h"

#include <QList>
#include <QSqlDatabase>

#include <optional>

// The items as the point of sale browses them (each with its category, no
// units and no add-ons), read straight from one query into records: the
// whole catalogue of a shop is read again each time the cashier chooses
// "All", so no map is built per row. The records equal what
// ItemsModel::fromJson makes of the rows of LocalSalesInvoiceData's item
// reads (same columns, same order, empty unit and add-on lists). Throws
// SqlRunner::Error when the query fails and JsonRead::RecordReadError for a
// name that is not text.
namespace LocalItemsViewRecords {

// Every item, or only those of one category, in the database's order.
QList<ItemsModel> read(const QSqlDatabase& db, std::optional<qint64> categoryId = std::nullopt);
// The same into `out`, emptied first but keeping its capacity: a caller that
// reads the catalogue again and again hands the list of the read before last
// back in, so that no new block of records is taken from the system each time.
void readInto(const QSqlDatabase& db, std::optional<qint64> categoryId, QList<ItemsModel>& out);

}  // namespace LocalItemsViewRecords
