#pragma once

#include "data/model/employee_allowance_model.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <optional>

// One employee with its allowance rows: a row of the local table "employees"
// as the employee data source hands it over (numbers already turned into
// text), or an object of the company server's answer. Every scalar field
// other than the ids must come as text or null; anything else fails the
// whole conversion.
class EmployeeModel {
public:
    std::optional<QString> id;
    std::optional<QString> branchId;
    std::optional<QString> employeeCode;
    std::optional<QString> nameAr;
    std::optional<QString> nameEn;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> address;
    std::optional<QString> nationalId;
    std::optional<QString> image;
    std::optional<QString> departmentName;
    std::optional<QString> positionName;
    std::optional<QString> basicSalary;
    std::optional<QString> hireDate;
    std::optional<QString> contractType;
    std::optional<QString> employeeStatus;
    std::optional<QString> bankAccount;
    std::optional<QString> iban;
    std::optional<QString> emergencyContact;
    std::optional<QString> emergencyPhone;
    std::optional<QString> birthDate;
    std::optional<QString> gender;
    std::optional<QString> maritalStatus;
    std::optional<QString> nationality;
    std::optional<QString> qualification;
    std::optional<QString> experience;
    std::optional<QString> notes;
    QList<EmployeeAllowanceModel> allowances;

    // Throws JsonRead::RecordReadError on a value of the wrong type.
    static EmployeeModel fromJson(const QVariantMap& json);

    // basic_salary read as a number: missing "0", not a number 0.
    double basicSalaryValue() const;
};
Q_DECLARE_METATYPE(EmployeeModel)
