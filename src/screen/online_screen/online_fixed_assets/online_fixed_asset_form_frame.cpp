#include "screen/online_screen/online_fixed_assets/online_fixed_asset_form_frame.h"

#include "controller/online_controller/fixed_assets/online_fixed_asset_form_controller.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "widget/branches/branch_selector_widget.h"

#include <QPointer>

FixedAssetFormPage* onlineFixedAssetFormPage(OnlineFixedAssetFormController* c) {
    QPointer<OnlineFixedAssetFormController> guard(c);
    QWidget* picker = nullptr;
    CostCenterService::Loader loader;
    if (c) {
        picker = new BranchSelectorWidget(
            &c->branches(), {.selectedBranchId = [guard] { return guard ? guard->selectedBranchId() : std::nullopt; },
                             .onChanged = [guard](const std::optional<QString>& id) { if (guard) guard->onBranchChanged(id); },
                             .label = txt("95")});
        picker->setObjectName(QStringLiteral("assetBranchPicker"));
        // The centers of the form's branch: asked for once the branch is known.
        loader = [guard](QObject* receiver, CostCenterService::Done done) {
            if (!guard) return done({});
            QPointer<QObject> alive(receiver);
            guard->branches().ensureBranchesInitialized([guard, alive, done] {
                if (!guard || !alive) return;
                CostCenterService::getOnlineActiveCostCenters(AppLink::costCentersView(), guard->selectedBranchId(),
                                                              alive, done);
            });
        };
    }
    return new FixedAssetFormPage(c, {.online = true, .costCenterLoader = loader, .branchPicker = picker});
}
