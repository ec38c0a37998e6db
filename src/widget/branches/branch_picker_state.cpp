#include "widget/branches/branch_picker_state.h"

#include "core/localization/my_translation.h"
#include "core/shared/branches_mixin.h"

BranchPickerState branchPickerState(const BranchesMixin* branches) {
    if (!branches || !branches->isBranchesLoaded()) return BranchPickerState::Busy;
    if (!branches->canViewAllBranches()) return BranchPickerState::Hidden;
    return BranchPickerState::Choosing;
}

QString branchLabel(const BranchesModel& branch) {
    return translateDatabase(branch.nameAr.value_or(QString()), branch.nameEn.value_or(QString()));
}
