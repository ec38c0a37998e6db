#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The edit of one local row by its id: the map's keys only choose among the
// columns the caller allows (names fixed in the code, never from input), and
// any sets the caller puts first (with their bound values) come before them.
// The id written back onto itself lets a map of the id alone still tell
// whether the row exists. The number of rows changed; a refusal throws
// SqlRunner::Error.
namespace LocalRowUpdate {

int byId(const QString& table, const QStringList& allowed, const QVariantMap& row, QStringList sets = {},
         QVariantList values = {});

}  // namespace LocalRowUpdate
