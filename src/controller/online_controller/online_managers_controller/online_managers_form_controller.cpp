/*
 * Adds the branch rule to the shared user form through passesOwnRules, which reads the
 * can_view_all_branches flag and the stored branch and warns when the rule is not met.
 */
#include "controller/online_controller/online_managers_controller/online_managers_form_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"

bool onlineManagersBranchChosen(bool viewsAllBranches, const std::optional<QString>& branchId) {
    // An empty id counts as no choice, the same as nullopt.
    if (viewsAllBranches || (branchId && !branchId->isEmpty())) return true;
    CustomDefaultDialogs::warning(txt("105"), txt("1355"), QStringLiteral("1355"));
    return false;
}

OnlineManagersFormController::OnlineManagersFormController(bool editing, QObject* parent)
    : ManagersFormController(ManagersModel::flagKeys(), editing, parent) {}

void OnlineManagersFormController::setBranchId(const std::optional<QString>& id) {
    m_branchId = id;
    Q_EMIT changed();
}

bool OnlineManagersFormController::passesOwnRules() {
    return onlineManagersBranchChosen(flag(QStringLiteral("can_view_all_branches")), m_branchId);
}
