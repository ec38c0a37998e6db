#include "data/model/employee_salary_model.h"

#include "core/functions/plain_decimal.h"

#include "data/model/json_read.h"

#include <cmath>

namespace {

std::optional<QString> textField(const QVariantMap& json, const char* key) {
    return JsonRead::textOrNull(json, QString::fromLatin1(key));
}

std::optional<QString> firstText(const QVariantMap& json, const char* shortKey, const char* longKey) {
    auto v = textField(json, shortKey);
    return v ? v : textField(json, longKey);
}

bool flagOf(const QVariantMap& json, const char* key) {
    const QVariant v = json.value(QString::fromLatin1(key));
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (JsonRead::isNumber(v)) return v.toDouble() == 1.0;
    return false;
}

// A list of maps; not a list reads as absent and a non-map element is skipped.
template <typename T>
std::optional<QList<T>> listField(const QVariantMap& json, const char* key) {
    const QVariant v = json.value(QString::fromLatin1(key));
    if (JsonRead::isNull(v) || !JsonRead::isList(v)) return std::nullopt;
    QList<T> out;
    for (const QVariant& e : v.toList()) {
        if (e.typeId() != QMetaType::QVariantMap && e.typeId() != QMetaType::QVariantHash) continue;
        out.append(T::fromJson(e.toMap()));
    }
    return out;
}

template <typename T>
QVariant listJson(const std::optional<QList<T>>& list) {
    if (!list) return QVariant();
    QVariantList out;
    for (const T& e : *list) out.append(e.toJson());
    return out;
}

QVariant v(const std::optional<QString>& field) { return JsonRead::value(field); }

}  // namespace

EmployeePaymentModel EmployeePaymentModel::fromJson(const QVariantMap& j) {
    EmployeePaymentModel m;
    m.id = textField(j, "id");
    m.salaryId = textField(j, "salary_id");
    m.paymentAmount = textField(j, "payment_amount");
    m.paymentDate = textField(j, "payment_date");
    m.paymentMethod = textField(j, "payment_method");
    m.transactionReference = textField(j, "transaction_reference");
    m.referenceNumber = textField(j, "reference_number");
    m.notes = textField(j, "notes");
    m.createdAt = textField(j, "created_at");
    return m;
}

QVariantMap EmployeePaymentModel::toJson() const {
    QVariantMap m;
    m.insert("id", v(id));
    m.insert("salary_id", v(salaryId));
    m.insert("payment_amount", v(paymentAmount));
    m.insert("payment_date", v(paymentDate));
    m.insert("payment_method", v(paymentMethod));
    m.insert("transaction_reference", v(transactionReference));
    m.insert("reference_number", v(referenceNumber));
    m.insert("notes", v(notes));
    m.insert("created_at", v(createdAt));
    return m;
}

EmployeeDeductionDetailModel EmployeeDeductionDetailModel::fromJson(const QVariantMap& j) {
    EmployeeDeductionDetailModel m;
    m.id = textField(j, "id");
    m.name = textField(j, "name");
    m.nameAr = textField(j, "deduction_name_ar");
    m.nameEn = textField(j, "deduction_name_en");
    m.type = firstText(j, "type", "deduction_type");
    m.rate = textField(j, "rate");
    m.amount = firstText(j, "amount", "deduction_amount");
    m.reason = firstText(j, "reason", "deduction_reason");
    m.month = firstText(j, "month", "salary_month");
    m.year = firstText(j, "year", "salary_year");
    return m;
}

QVariantMap EmployeeDeductionDetailModel::toJson() const {
    QVariantMap m;
    m.insert("id", v(id));
    m.insert("name", v(name));
    m.insert("deduction_name_ar", v(nameAr));
    m.insert("deduction_name_en", v(nameEn));
    m.insert("deduction_type", v(type));
    m.insert("rate", v(rate));
    m.insert("deduction_amount", v(amount));
    m.insert("deduction_reason", v(reason));
    m.insert("salary_month", v(month));
    m.insert("salary_year", v(year));
    return m;
}

EmployeeDeductionTypeModel EmployeeDeductionTypeModel::fromJson(const QVariantMap& j) {
    EmployeeDeductionTypeModel m;
    m.id = textField(j, "id");
    m.deductionNameAr = textField(j, "deduction_name_ar");
    m.deductionNameEn = textField(j, "deduction_name_en");
    m.deductionType = textField(j, "deduction_type");
    m.createdAt = textField(j, "created_at");
    m.updatedAt = textField(j, "updated_at");
    m.isActive = flagOf(j, "is_active");
    return m;
}

QVariantMap EmployeeDeductionTypeModel::toJson() const {
    QVariantMap m;
    m.insert("id", v(id));
    m.insert("deduction_name_ar", v(deductionNameAr));
    m.insert("deduction_name_en", v(deductionNameEn));
    m.insert("deduction_type", v(deductionType));
    m.insert("created_at", v(createdAt));
    m.insert("updated_at", v(updatedAt));
    m.insert("is_active", isActive);
    return m;
}

EmployeeDeductionModel EmployeeDeductionModel::fromJson(const QVariantMap& j) {
    EmployeeDeductionModel m;
    m.id = textField(j, "id");
    m.employeeId = textField(j, "employee_id");
    m.employeeName = textField(j, "employee_name");
    m.employeeCode = textField(j, "employee_code");
    m.deductionTypeId = textField(j, "deduction_type_id");
    m.deductionNameAr = textField(j, "deduction_name_ar");
    m.deductionNameEn = textField(j, "deduction_name_en");
    m.deductionType = textField(j, "deduction_type");
    m.deductionAmount = textField(j, "deduction_amount");
    m.deductionReason = textField(j, "deduction_reason");
    m.salaryMonth = textField(j, "salary_month");
    m.salaryYear = textField(j, "salary_year");
    m.isRecurring = flagOf(j, "is_recurring");
    m.startDate = textField(j, "start_date");
    m.endDate = textField(j, "end_date");
    m.createdAt = textField(j, "created_at");
    m.updatedAt = textField(j, "updated_at");
    m.isActive = flagOf(j, "is_active");
    return m;
}

QVariantMap EmployeeDeductionModel::toJson() const {
    QVariantMap m;
    m.insert("id", v(id));
    m.insert("employee_id", v(employeeId));
    m.insert("employee_name", v(employeeName));
    m.insert("employee_code", v(employeeCode));
    m.insert("deduction_type_id", v(deductionTypeId));
    m.insert("deduction_name_ar", v(deductionNameAr));
    m.insert("deduction_name_en", v(deductionNameEn));
    m.insert("deduction_type", v(deductionType));
    m.insert("deduction_amount", v(deductionAmount));
    m.insert("deduction_reason", v(deductionReason));
    m.insert("salary_month", v(salaryMonth));
    m.insert("salary_year", v(salaryYear));
    m.insert("is_recurring", isRecurring);
    m.insert("start_date", v(startDate));
    m.insert("end_date", v(endDate));
    m.insert("created_at", v(createdAt));
    m.insert("updated_at", v(updatedAt));
    m.insert("is_active", isActive);
    return m;
}

EmployeeSalaryModel EmployeeSalaryModel::fromJson(const QVariantMap& j) {
    EmployeeSalaryModel m;
    m.id = textField(j, "id");
    m.employeeId = textField(j, "employee_id");
    m.employeeNameAr = textField(j, "name_ar");
    m.employeeNameEn = textField(j, "name_en");
    m.employeeCode = textField(j, "employee_code");
    m.departmentName = textField(j, "department_name");
    m.positionName = textField(j, "position_name");
    m.email = textField(j, "email");
    m.phone = textField(j, "phone");
    m.basicSalary = textField(j, "basic_salary");
    m.allowances = textField(j, "allowances");
    m.bonuses = textField(j, "bonuses");
    m.deductions = textField(j, "deductions");
    m.netSalary = textField(j, "net_salary");
    m.paidAmount = textField(j, "paid_amount");
    m.remainingBalance = textField(j, "remaining_balance");
    m.salaryMonth = textField(j, "salary_month");
    m.salaryYear = textField(j, "salary_year");
    m.paymentStatus = textField(j, "payment_status");
    m.paymentDate = textField(j, "payment_date");
    m.paymentMethod = textField(j, "payment_method");
    m.transactionReference = textField(j, "transaction_reference");
    m.notes = textField(j, "notes");
    m.createdAt = textField(j, "created_at");
    m.updatedAt = textField(j, "updated_at");
    m.createdBy = textField(j, "created_by");
    m.autoGenerated = flagOf(j, "auto_generated") || flagOf(j, "is_generated_automatically");
    m.paymentsCount = textField(j, "payments_count");
    m.lastPaymentDate = textField(j, "last_payment_date");
    m.paymentHistory = listField<EmployeePaymentModel>(j, "payment_history");
    m.deductionDetails = listField<EmployeeDeductionDetailModel>(j, "deduction_details");
    return m;
}

QVariantMap EmployeeSalaryModel::toJson() const {
    QVariantMap m;
    m.insert("id", v(id));
    m.insert("employee_id", v(employeeId));
    m.insert("name_ar", v(employeeNameAr));
    m.insert("name_en", v(employeeNameEn));
    m.insert("employee_code", v(employeeCode));
    m.insert("department_name", v(departmentName));
    m.insert("position_name", v(positionName));
    m.insert("email", v(email));
    m.insert("phone", v(phone));
    m.insert("basic_salary", v(basicSalary));
    m.insert("allowances", v(allowances));
    m.insert("bonuses", v(bonuses));
    m.insert("deductions", v(deductions));
    m.insert("net_salary", v(netSalary));
    m.insert("paid_amount", v(paidAmount));
    m.insert("remaining_balance", v(remainingBalance));
    m.insert("salary_month", v(salaryMonth));
    m.insert("salary_year", v(salaryYear));
    m.insert("payment_status", v(paymentStatus));
    m.insert("payment_date", v(paymentDate));
    m.insert("payment_method", v(paymentMethod));
    m.insert("transaction_reference", v(transactionReference));
    m.insert("notes", v(notes));
    m.insert("created_at", v(createdAt));
    m.insert("updated_at", v(updatedAt));
    m.insert("created_by", v(createdBy));
    m.insert("auto_generated", autoGenerated);
    m.insert("payments_count", v(paymentsCount));
    m.insert("last_payment_date", v(lastPaymentDate));
    m.insert("payment_history", listJson(paymentHistory));
    m.insert("deduction_details", listJson(deductionDetails));
    return m;
}

namespace {

double textToDouble(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (const std::optional<double> plain = plainDecimal(trimmed)) return *plain;
    bool ok = false;
    const double d = trimmed.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

}  // namespace

namespace SalaryValues {

double toDouble(const QVariant& value) {
    if (JsonRead::isNull(value)) return 0;
    if (JsonRead::isNumber(value)) return value.toDouble();
    if (value.typeId() == QMetaType::QString) return textToDouble(value.toString());
    return 0;
}

std::optional<qint64> toInt(const QVariant& value) {
    if (JsonRead::isNull(value)) return std::nullopt;
    if (JsonRead::isInteger(value)) return value.toLongLong();
    if (JsonRead::isNumber(value)) {
        const double d = value.toDouble();
        if (!std::isfinite(d)) return std::nullopt;
        return qint64(std::trunc(d));
    }
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = value.toString().trimmed().toLongLong(&ok);
        if (ok) return n;
    }
    return std::nullopt;
}

double number(const std::optional<QString>& field) { return field ? textToDouble(*field) : 0; }

}  // namespace SalaryValues
