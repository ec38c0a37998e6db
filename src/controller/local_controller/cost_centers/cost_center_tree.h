#pragma once

#include "data/model/cost_center_model.h"

#include <QList>
#include <QSet>
#include <QString>

// The tree the cost-center screens draw, built from the loaded centers. A
// chain of parent links that loops is never reached from a root and every
// walk stops at an id it has already seen, so a loop shows nothing and ends.
namespace CostCenterTree {

// Local: the switch keeps inactive centers, the search (letter case ignored)
// keeps matches and brings in their ancestors from all loaded centers.
QList<CostCenterModel> buildLocal(const QList<CostCenterModel>& all, const QString& search, bool showInactive);
// Online: the search (letter case counting), then the switch; no ancestors.
QList<CostCenterModel> buildOnline(const QList<CostCenterModel>& all, const QString& search, bool showInactive);
// Roots of `nodes` (no parent_id) with their children attached, in list order.
QList<CostCenterModel> attach(const QList<const CostCenterModel*>& nodes);
// The center and every center below it among `all`.
QSet<qint64> subtreeOf(const QList<CostCenterModel>& all, qint64 id);

}  // namespace CostCenterTree
