#pragma once

#include <QHash>
#include <QList>
#include <QSet>

// The ids a tree's parent -> children links reach from one id, the id
// itself included. Every id is taken once, so a loop of parent links ends.
namespace IdSubtree {

QSet<qint64> reach(const QHash<qint64, QList<qint64>>& children, qint64 id);

}  // namespace IdSubtree
