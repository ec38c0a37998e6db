/*
 * Supplies what sets the add apart within the shared save: its first field, the fixed active flag,
 * the addData request and the result texts.
 */
#include "controller/online_controller/cost_centers/online_cost_centers_add_controller.h"

#include "core/localization/my_translation.h"
#include "data/data_source/remote/cost_centers/online_cost_centers_data.h"

Crud::FormFields OnlineCostCentersAddControllerImp::buildFields() const {
    // No choice and kAll both post an empty "branch_id"; a single branch such as "3" is posted as
    // it is.
    const std::optional<QString>& branch = branches().selectedBranchId();
    // A new center starts active.
    return centerFields(QStringLiteral("branch_id"), branch && *branch != BranchesMixin::kAll ? *branch : QString(), true);
}

void OnlineCostCentersAddControllerImp::post(const Crud::FormFields& fields, Crud::Callback done) {
    OnlineCostCentersData().addData(fields, this, std::move(done));
}

QString OnlineCostCentersAddControllerImp::successText() const {
    return translateDatabase("تم إضافة المركز التكاليفي بنجاح", "Cost center added successfully");
}
QString OnlineCostCentersAddControllerImp::failedText() const {
    return translateDatabase("فشل إضافة المركز", "Failed to add cost center");
}
