#pragma once

#include "data/model/cost_center_model.h"

#include <QHash>
#include <QList>
#include <QString>

// The tree the cost-center screens draw, built from the loaded centers. A
// chain of parent links that loops is never reached from a root and every
// walk stops at an id it has already seen, so a loop shows nothing and ends.
namespace CostCenterTree {

// Local: the switch keeps inactive centers, the search (letter case ignored)
// keeps matches and brings in their ancestors from all loaded centers.
// `positions` (id -> place in `all`, first of each id) may be given by a
// caller that keeps it between keystrokes.
QList<CostCenterModel> buildLocal(const QList<CostCenterModel>& all, const QString& search, bool showInactive,
                                  const QHash<qint64, int>* positions = nullptr);
// id -> place in `all`, the first place of each id.
QHash<qint64, int> positionsOf(const QList<CostCenterModel>& all);
// Online: the search (letter case counting), then the switch; no ancestors.
QList<CostCenterModel> buildOnline(const QList<CostCenterModel>& all, const QString& search, bool showInactive);
// Roots of `nodes` (no parent_id) with their children attached, in list order.
QList<CostCenterModel> attach(const QList<const CostCenterModel*>& nodes);

}  // namespace CostCenterTree
