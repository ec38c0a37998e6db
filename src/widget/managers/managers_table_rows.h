#pragma once

#include "core/table/table_row.h"
#include "data/model/managers_model.h"

#include <QStringList>

#include <functional>

// The rows of the user lists of both systems, as data for the kit's table:
// one row per user, its edit and delete actions calling back with the
// user's id. Passwords are never shown.
namespace ManagersTableRows {

struct Actions {
    std::function<void(const QString& id)> edit;
    std::function<void(const QString& id)> remove;
};

// "45", "36", "27", "28", ["95",] "1356", "868", "32", "34".
QStringList columns(bool online);
TableRow row(const ManagersModel& m, bool online, const Actions& actions);

TableCell typeCell(const ManagersModel& m);
// "All Branches" in bold navy, "Not Specified", or the branch's name.
TableCell branchCell(const ManagersModel& m);
// The first three permission chips and "+N" for the rest, or "No Permissions".
TableCell permissionsCell(const ManagersModel& m);
TableCell statusCell(const ManagersModel& m);

}  // namespace ManagersTableRows
