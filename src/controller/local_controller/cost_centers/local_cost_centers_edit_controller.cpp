/*
 * Turns the edit form's fields into a cost_centers row and updates it through
 * LocalCostCentersData. The base class's runSave drives buildRow, write and successText in that
 * order.
 */
#include "controller/local_controller/cost_centers/local_cost_centers_edit_controller.h"

#include "core/localization/my_translation.h"
#include "data/data_source/local/cost_centers/local_cost_centers_data.h"

namespace {
// For the optional columns: an empty field becomes an invalid QVariant, so clearing a manager name
// clears the stored value.
QVariant textOrNull(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }
// Turns a null QString into an empty, non-null one, so the column gets a text.
QString editFieldText(const QString& t) { return t.isEmpty() ? QStringLiteral("") : t; }
}  // namespace

QVariantMap LocalCostCentersEditControllerImp::buildRow() const {
    const std::optional<qint64> parent = selectedParentId();
    QVariantMap row{
        {QStringLiteral("code"), editFieldText(code.text())},
        {QStringLiteral("name_ar"), editFieldText(nameAr.text())},
        {QStringLiteral("name_en"), editFieldText(englishName())},
        {QStringLiteral("parent_id"), parent ? QVariant(*parent) : QVariant()},
        {QStringLiteral("level"), level()},
        {QStringLiteral("manager_name"), textOrNull(managerName.text())},
        {QStringLiteral("is_active"), isActive() ? 1 : 0},
        {QStringLiteral("description"), textOrNull(description.text())},
    };
    // The id is added only when the center has one; otherwise the row reaches editData with no id
    // key.
    if (costCenter() && costCenter()->id) row.insert(QStringLiteral("id"), *costCenter()->id);
    return row;
}

void LocalCostCentersEditControllerImp::write(const QVariantMap& row) const { LocalCostCentersData().editData(row); }

QString LocalCostCentersEditControllerImp::successText() const {
    return translateDatabase("تم تعديل المركز التكاليفي بنجاح", "Cost center updated successfully");
}
