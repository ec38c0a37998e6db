#pragma once

#include "controller/branches/online_branch_form_controller.h"
#include "data/model/branches_model.h"

// The edit-branch form over the branch passed as the route argument
// "branchesModel". Editing never touches the device's default branch.
class OnlineBranchesEditControllerImp : public OnlineBranchFormController {
    Q_OBJECT
public:
    explicit OnlineBranchesEditControllerImp(QObject* parent = nullptr) : OnlineBranchFormController(parent) {}

    void onInit() override;
    void start(const BranchesModel& branch);
    const BranchesModel& branchesModel() const { return m_branch; }

    // Unchanged texts send nothing: back to the list with a warning.
    void editBranches();

private:
    BranchesModel m_branch;
};

using OnlineBranchesEditController = OnlineBranchesEditControllerImp;
