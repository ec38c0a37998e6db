#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// One allowance assigned to an employee: a row of employee_allowances_data
// or an element of a server answer. Read strictly: the texts must come as
// text or null and "is_active" as an integer or null.
class EmployeeAllowanceModel {
public:
    std::optional<QString> allowanceId;
    std::optional<QString> allowanceAmount;
    std::optional<QString> allowanceType;
    std::optional<qint64> isActive;

    // Throws JsonRead::RecordReadError on a value of the wrong type.
    static EmployeeAllowanceModel fromJson(const QVariantMap& json);
    // "allowance_id", "allowance_amount", "allowance_type", "is_active", nulls kept.
    QVariantMap toJson() const;

    // The amount read as a number; 0 when missing or not a number.
    double amount() const;
    bool isFixed() const { return allowanceType == QLatin1String("fixed"); }
};
