#pragma once

#include <QJsonArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The cash box (or bank account) a list of them starts at: the first one the
// list marks as the default ("is_default" 1 or true, as a number, a boolean
// or text: the local rows give a number, the company server text), else the
// first listed. Every form and check that starts at a list's box asks here.
namespace DefaultCashHolder {

// Whether an "is_default" value marks its row.
bool marks(const QVariant& flag);
// The position of the row to start at (rows as maps or JSON objects); -1
// for a list without rows.
qsizetype indexIn(const QVariantList& rows);
qsizetype indexIn(const QJsonArray& rows);
// That row's "id" as text; empty for a list without rows.
QString idIn(const QVariantList& rows);

}  // namespace DefaultCashHolder
