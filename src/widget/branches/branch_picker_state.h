#pragma once

#include "data/model/branches_model.h"

#include <QString>

class BranchesMixin;
class QStackedLayout;
class QWidget;

// What a branch picker (the list filter or the form's selector) shows for
// its controller: a spinner until the branches are loaded, nothing for
// anybody who works on one branch only, otherwise the choice.
enum class BranchPickerState { Busy, Hidden, Choosing };

BranchPickerState branchPickerState(const BranchesMixin* branches);

// Shows picker as state asks: its busy face (of faces) while loading, nothing
// when hidden. True when the choice is to be filled and shown.
bool showPickerState(QWidget* picker, QStackedLayout* faces, QWidget* busyFace, BranchPickerState state);

// A branch's name in the interface's language.
QString branchLabel(const BranchesModel& branch);
