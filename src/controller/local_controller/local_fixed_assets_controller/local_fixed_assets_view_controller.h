#pragma once

#include "controller/fixed_assets/fixed_assets_view_controller.h"

// "/local-fixed-assets-view": every asset from the database, filtered in
// memory; disposal marks the asset and, switch on, posts its entry with the
// money in one commit.
class LocalFixedAssetsViewControllerImp : public FixedAssetsViewController {
    Q_OBJECT
public:
    using FixedAssetsViewController::FixedAssetsViewController;

    void onInit() override;
    // Opened again from the menu while kept: the list reloads.
    void onRevisit() override { getData(); }
    void getData() override;
    void _loadTreasuriesAndBanks();
    void goToAddAsset() override;
    void goToEditAsset(const FixedAssetModel& asset) override;
    void calculateDepreciation() override;
    void printReport() override;
    void confirmDisposal(const FixedAssetModel& asset, const DisposalChoice& choice) override;
};

using LocalFixedAssetsViewController = LocalFixedAssetsViewControllerImp;
