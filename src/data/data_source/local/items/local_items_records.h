#pragma once

#include "data/model/items_model.h"

#include <QList>
#include <QSqlDatabase>

// Every item of the database as records, read straight from three queries
// (items with their category, all units, all add-ons) without building the
// intermediate maps: a shop's whole catalogue loads in about the time SQLite
// takes to hand the rows over. The records equal what ItemsModel::fromJson
// makes of LocalItemsData::getData's maps, an unreadable unit or add-on
// included (that item's list is then empty). Throws SqlRunner::Error.
//
// The items come first; each unit and add-on row goes straight into its item
// by position. Repeated texts go through a bounded pool, identical child rows
// are kept once and items with identical unit (add-on) lists share one list
// (QList copies on write): a long list costs most in fresh memory, so it
// holds less.
namespace LocalItemsRecords {

QList<ItemsModel> readAll(const QSqlDatabase& db);

}  // namespace LocalItemsRecords
