#pragma once

#include "controller/online_controller/fixed_assets/online_fixed_asset_form_controller.h"

// "/online-fixed-assets-add": the asset goes to the server; once it is
// saved, and while the automatic journal for assets is on, its purchase
// summary follows, and the form waits for it before it leaves.
class OnlineFixedAssetsAddControllerImp : public OnlineFixedAssetFormController {
    Q_OBJECT
public:
    explicit OnlineFixedAssetsAddControllerImp(QObject* parent = nullptr)
        : OnlineFixedAssetFormController(false, parent) {}

    void onInit() override;
    void generateAssetNumber();
    // Presets the accounts of the category.
    void addAsset() { save(); }

    // The add request, in the order the server reads it.
    Crud::FormFields addFields() const;

protected:
    void loadForBranch() override;
    void runSave() override;

private:
    // book: the purchase summary is posted (the asset was not booked before).
    void afterSaved(const QString& assetId, bool book);
};

using OnlineFixedAssetsAddController = OnlineFixedAssetsAddControllerImp;
