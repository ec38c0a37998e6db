/*
 * Adds each row's amounts to its listed parent, children before parents, so that totals climb the
 * whole tree in one pass. depths() works out the order from the parent links, and apply() sorts
 * row indexes by it.
 */
#include "core/services/cost_center_report/cost_center_roll_up.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace CostCenterRollUp {

QList<int> depths(const QList<CostCenterFigures>& rows) {
    const qsizetype n = rows.size();
    QHash<qint64, int> at;
    at.reserve(n);
    // If an id occurs twice, the later row takes the children of both.
    for (qsizetype i = 0; i < n; ++i) at.insert(rows.at(i).id, int(i));
    // The listed parent of each row, -1 for none.
    QList<int> parent(n, -1);
    for (qsizetype i = 0; i < n; ++i) {
        const auto& p = rows.at(i).parentId;
        if (!p) continue;
        const auto it = at.constFind(*p);
        // A row that names itself as parent counts as a root.
        if (it != at.constEnd() && it.value() != int(i)) parent[i] = it.value();
    }
    QList<int> depth(n, -1);
    QList<int> path;
    QList<char> onPath(n, 0);
    for (qsizetype i = 0; i < n; ++i) {
        if (depth.at(i) >= 0) continue;
        path.clear();
        int cur = int(i);
        // Walk up until a row of known depth, a root, or a row already on this walk.
        while (cur >= 0 && depth.at(cur) < 0 && !onPath.at(cur)) {
            onPath[cur] = 1;
            path.append(cur);
            cur = parent.at(cur);
        }
        // Depths are given from the top of the walk down: for C under B under A, the path C, B, A
        // gets 2, 1, 0. With A and B pointing at each other, a walk from A stops on returning to A
        // and gives B 0 and A 1.
        int base = (cur >= 0 && depth.at(cur) >= 0) ? depth.at(cur) + 1 : 0;
        for (qsizetype k = path.size() - 1; k >= 0; --k) {
            depth[path.at(k)] = base++;
            onPath[path.at(k)] = 0;
        }
    }
    return depth;
}

void apply(QList<CostCenterFigures>& rows) {
    const qsizetype n = rows.size();
    if (n == 0) return;
    const QList<int> depth = depths(rows);
    QHash<qint64, int> at;
    at.reserve(n);
    for (qsizetype i = 0; i < n; ++i) at.insert(rows.at(i).id, int(i));
    QList<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // C with 5 goes into B with 10 before B passes 15 on to A; parents first would leave C out of
    // A.
    std::stable_sort(order.begin(), order.end(), [&depth](int a, int b) { return depth.at(a) > depth.at(b); });
    for (int i : order) {
        const CostCenterFigures& r = rows.at(i);
        if (!r.parentId) continue;
        const auto it = at.constFind(*r.parentId);
        if (it == at.constEnd() || it.value() == i) continue;
        CostCenterFigures& p = rows[it.value()];
        p.revenue += r.revenue;
        p.expenses += r.expenses;
    }
}

}  // namespace CostCenterRollUp
