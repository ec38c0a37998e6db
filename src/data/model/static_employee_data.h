#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The built-in catalogue an employee's department, position and allowances
// are chosen from: 10 departments with 54 positions, and 24 allowance kinds.
// Employees store the Arabic names of their department and position and the
// ids of their allowance kinds. Every list returned is a fresh copy.
class StaticEmployeeData {
public:
    StaticEmployeeData() = delete;

    // {"id", "name_ar", "name_en"} per department, in catalogue order.
    static QList<QVariantMap> getDepartmentsList();
    // The department's positions {"id", "name_ar", "name_en"}; empty for an unknown id.
    static QList<QVariantMap> getPositionsForDepartment(const std::optional<QString>& departmentId);
    // {"id", "name_ar", "name_en", "type", "description_ar"} for the 24 kinds.
    static QList<QVariantMap> getAllowancesList();
    static std::optional<QVariantMap> getAllowanceById(const QString& allowanceId);
    // The Arabic name; an unknown id comes back unchanged.
    static QString getDepartmentName(const QString& departmentId);
    // Looked up within that department only; otherwise the position id unchanged.
    static QString getPositionName(const QString& departmentId, const QString& positionId);
    // "chief_accountant" -> "Chief Accountant"; "hr"/"it" as HR/IT.
    static QString englishNameOf(const QString& id);
};
