/*
 * Mounts the shared branch form on this page with the edit controller from the service registry;
 * the true flag makes submitting call editBranches() after a confirmation.
 */
#include "screen/online_screen/branches/online_branches_edit.h"

#include "controller/branches/online_branches_edit_controller.h"
#include "core/services/service_registry.h"
#include "screen/online_screen/branches/online_branch_form_page.h"

OnlineBranchesEdit::OnlineBranchesEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineBranchesEdit"));
    m_form = buildOnlineBranchForm(this, Services::find<OnlineBranchesEditControllerImp>(), true);
}
