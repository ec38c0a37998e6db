#pragma once

#include <QList>
#include <QtGlobal>

#include <optional>

// The roll-up of the performance comparison on plain figures: each center's
// amounts are added to its parent's, deepest first, where the depth is the
// number of listed ancestors reached through parent links (a walk stops at a
// center it has already passed, so looping links end). The stored level plays
// no part: an edit may leave it stale and a server may leave it out.
struct CostCenterFigures {
    qint64 id = 0;
    std::optional<qint64> parentId;
    double revenue = 0;
    double expenses = 0;
};

namespace CostCenterRollUp {
// Rolls up in place; rows keep their order.
void apply(QList<CostCenterFigures>& rows);
// Depth of each row in the listed tree (0 for a row whose parent is not listed).
QList<int> depths(const QList<CostCenterFigures>& rows);
}  // namespace CostCenterRollUp
