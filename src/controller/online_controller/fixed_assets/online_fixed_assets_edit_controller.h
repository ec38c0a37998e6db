#pragma once

#include "controller/online_controller/fixed_assets/online_fixed_asset_form_controller.h"

// "/online-fixed-assets-edit": the route argument's asset, changed on the
// server; a changed cost sends the reversal of its purchase and then the
// purchase at the new cost, whatever the automatic-journal switch says.
class OnlineFixedAssetsEditControllerImp : public OnlineFixedAssetFormController {
    Q_OBJECT
public:
    explicit OnlineFixedAssetsEditControllerImp(QObject* parent = nullptr)
        : OnlineFixedAssetFormController(true, parent) {}

    void onInit() override;
    void onRevisit() override { onInit(); }
    // Sets the asset and the fields (onInit reads the route argument "asset").
    void startWith(const FixedAssetModel& a);
    void editAsset() { save(); }

    // The edit request, in the order the server reads it.
    Crud::FormFields editFields() const;

protected:
    void runSave() override;

private:
    void afterSaved(double oldCost, double newCost);
};

using OnlineFixedAssetsEditController = OnlineFixedAssetsEditControllerImp;
