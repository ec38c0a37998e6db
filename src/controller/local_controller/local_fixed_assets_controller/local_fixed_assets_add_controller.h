#pragma once

#include "controller/local_controller/local_fixed_assets_controller/local_fixed_asset_form_controller.h"

// "/local-fixed-assets-add": a new asset and, while the automatic journal for
// assets is on, its purchase with the money in the same commit.
class LocalFixedAssetsAddControllerImp : public LocalFixedAssetFormController {
    Q_OBJECT
public:
    explicit LocalFixedAssetsAddControllerImp(QObject* parent = nullptr) : LocalFixedAssetFormController(false, parent) {}

    void onInit() override;
    void generateAssetNumber();
    // Presets the three accounts of the category.
    void addAsset() { save(); }

protected:
    void runSave() override;
};

using LocalFixedAssetsAddController = LocalFixedAssetsAddControllerImp;
