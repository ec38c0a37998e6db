/*
 * Filters the loaded centers into a flat list of pointers, then nests that list into a tree of
 * copies. Both builders end in attach, which groups nodes by parent id and lets Builder copy them
 * depth first from the roots. The pointers refer into the caller's list, so that list must stay
 * unchanged until the builder returns; the result owns its own nodes.
 */
#include "controller/cost_centers/cost_center_tree.h"

#include <QHash>
#include <QSet>

namespace CostCenterTree {

namespace {

bool matches(const CostCenterModel& c, const QString& search, Qt::CaseSensitivity cs) {
    return c.code.contains(search, cs) || c.name_ar.contains(search, cs) || c.name_en.value_or(QString()).contains(search, cs);
}

struct Builder {
    QHash<qint64, QList<const CostCenterModel*>> children;
    QSet<qint64> placed;

    CostCenterModel node(const CostCenterModel& c) {
        CostCenterModel out = c;
        QList<CostCenterModel> kids;
        if (c.id) {
            // Marked before the children are visited, so a descendant carrying the same id is
            // skipped instead of recursing without end.
            placed.insert(*c.id);
            const QList<const CostCenterModel*> list = children.value(*c.id);
            kids.reserve(list.size());
            for (const CostCenterModel* k : list) {
                // A center reached twice (a duplicate id) is drawn once.
                if (k->id && placed.contains(*k->id)) continue;
                kids.append(node(*k));
            }
        }
        out.children = std::move(kids);
        return out;
    }
};

}  // namespace

// A node whose parent id matches no listed node is never reached from a root and stays out of the
// result, so callers must include the parents they want drawn.
QList<CostCenterModel> attach(const QList<const CostCenterModel*>& nodes) {
    Builder b;
    QList<const CostCenterModel*> roots;
    for (const CostCenterModel* c : nodes) {
        if (c->parent_id)
            b.children[*c->parent_id].append(c);
        else
            roots.append(c);
    }
    QList<CostCenterModel> out;
    out.reserve(roots.size());
    for (const CostCenterModel* r : roots) {
        if (r->id && b.placed.contains(*r->id)) continue;
        out.append(b.node(*r));
    }
    return out;
}

QHash<qint64, int> positionsOf(const QList<CostCenterModel>& all) {
    QHash<qint64, int> out;
    out.reserve(all.size());
    for (int i = 0; i < all.size(); ++i)
        if (all[i].id && !out.contains(*all[i].id)) out.insert(*all[i].id, i);
    return out;
}

QList<CostCenterModel> buildLocal(const QList<CostCenterModel>& all, const QString& search, bool showInactive,
                                  const QHash<qint64, int>* positions) {
    QList<const CostCenterModel*> working;
    working.reserve(all.size());
    for (const CostCenterModel& c : all) {
        // With the switch on only is_active 0 passes; a missing value reads as -1 and is dropped
        // like an active center. With it off, both kinds stay.
        if (showInactive && c.is_active.value_or(-1) != 0) continue;
        if (!search.isEmpty() && !matches(c, search, Qt::CaseInsensitive)) continue;
        working.append(&c);
    }
    if (search.isEmpty()) return attach(working);

    QHash<qint64, int> own;
    if (!positions) {
        own = positionsOf(all);
        positions = &own;
    }
    // Say 1 is a root, 2 is under 1, 3 is under 2, and only 3 matches: the walk collects 2 and 1,
    // the table becomes 3, 1, 2, and attach nests it as 1 > 2 > 3. Positions index `all`
    // unchecked, so they must come from this same list.
    QSet<qint64> ancestors;
    for (const CostCenterModel* m : working) {
        std::optional<qint64> next = m->parent_id;
        // An id already collected ends the walk: its chain is in the set, and
        // a loop of parent links would otherwise never end.
        while (next && !ancestors.contains(*next)) {
            ancestors.insert(*next);
            const auto at = positions->constFind(*next);
            if (at == positions->constEnd()) break;
            next = all[*at].parent_id;
        }
    }
    QSet<qint64> inTable;
    QList<const CostCenterModel*> table = working;
    for (const CostCenterModel* m : working)
        if (m->id) inTable.insert(*m->id);
    // Ancestors come from `all`, so an active parent of an inactive match returns even with the
    // switch on.
    for (const CostCenterModel& c : all)
        if (c.id && ancestors.contains(*c.id) && !inTable.contains(*c.id)) {
            inTable.insert(*c.id);
            table.append(&c);
        }
    return attach(table);
}

QList<CostCenterModel> buildOnline(const QList<CostCenterModel>& all, const QString& search, bool showInactive) {
    QList<const CostCenterModel*> working;
    working.reserve(all.size());
    for (const CostCenterModel& c : all) {
        if (!search.isEmpty() && !matches(c, search, Qt::CaseSensitive)) continue;
        if (showInactive && c.is_active.value_or(-1) != 0) continue;
        working.append(&c);
    }
    return attach(working);
}

}  // namespace CostCenterTree
