#include "data/model/employee_salary_model.h"

#include "core/functions/json_read.h"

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
    if (JsonRead::isNumber(v)) return JsonRead::safeDouble(v) == 1.0;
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

// A record's text field and its key; a shorter key, when given, is read
// first (the server names some fields both ways) and the key is written.
template <typename T>
struct TextColumn {
    const char* key;
    std::optional<QString> T::*field;
    const char* shortKey = nullptr;
};

template <typename T, std::size_t N>
void readTexts(T& m, const QVariantMap& j, const TextColumn<T> (&columns)[N]) {
    for (const TextColumn<T>& c : columns)
        m.*(c.field) = c.shortKey ? firstText(j, c.shortKey, c.key) : textField(j, c.key);
}

template <typename T, std::size_t N>
void writeTexts(const T& m, QVariantMap& out, const TextColumn<T> (&columns)[N]) {
    for (const TextColumn<T>& c : columns) out.insert(QString::fromLatin1(c.key), v(m.*(c.field)));
}

}  // namespace

const TextColumn<EmployeePaymentModel> kEmployeePaymentTexts[] = {
    {"id", &EmployeePaymentModel::id},
    {"salary_id", &EmployeePaymentModel::salaryId},
    {"payment_amount", &EmployeePaymentModel::paymentAmount},
    {"payment_date", &EmployeePaymentModel::paymentDate},
    {"payment_method", &EmployeePaymentModel::paymentMethod},
    {"transaction_reference", &EmployeePaymentModel::transactionReference},
    {"reference_number", &EmployeePaymentModel::referenceNumber},
    {"notes", &EmployeePaymentModel::notes},
    {"created_at", &EmployeePaymentModel::createdAt},
};

EmployeePaymentModel EmployeePaymentModel::fromJson(const QVariantMap& j) {
    EmployeePaymentModel m;
    readTexts(m, j, kEmployeePaymentTexts);
    return m;
}

QVariantMap EmployeePaymentModel::toJson() const {
    QVariantMap m;
    writeTexts(*this, m, kEmployeePaymentTexts);
    return m;
}

const TextColumn<EmployeeDeductionDetailModel> kEmployeeDeductionDetailTexts[] = {
    {"id", &EmployeeDeductionDetailModel::id},
    {"name", &EmployeeDeductionDetailModel::name},
    {"deduction_name_ar", &EmployeeDeductionDetailModel::nameAr},
    {"deduction_name_en", &EmployeeDeductionDetailModel::nameEn},
    {"deduction_type", &EmployeeDeductionDetailModel::type, "type"},
    {"rate", &EmployeeDeductionDetailModel::rate},
    {"deduction_amount", &EmployeeDeductionDetailModel::amount, "amount"},
    {"deduction_reason", &EmployeeDeductionDetailModel::reason, "reason"},
    {"salary_month", &EmployeeDeductionDetailModel::month, "month"},
    {"salary_year", &EmployeeDeductionDetailModel::year, "year"},
};

EmployeeDeductionDetailModel EmployeeDeductionDetailModel::fromJson(const QVariantMap& j) {
    EmployeeDeductionDetailModel m;
    readTexts(m, j, kEmployeeDeductionDetailTexts);
    return m;
}

QVariantMap EmployeeDeductionDetailModel::toJson() const {
    QVariantMap m;
    writeTexts(*this, m, kEmployeeDeductionDetailTexts);
    return m;
}

const TextColumn<EmployeeDeductionTypeModel> kEmployeeDeductionTypeTexts[] = {
    {"id", &EmployeeDeductionTypeModel::id},
    {"deduction_name_ar", &EmployeeDeductionTypeModel::deductionNameAr},
    {"deduction_name_en", &EmployeeDeductionTypeModel::deductionNameEn},
    {"deduction_type", &EmployeeDeductionTypeModel::deductionType},
    {"created_at", &EmployeeDeductionTypeModel::createdAt},
    {"updated_at", &EmployeeDeductionTypeModel::updatedAt},
};

EmployeeDeductionTypeModel EmployeeDeductionTypeModel::fromJson(const QVariantMap& j) {
    EmployeeDeductionTypeModel m;
    readTexts(m, j, kEmployeeDeductionTypeTexts);
    m.isActive = flagOf(j, "is_active");
    return m;
}

QVariantMap EmployeeDeductionTypeModel::toJson() const {
    QVariantMap m;
    writeTexts(*this, m, kEmployeeDeductionTypeTexts);
    m.insert("is_active", isActive);
    return m;
}

const TextColumn<EmployeeDeductionModel> kEmployeeDeductionTexts[] = {
    {"id", &EmployeeDeductionModel::id},
    {"employee_id", &EmployeeDeductionModel::employeeId},
    {"employee_name", &EmployeeDeductionModel::employeeName},
    {"employee_code", &EmployeeDeductionModel::employeeCode},
    {"deduction_type_id", &EmployeeDeductionModel::deductionTypeId},
    {"deduction_name_ar", &EmployeeDeductionModel::deductionNameAr},
    {"deduction_name_en", &EmployeeDeductionModel::deductionNameEn},
    {"deduction_type", &EmployeeDeductionModel::deductionType},
    {"deduction_amount", &EmployeeDeductionModel::deductionAmount},
    {"deduction_reason", &EmployeeDeductionModel::deductionReason},
    {"salary_month", &EmployeeDeductionModel::salaryMonth},
    {"salary_year", &EmployeeDeductionModel::salaryYear},
    {"start_date", &EmployeeDeductionModel::startDate},
    {"end_date", &EmployeeDeductionModel::endDate},
    {"created_at", &EmployeeDeductionModel::createdAt},
    {"updated_at", &EmployeeDeductionModel::updatedAt},
};

EmployeeDeductionModel EmployeeDeductionModel::fromJson(const QVariantMap& j) {
    EmployeeDeductionModel m;
    readTexts(m, j, kEmployeeDeductionTexts);
    m.isRecurring = flagOf(j, "is_recurring");
    m.isActive = flagOf(j, "is_active");
    return m;
}

QVariantMap EmployeeDeductionModel::toJson() const {
    QVariantMap m;
    writeTexts(*this, m, kEmployeeDeductionTexts);
    m.insert("is_recurring", isRecurring);
    m.insert("is_active", isActive);
    return m;
}

const TextColumn<EmployeeSalaryModel> kEmployeeSalaryTexts[] = {
    {"id", &EmployeeSalaryModel::id},
    {"employee_id", &EmployeeSalaryModel::employeeId},
    {"name_ar", &EmployeeSalaryModel::employeeNameAr},
    {"name_en", &EmployeeSalaryModel::employeeNameEn},
    {"employee_code", &EmployeeSalaryModel::employeeCode},
    {"department_name", &EmployeeSalaryModel::departmentName},
    {"position_name", &EmployeeSalaryModel::positionName},
    {"email", &EmployeeSalaryModel::email},
    {"phone", &EmployeeSalaryModel::phone},
    {"basic_salary", &EmployeeSalaryModel::basicSalary},
    {"allowances", &EmployeeSalaryModel::allowances},
    {"bonuses", &EmployeeSalaryModel::bonuses},
    {"deductions", &EmployeeSalaryModel::deductions},
    {"net_salary", &EmployeeSalaryModel::netSalary},
    {"paid_amount", &EmployeeSalaryModel::paidAmount},
    {"remaining_balance", &EmployeeSalaryModel::remainingBalance},
    {"salary_month", &EmployeeSalaryModel::salaryMonth},
    {"salary_year", &EmployeeSalaryModel::salaryYear},
    {"payment_status", &EmployeeSalaryModel::paymentStatus},
    {"payment_date", &EmployeeSalaryModel::paymentDate},
    {"payment_method", &EmployeeSalaryModel::paymentMethod},
    {"transaction_reference", &EmployeeSalaryModel::transactionReference},
    {"notes", &EmployeeSalaryModel::notes},
    {"created_at", &EmployeeSalaryModel::createdAt},
    {"updated_at", &EmployeeSalaryModel::updatedAt},
    {"created_by", &EmployeeSalaryModel::createdBy},
    {"payments_count", &EmployeeSalaryModel::paymentsCount},
    {"last_payment_date", &EmployeeSalaryModel::lastPaymentDate},
};

EmployeeSalaryModel EmployeeSalaryModel::fromJson(const QVariantMap& j) {
    EmployeeSalaryModel m;
    readTexts(m, j, kEmployeeSalaryTexts);
    m.autoGenerated = flagOf(j, "auto_generated") || flagOf(j, "is_generated_automatically");
    m.paymentHistory = listField<EmployeePaymentModel>(j, "payment_history");
    m.deductionDetails = listField<EmployeeDeductionDetailModel>(j, "deduction_details");
    return m;
}

QVariantMap EmployeeSalaryModel::toJson() const {
    QVariantMap m;
    writeTexts(*this, m, kEmployeeSalaryTexts);
    m.insert("auto_generated", autoGenerated);
    m.insert("payment_history", listJson(paymentHistory));
    m.insert("deduction_details", listJson(deductionDetails));
    return m;
}

namespace SalaryValues {

double toDouble(const QVariant& value) {
    // A stored number is taken as it is; of the other values only text is read.
    if (JsonRead::isNumber(value)) return JsonRead::safeDouble(value);
    return value.typeId() == QMetaType::QString ? JsonRead::finiteDouble(value) : 0;
}

std::optional<qint64> toInt(const QVariant& value) {
    if (JsonRead::isNull(value)) return std::nullopt;
    if (JsonRead::isInteger(value)) return value.toLongLong();
    if (JsonRead::isNumber(value)) {
        const double d = JsonRead::safeDouble(value);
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

double number(const std::optional<QString>& field) { return field ? JsonRead::finiteDouble(*field) : 0; }

}  // namespace SalaryValues
