/*
 * Shows the shared fixed assets register in online mode. If the registered controller has
 * branches, a branch filter is built first and handed to the register, and a choice in it goes
 * back to the controller.
 */
#include "screen/online_screen/online_fixed_assets/online_fixed_assets_view.h"

#include "controller/fixed_assets/fixed_assets_view_controller.h"
#include "core/services/service_registry.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/fixed_assets/fixed_assets_register_page.h"

#include <QPointer>
#include <QVBoxLayout>

OnlineFixedAssetsView::OnlineFixedAssetsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineFixedAssetsView"));
    auto* c = Services::find<FixedAssetsViewControllerImp>();
    // The filter's callbacks copy this guard: once the controller is gone they report no branch
    // and ignore choices.
    QPointer<FixedAssetsViewControllerImp> guard(c);
    QWidget* filter = nullptr;
    // Otherwise filter stays null and the register is built without a branch filter.
    if (c && c->hasBranches()) {
        filter = new BranchFilterWidget(
            &c->branches(), {.selectedBranchId = [guard] { return guard ? std::optional<QString>(guard->branchFilter) : std::nullopt; },
                             .onChanged = [guard](const QString& id) { if (guard) guard->filterByBranch(id); }});
        filter->setObjectName(QStringLiteral("assetBranchFilter"));
    }
    m_page = new FixedAssetsRegisterPage(c, {.online = true, .branchFilter = filter});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
