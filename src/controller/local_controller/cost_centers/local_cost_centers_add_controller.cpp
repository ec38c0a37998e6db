/*
 * Turns the add form's fields into a cost_centers row and inserts it through LocalCostCentersData.
 * The base class's runSave calls buildRow, passes the result to write and shows successText once
 * write returns without throwing.
 */
#include "controller/local_controller/cost_centers/local_cost_centers_add_controller.h"

#include "core/functions/app_clock.h"

#include "core/localization/my_translation.h"
#include "data/data_source/local/cost_centers/local_cost_centers_data.h"

#include <QDateTime>

namespace {
// A field left empty is a null text, which would bind as NULL.
QString addFieldText(const QString& t) { return t.isEmpty() ? QStringLiteral("") : t; }
}  // namespace

// An unselected parent becomes an invalid QVariant, unlike the text fields, which stay non-null.
// The clock gives three fraction digits and the appended zeros make six: 09:07:03.045 is stored as
// 09:07:03.045000.
QVariantMap LocalCostCentersAddControllerImp::buildRow() const {
    const std::optional<qint64> parent = selectedParentId();
    return {
        {QStringLiteral("code"), addFieldText(code.text())},
        {QStringLiteral("name_ar"), addFieldText(nameAr.text())},
        {QStringLiteral("name_en"), addFieldText(englishName())},
        {QStringLiteral("parent_id"), parent ? QVariant(*parent) : QVariant()},
        {QStringLiteral("level"), level()},
        {QStringLiteral("manager_name"), addFieldText(managerName.text())},
        {QStringLiteral("is_active"), 1},
        {QStringLiteral("description"), addFieldText(description.text())},
        {QStringLiteral("created_at"),
         AppClock::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QStringLiteral("000")},
    };
}

// Exceptions pass through to runSave, which shows them.
void LocalCostCentersAddControllerImp::write(const QVariantMap& row) const { LocalCostCentersData().addData(row); }

QString LocalCostCentersAddControllerImp::successText() const {
    return translateDatabase("تم إضافة المركز التكاليفي بنجاح", "Cost center added successfully");
}
