/*
 * Fills the employee form from the record passed as the route's argument and sends it back when
 * something differs. onInit hands the argument to loadEmployeeData, which sets the fields and
 * keeps the record in loadedEmployee. save then runs editEmployee, where isDataChanged compares
 * the form with that kept record. The two methods must use the same fallbacks for absent values,
 * or an untouched form would read as changed.
 */
#include "controller/employees/employees_edit_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "data/model/static_employee_data.h"

#include <QTimer>

namespace {

// Reads the first ten characters, so "2024-03-05 10:30:00" gives 5 March 2024. An absent or empty
// text gives no date silently; an unreadable one also shows an error under the title of errorKey.
std::optional<QDate> employeeParsedDate(const std::optional<QString>& text, const char* errorKey) {
    if (!text || text->isEmpty()) return std::nullopt;
    const QDate d = QDate::fromString(text->left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) {
        CustomDefaultDialogs::error(txt(QString::fromLatin1(errorKey)), QStringLiteral("Invalid date format: ") + *text);
        return std::nullopt;
    }
    return d;
}

}  // namespace

void EmployeesEditControllerImp::onInit() {
    baseInit();
    const QVariant args = Navigator::get() ? Navigator::get()->arguments() : QVariant();
    // Without an argument of exactly this type the form stays unfilled and loadedEmployee empty,
    // so isDataChanged answers false and nothing is sent.
    if (args.metaType() == QMetaType::fromType<EmployeeModel>()) loadEmployeeData(args.value<EmployeeModel>());
    if (m_store->branches()) m_branches.ensureBranchesInitialized();
}

void EmployeesEditControllerImp::loadEmployeeData(const EmployeeModel& e) {
    employeeId = e.id;
    const auto set = [](TextEditingController& c, const std::optional<QString>& v) { c.setText(v.value_or(QString())); };
    set(employeeCodeController, e.employeeCode);
    set(nameArController, e.nameAr);
    set(nameEnController, e.nameEn);
    set(emailController, e.email);
    set(phoneController, e.phone);
    set(addressController, e.address);
    set(nationalIdController, e.nationalId);
    set(basicSalaryController, e.basicSalary);
    set(bankAccountController, e.bankAccount);
    set(ibanController, e.iban);
    set(emergencyContactController, e.emergencyContact);
    set(emergencyPhoneController, e.emergencyPhone);
    set(nationalityController, e.nationality);
    set(experienceController, e.experience);
    set(notesController, e.notes);
    // These five fallbacks are repeated in isDataChanged: a record without a contract type shows
    // "permanent" and is compared with "permanent", which is no change. Change them in both
    // places.
    contractType = e.contractType.value_or(QStringLiteral("permanent"));
    employeeStatus = e.employeeStatus.value_or(QStringLiteral("active"));
    gender = e.gender.value_or(QStringLiteral("male"));
    maritalStatus = e.maritalStatus.value_or(QStringLiteral("single"));
    qualification = e.qualification.value_or(QStringLiteral("highSchool"));
    hireDate = employeeParsedDate(e.hireDate, "727");
    birthDate = employeeParsedDate(e.birthDate, "728");
    if (departments.isEmpty()) departments = StaticEmployeeData::getDepartmentsList();
    // The record holds names while the form selects ids, so the Arabic name is looked up in the
    // list. A name that is not found selects nothing here.
    if (e.departmentName && !e.departmentName->isEmpty())
        for (const QVariantMap& d : departments)
            if (d.value(QStringLiteral("name_ar")).toString() == *e.departmentName) {
                // The department goes through onDepartmentChanged before the search below reads
                // positions; the position must not be looked up earlier.
                onDepartmentChanged(d.value(QStringLiteral("id")).toString());
                break;
            }
    if (e.positionName && !e.positionName->isEmpty())
        for (const QVariantMap& p : positions)
            if (p.value(QStringLiteral("name_ar")).toString() == *e.positionName) {
                selectedPosition = p.value(QStringLiteral("id")).toString();
                break;
            }
    // The rows are built anew, so loading a second record does not add to the first one's
    // allowances.
    allowances.clear();
    for (const EmployeeAllowanceModel& a : e.allowances) {
        const std::optional<QVariantMap> kind = StaticEmployeeData::getAllowanceById(a.allowanceId.value_or(QString()));
        // An allowance whose id the static list does not know gets no row.
        if (!kind) continue;
        EmployeeAllowanceRow row;
        row.allowanceId = *a.allowanceId;
        row.nameAr = kind->value(QStringLiteral("name_ar")).toString();
        row.nameEn = kind->value(QStringLiteral("name_en")).toString();
        row.amount = a.allowanceAmount ? QVariant(*a.allowanceAmount) : QVariant();
        row.type = a.allowanceType.value_or(QString());
        // Each row owns a text field that starts with the stored amount, or empty when there is
        // none.
        row.controller = std::make_shared<TextEditingController>(a.allowanceAmount.value_or(QString()));
        allowances.append(row);
    }
    currentImage = e.image;
    // The kept copy is what isDataChanged measures the form against; it is the record as given,
    // not as edited.
    loadedEmployee = e;
    if (m_store->branches()) m_branches.setSelectedBranchId(e.branchId);
    // Comes last, once the basic salary and the allowance rows are in place.
    calculateNetSalary();
}

// Absent and empty count as equal throughout, because a field cannot show the difference: a record
// without a phone and an empty phone field are no change. The first difference found ends the
// search.
bool EmployeesEditControllerImp::isDataChanged() const {
    if (!loadedEmployee) return false;
    const EmployeeModel& e = *loadedEmployee;
    const auto differs = [](const TextEditingController& c, const std::optional<QString>& v) {
        return c.text() != v.value_or(QString());
    };
    if (differs(employeeCodeController, e.employeeCode) || differs(nameArController, e.nameAr) ||
        differs(nameEnController, e.nameEn) || differs(emailController, e.email) || differs(phoneController, e.phone) ||
        differs(addressController, e.address) || differs(nationalIdController, e.nationalId) ||
        differs(basicSalaryController, e.basicSalary) || differs(bankAccountController, e.bankAccount) ||
        differs(ibanController, e.iban) || differs(emergencyContactController, e.emergencyContact) ||
        differs(emergencyPhoneController, e.emergencyPhone) || differs(nationalityController, e.nationality))
        return true;
    // Chosen ids against stored Arabic names: a chosen department always counts as a change.
    if (selectedDepartment.value_or(QString()) != e.departmentName.value_or(QString())) return true;
    if (selectedPosition.value_or(QString()) != e.positionName.value_or(QString())) return true;
    if (contractType != e.contractType.value_or(QStringLiteral("permanent")) ||
        employeeStatus != e.employeeStatus.value_or(QStringLiteral("active")) ||
        gender != e.gender.value_or(QStringLiteral("male")) ||
        maritalStatus != e.maritalStatus.value_or(QStringLiteral("single")) ||
        qualification != e.qualification.value_or(QStringLiteral("highSchool")))
        return true;
    if (differs(experienceController, e.experience) || differs(notesController, e.notes)) return true;
    const QString hire = hireDate ? hireDate->toString(QStringLiteral("yyyy-MM-dd")) : QString();
    const QString birth = birthDate ? birthDate->toString(QStringLiteral("yyyy-MM-dd")) : QString();
    if (hire != e.hireDate.value_or(QString()) || birth != e.birthDate.value_or(QString())) return true;
    // A newly picked image counts as a change by its presence alone; its content is not compared.
    if (imageFile) return true;
    if (currentImage.value_or(QString()) != e.image.value_or(QString())) return true;
    // The branch is compared only where the store has branches; elsewhere a stored branch id has
    // no say.
    return m_store->branches() && m_branches.selectedBranchId().value_or(QString()) != e.branchId.value_or(QString());
}

void EmployeesEditControllerImp::editEmployee() {
    if (m_status == StatusRequest::loading) return;
    if (!passesChoices()) return;
    if (!isDataChanged()) {
        // With nothing to send, the page is left. The removal is queued on the event loop, so the
        // warning below is called first. The route is worked out now and the lambda holds no
        // pointer to this controller, which may be gone by then; the navigator as context drops
        // the call if it is destroyed itself.
        if (Navigator* nav = Navigator::get())
            QTimer::singleShot(0, nav, [nav, route = registerRoute()] { nav->off(route); });
        CustomDefaultDialogs::warning(txt("24"), txt("35"));
        return;
    }
    send(true, employeeId.value_or(QString()), QStringLiteral("729"));
}
