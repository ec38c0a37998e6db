#pragma once

#include "core/table/table_cell.h"

#include <QColor>
#include <QList>
#include <QVariant>

// One row of a kit table: the key its actions are called back with (a
// record's id) and one cell per column.
struct TableRow {
    QVariant key{};
    QList<TableCell> cells{};
    // A row the page wants noticed: tinted with this colour instead of the
    // alternating tint, with a bar of it on the left edge.
    QColor accent{};
    // A row in a state of its own (a closed invoice's lines): filled with
    // this colour as it is, instead of the alternating tint.
    QColor background{};
};
