/*
 * Turns a report's branch filter into the id to send and the name to print.
 */
#include "controller/branches/report_branch.h"

#include "core/localization/my_translation.h"

namespace OnlineReportBranch {

QString sent(const BranchesMixin& branches, const QString& selectedBranch) {
    if (branches.canViewAllBranches()) return selectedBranch == BranchesMixin::kAll ? QString() : selectedBranch;
    // The passed selection is ignored here, so a user without the right to all branches gets their
    // own whatever the filter says.
    return branches.selectedBranchId().value_or(QString());
}

std::optional<QString> printedName(const BranchesMixin& branches, const QString& selectedBranch) {
    if (selectedBranch == BranchesMixin::kAll) return std::nullopt;
    for (const BranchesModel& b : branches.branches())
        if (b.id.value_or(QString()) == selectedBranch)
            return translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
    return QString();
}

}  // namespace OnlineReportBranch
