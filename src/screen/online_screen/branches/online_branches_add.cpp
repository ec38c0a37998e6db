/*
 * Mounts the shared branch form on this page with the add controller from the service registry;
 * the false flag makes submitting call addBranches().
 */
#include "screen/online_screen/branches/online_branches_add.h"

#include "controller/branches/online_branches_add_controller.h"
#include "core/services/service_registry.h"
#include "screen/online_screen/branches/online_branch_form_page.h"

OnlineBranchesAdd::OnlineBranchesAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineBranchesAdd"));
    m_form = buildOnlineBranchForm(this, Services::find<OnlineBranchesAddControllerImp>(), false);
}
