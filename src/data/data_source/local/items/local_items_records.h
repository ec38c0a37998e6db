#pragma once

#include "data/model/items_model.h"

#include <QList>
#include <QSqlDatabase>

class QSqlQuery;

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

// The columns and joins of an item's row as readAll reads it ("items" and
// "categories"), for a list that reads its rows by pages.
QString rowColumns();
QString rowFrom();
// One such row as its record, with empty unit and add-on lists.
ItemsModel readRow(const QSqlQuery& q);
// The key such rows are paged by (items.id).
qint64 keyOf(const ItemsModel& item);
// The item's units and add-ons in stored order into `item`, each list as
// readAll makes it (an unreadable row empties its list).
void readChildren(const QSqlDatabase& db, ItemsModel& item);

}  // namespace LocalItemsRecords
