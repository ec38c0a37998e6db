#include "data/model/employee_allowance_model.h"

#include "core/functions/json_read.h"

EmployeeAllowanceModel EmployeeAllowanceModel::fromJson(const QVariantMap& json) {
    EmployeeAllowanceModel m;
    // Ids come as numbers or text; either is kept as text.
    m.allowanceId = JsonRead::textOrNull(json, QStringLiteral("allowance_id"));
    m.allowanceAmount = JsonRead::string(json, QStringLiteral("allowance_amount"));
    m.allowanceType = JsonRead::string(json, QStringLiteral("allowance_type"));
    m.isActive = JsonRead::integer(json, QStringLiteral("is_active"));
    return m;
}

QVariantMap EmployeeAllowanceModel::toJson() const {
    return {{QStringLiteral("allowance_id"), JsonRead::value(allowanceId)},
            {QStringLiteral("allowance_amount"), JsonRead::value(allowanceAmount)},
            {QStringLiteral("allowance_type"), JsonRead::value(allowanceType)},
            {QStringLiteral("is_active"), JsonRead::value(isActive)}};
}

double EmployeeAllowanceModel::amount() const {
    return allowanceAmount ? JsonRead::safeDouble(*allowanceAmount) : 0.0;
}
