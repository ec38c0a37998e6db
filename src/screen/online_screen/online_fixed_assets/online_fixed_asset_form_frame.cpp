/*
 * Assembles the shared asset form for online use. When the controller has branches, it adds a
 * branch picker and a loader that fetches the cost centers of the selected branch. The loader
 * notes the branch it last asked for in shownFor, and the change handler compares the selection
 * with that note to decide whether to reload.
 */
#include "screen/online_screen/online_fixed_assets/online_fixed_asset_form_frame.h"

#include "controller/fixed_assets/fixed_asset_form_controller.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/cost_center/cost_center_field.h"

#include <QPointer>

#include <memory>

FixedAssetFormPage* onlineFixedAssetFormPage(FixedAssetFormController* c) {
    QPointer<FixedAssetFormController> guard(c);
    QWidget* picker = nullptr;
    CostCenterService::Loader loader;
    // The branch whose centers the picker asked for last.
    auto shownFor = std::make_shared<std::optional<QString>>();
    // Without branches the picker stays null and the loader empty, and the form is built with
    // those.
    if (c && c->hasBranches()) {
        picker = new BranchSelectorWidget(
            &c->branches(), {.selectedBranchId = [guard] { return guard ? guard->selectedBranchId() : std::nullopt; },
                             .onChanged = [guard](const std::optional<QString>& id) { if (guard) guard->onBranchChanged(id); },
                             .label = txt("95")});
        picker->setObjectName(QStringLiteral("assetBranchPicker"));
        // The centers of the form's branch: asked for once the branch is known.
        loader = [guard, shownFor](QObject* receiver, CostCenterService::Done done) {
            // Answers with an empty result when the controller is gone, so the caller still gets
            // its reply.
            if (!guard) return done({});
            QPointer<QObject> alive(receiver);
            guard->branches().ensureBranchesInitialized([guard, alive, done, shownFor] {
                // Branch loading may finish later, when the controller or the receiver no longer
                // exists.
                if (!guard || !alive) return;
                *shownFor = guard->selectedBranchId();
                CostCenterService::getOnlineActiveCostCenters(AppLink::costCentersView(), guard->selectedBranchId(),
                                                              alive, done);
            });
        };
    }
    auto* page = new FixedAssetFormPage(c, {.online = true, .costCenterLoader = loader, .branchPicker = picker});
    // The field is looked up by object name, so that name has to match the one the shared form
    // gives it.
    if (auto* field = page->findChild<CostCenterField*>(QStringLiteral("assetCostCenterField")); field && c && c->hasBranches()) {
        // A branch picked later brings its own centers.
        QObject::connect(c, &Controller::changed, field, [guard, field, loader, shownFor] {
            // Waits for the branch list and lets a running load finish before starting another.
            if (!guard || !guard->branches().isBranchesLoaded() || field->dropdown()->isLoading()) return;
            // The controller also reports changes that leave the branch alone. With "A" noted and
            // "A" selected nothing happens; with "B" selected the centers are reloaded.
            if (guard->selectedBranchId() == *shownFor) return;
            field->dropdown()->reload(loader);
        });
    }
    return page;
}
