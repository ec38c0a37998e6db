/*
 * Holds the rule for what a branch picker shows and puts the busy and hidden cases on screen for
 * the pickers that call it.
 */
#include "widget/branches/branch_picker_state.h"

#include "core/localization/my_translation.h"
#include "controller/branches/branches_mixin.h"

#include <QStackedLayout>
#include <QWidget>

BranchPickerState branchPickerState(const BranchesMixin* branches) {
    // Loading is tested before the permission, so the spinner shows to everybody until the
    // branches are there.
    if (!branches || !branches->isBranchesLoaded()) return BranchPickerState::Busy;
    if (!branches->canViewAllBranches()) return BranchPickerState::Hidden;
    return BranchPickerState::Choosing;
}

bool showPickerState(QWidget* picker, QStackedLayout* faces, QWidget* busyFace, BranchPickerState state) {
    if (state == BranchPickerState::Busy) {
        faces->setCurrentWidget(busyFace);
        picker->show();
        return false;
    }
    if (state == BranchPickerState::Hidden) {
        picker->hide();  // takes no space
        return false;
    }
    // The caller still has to fill its choice, raise that face and show the picker.
    return true;
}

QString branchLabel(const BranchesModel& branch) {
    return translateDatabase(branch.nameAr.value_or(QString()), branch.nameEn.value_or(QString()));
}
