#pragma once

#include "controller/cost_centers/cost_center_form_controller.h"

#include <QVariantMap>

// The local add and edit forms over the cost_centers table: the parents are
// the active centers (the edit leaves out the center and everything below
// it), the save writes through LocalCostCentersData and, once written, opens
// the reloaded tree alone.
class LocalCostCenterFormController : public CostCenterFormController {
    Q_OBJECT
public:
    explicit LocalCostCenterFormController(bool edit, QObject* parent = nullptr) : CostCenterFormController(edit, false, parent) {}

    void onInit() override;
    void loadParentCostCenters() override;

protected:
    void runSave() override;
    // The row the save writes.
    virtual QVariantMap buildRow() const = 0;
    // Writes the row; throws the store's refusal or error.
    virtual void write(const QVariantMap& row) const = 0;
    virtual QString successText() const = 0;
};
