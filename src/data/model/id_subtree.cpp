/*
 * Breadth-first walk over a work queue: children {1: [2, 3], 3: [1]} from 1 gives {1, 2, 3}, and
 * an id without children gives itself alone.
 */
#include "data/model/id_subtree.h"

namespace IdSubtree {

QSet<qint64> reach(const QHash<qint64, QList<qint64>>& children, qint64 id) {
    QSet<qint64> seen{id};
    QList<qint64> queue{id};
    while (!queue.isEmpty()) {
        const qint64 next = queue.takeFirst();
        for (qint64 child : children.value(next))
            if (!seen.contains(child)) {
                seen.insert(child);
                queue.append(child);
            }
    }
    return seen;
}

}  // namespace IdSubtree
