#include "data/model/employee_model.h"

#include "core/functions/json_read.h"

namespace {

std::optional<QString> employeeStrict(const QVariantMap& json, const char* key) {
    return JsonRead::string(json, QString::fromLatin1(key));
}

// A salary element only has to be an object here: the salary record reads
// its fields tolerantly and this record does not keep it.
void checkSalaries(const QVariantMap& json) {
    JsonRead::listOf<int>(json, QStringLiteral("salaries"), [](const QVariantMap&) { return 0; },
                          std::optional<QList<int>>{});
}

}  // namespace

EmployeeModel EmployeeModel::fromJson(const QVariantMap& json) {
    EmployeeModel m;
    m.id = JsonRead::textOrNull(json, QStringLiteral("id"));
    m.branchId = JsonRead::textOrNull(json, QStringLiteral("branch_id"));
    m.employeeCode = employeeStrict(json, "employee_code");
    m.nameAr = employeeStrict(json, "name_ar");
    m.nameEn = employeeStrict(json, "name_en");
    m.email = employeeStrict(json, "email");
    m.phone = employeeStrict(json, "phone");
    m.address = employeeStrict(json, "address");
    m.nationalId = employeeStrict(json, "national_id");
    m.image = employeeStrict(json, "image");
    m.departmentName = employeeStrict(json, "department_name");
    m.positionName = employeeStrict(json, "position_name");
    m.basicSalary = employeeStrict(json, "basic_salary");
    m.hireDate = employeeStrict(json, "hire_date");
    m.contractType = employeeStrict(json, "contract_type");
    m.employeeStatus = employeeStrict(json, "employee_status");
    m.bankAccount = employeeStrict(json, "bank_account");
    m.iban = employeeStrict(json, "iban");
    m.emergencyContact = employeeStrict(json, "emergency_contact");
    m.emergencyPhone = employeeStrict(json, "emergency_phone");
    m.birthDate = employeeStrict(json, "birth_date");
    m.gender = employeeStrict(json, "gender");
    m.maritalStatus = employeeStrict(json, "marital_status");
    m.nationality = employeeStrict(json, "nationality");
    m.qualification = employeeStrict(json, "qualification");
    m.experience = employeeStrict(json, "experience");
    m.notes = employeeStrict(json, "notes");
    employeeStrict(json, "created_at");
    employeeStrict(json, "updated_at");
    m.allowances = JsonRead::listOf<EmployeeAllowanceModel>(json, QStringLiteral("allowances"),
                                                            &EmployeeAllowanceModel::fromJson,
                                                            QList<EmployeeAllowanceModel>{})
                       .value_or(QList<EmployeeAllowanceModel>{});
    checkSalaries(json);
    return m;
}

double EmployeeModel::basicSalaryValue() const { return JsonRead::safeDouble(basicSalary.value_or(QStringLiteral("0"))); }
