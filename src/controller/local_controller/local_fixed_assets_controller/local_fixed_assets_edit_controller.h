#pragma once

#include "controller/local_controller/local_fixed_assets_controller/local_fixed_asset_form_controller.h"

// "/local-fixed-assets-edit": changes the route argument's asset; a changed
// cost reverses the purchase in force with its payment and posts the new one
// in the same commit. The payment choices and the cost center start from the
// purchase in force.
class LocalFixedAssetsEditControllerImp : public LocalFixedAssetFormController {
    Q_OBJECT
public:
    explicit LocalFixedAssetsEditControllerImp(QObject* parent = nullptr) : LocalFixedAssetFormController(true, parent) {}

    void onInit() override;
    // Opened again for another asset while kept: the form takes that asset.
    void onRevisit() override { onInit(); }
    // Sets the asset and the fields (onInit reads the route argument "asset").
    void startWith(const FixedAssetModel& a);
    void editAsset() { save(); }

protected:
    void runSave() override;

private:
    std::optional<AssetPurchaseInForce> m_inForce;
};

using LocalFixedAssetsEditController = LocalFixedAssetsEditControllerImp;
