/*
 * Sends a new category under the current branch, then goes back to the reloaded list. The branch
 * guard comes first, so nothing is sent or marked loading without a branch. When the answer comes,
 * acceptReply settles the status. A refusal leaves the form open with its input, a success shows
 * its message for kLeaveDelayMs before the route changes.
 */
#include "controller/online_controller/online_categories_controller/online_categories_add_controller.h"

#include "controller/online_controller/online_categories_controller/online_categories_view_controller.h"
#include "data/services/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "controller/branches/no_branch_warning.h"

#include <QPointer>
#include <QTimer>

void OnlineCategoriesAddControllerImp::checkBranchAvailability() {
    NoBranchWarning::showIfMissing(QStringLiteral("categoriesNoBranch"));
}

void OnlineCategoriesAddControllerImp::addCategories() {
    if (!OnlineCategoriesViewControllerImp::branchGuard()) return;
    setStatus(StatusRequest::loading);
    const QVariantMap fields{{QStringLiteral("namear"), nameAr.text()},
                             {QStringLiteral("nameen"), nameEn.text()},
                             {QStringLiteral("branch_id"), OnlineCategoriesViewControllerImp::currentBranchId()}};
    m_data.addData(fields, this, [this](const CrudResult& r) {
        if (!acceptReply(r)) return;
        CustomDefaultDialogs::success(txt("24"), txt("25"));
        Navigator* nav = Navigator::get();
        if (!nav) return;
        QPointer<Navigator> guard(nav);
        // The timer hangs on the navigator and calls a static method, so the return to the list
        // does not need this form to be alive.
        QTimer::singleShot(kLeaveDelayMs, nav, [guard] {
            if (guard) showReloadedList();
        });
    });
}
