/*
 * Supplies what sets the edit apart within the shared save: the center's id as first field, the
 * form's own active state, the editData request and the result texts.
 */
#include "controller/online_controller/cost_centers/online_cost_centers_edit_controller.h"

#include "core/localization/my_translation.h"
#include "data/data_source/remote/cost_centers/online_cost_centers_data.h"

Crud::FormFields OnlineCostCentersEditControllerImp::buildFields() const {
    // Without a center, or with one that has no id, the "id" field is still posted, but empty.
    const std::optional<qint64> id = costCenter() ? costCenter()->id : std::nullopt;
    return centerFields(QStringLiteral("id"), id ? QString::number(*id) : QString(), isActive());
}

void OnlineCostCentersEditControllerImp::post(const Crud::FormFields& fields, Crud::Callback done) {
    OnlineCostCentersData().editData(fields, this, std::move(done));
}

QString OnlineCostCentersEditControllerImp::successText() const {
    return translateDatabase("تم تعديل المركز التكاليفي بنجاح", "Cost center updated successfully");
}
QString OnlineCostCentersEditControllerImp::failedText() const {
    return translateDatabase("فشل تعديل المركز", "Failed to update cost center");
}
