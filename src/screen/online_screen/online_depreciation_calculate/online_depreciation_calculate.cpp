/*
 * Sets up the shared depreciation page for online use, adding a branch picker tied to the
 * controller when one is found.
 */
#include "screen/online_screen/online_depreciation_calculate/online_depreciation_calculate.h"

#include "controller/depreciation/depreciation_calculate_controller.h"
#include "core/services/service_registry.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/depreciation/depreciation_page.h"

#include <QPointer>
#include <QVBoxLayout>

OnlineDepreciationCalculate::OnlineDepreciationCalculate(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineDepreciationCalculate"));
    auto* c = Services::find<DepreciationCalculateControllerImp>();
    // All three picker callbacks go through this guard. After the controller is destroyed they
    // report no selected branch, ignore changes and answer that the picker should be hidden.
    QPointer<DepreciationCalculateControllerImp> guard(c);
    DepreciationPage::Options options{.online = true};
    if (c) {
        auto* picker = new BranchSelectorWidget(
            &c->branches(),
            {.selectedBranchId = [guard] { return guard ? guard->branches().selectedBranchId() : std::nullopt; },
             .onChanged = [guard](const std::optional<QString>& id) { if (guard) guard->onBranchChanged(id); }});
        picker->setObjectName(QStringLiteral("depreciationBranch"));
        options.branchPicker = picker;
        // A callback and not a stored value, so the right to view all branches is read at each
        // call.
        options.showBranchPicker = [guard] { return guard && guard->branches().canViewAllBranches(); };
    }
    // The options must be complete by now, since the page receives them here.
    m_page = new DepreciationPage(c, options);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
