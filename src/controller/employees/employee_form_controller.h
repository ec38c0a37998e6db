#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/functions/app_clock.h"
#include "core/class/controller.h"
#include "core/class/focus_node_mixin.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/store/employees_store.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

// One allowance row of an employee form. amount is a number, or the stored
// text for rows loaded by the edit form.
struct EmployeeAllowanceRow {
    std::optional<QString> allowanceId;
    QString nameAr;
    QString nameEn;
    QVariant amount = 0;
    QString type = QStringLiteral("fixed");
    std::shared_ptr<TextEditingController> controller;
};

// What the add and edit forms of an employee share, in both systems over
// the system's store: the fields, the department and position choices (and,
// where employees belong to branches, the branch), the allowance rows with
// the salary summary, dates, photo, and the save up to the store's answer.
// A refused save leaves the form usable again once its error ("105")
// closes.
class EmployeeFormController : public Controller, public FocusNodeMixin {
    Q_OBJECT
public:
    explicit EmployeeFormController(std::unique_ptr<EmployeesStore> store, QObject* parent = nullptr);
    ~EmployeeFormController() override;

    EmployeesStore& store() const { return *m_store; }
    BranchesMixin& branches() { return m_branches; }
    bool canViewAllBranches() const { return m_branches.canViewAllBranches(); }

    void onClose() override;

    StatusRequest statusRequest() const { return m_status; }
    FormKey formKey;

    TextEditingController employeeCodeController, nameArController, nameEnController, emailController,
        phoneController, addressController, nationalIdController, basicSalaryController, bankAccountController,
        ibanController, emergencyContactController, emergencyPhoneController, nationalityController,
        experienceController, notesController;

    std::optional<QString> selectedDepartment;
    std::optional<QString> selectedPosition;
    QString contractType = QStringLiteral("permanent");
    QString employeeStatus = QStringLiteral("active");
    QString gender = QStringLiteral("male");
    QString maritalStatus = QStringLiteral("single");
    QString qualification = QStringLiteral("highSchool");
    std::optional<QDate> hireDate;
    std::optional<QDate> birthDate;
    QList<QVariantMap> departments;
    QList<QVariantMap> positions;
    QList<EmployeeAllowanceRow> allowances;
    QList<QVariantMap> availableAllowances;
    double totalAllowances = 0;
    double netSalary = 0;
    std::optional<QString> imageFile;

    void onDepartmentChanged(const QString& departmentId);
    void setPosition(const QString& positionId);
    void setChoice(QString& field, const QString& value);
    void addAllowance();
    void updateAllowance(int index, const QString& allowanceId);
    void removeAllowance(int index);
    // The page's amount field changed: the text read as a number (0 when not one).
    void setAllowanceAmountText(int index, const QString& text);
    void calculateNetSalary();
    void setHireDate(const QDate& date);
    void setBirthDate(const QDate& date);
    QString getBirthDateText() const;
    std::optional<int> calculateExperienceYears() const;
    std::optional<int> calculateAge() const;
    static int wholeYears(const QDate& from, const QDate& to);
    void choseImage();
    // The picker's outcome: a path, or nothing when cancelled.
    void setImageFile(const std::optional<QString>& path);

    // "Today" for the age and tenure (tests fix it).
    QDate today() const { return m_today.isValid() ? m_today : AppClock::today(); }
    void setTodayForTesting(const QDate& d) { m_today = d; }

    // The form's page calls this on its button.
    virtual void save() = 0;

protected:
    // Step 1 of a save: department, position and hire date.
    bool passesChoices();
    QVariantList allowancesToSave() const;
    // The employee map of the save, in the order the store expects.
    QVariantMap employeeMap() const;
    // Sends the form (edit: the employee's) to the store; success leaves for
    // the register, a refusal says why and keeps the form.
    void send(bool edit, const std::optional<QString>& employeeId, const QString& successKey);
    void finishSave(const StoreAnswer<EmployeeRefusal>& answer, const QString& successKey);
    void setStatus(StatusRequest s);
    // The lists and the first focus (online, the Arabic name).
    void baseInit();
    // Where a saved form leaves for.
    QString registerRoute() const {
        return m_store->online() ? QStringLiteral("/onlineEmployeesView") : QStringLiteral("/localEmployeesView");
    }

    std::unique_ptr<EmployeesStore> m_store;
    BranchesMixin m_branches{this};
    StatusRequest m_status = StatusRequest::none;

private:
    QDate m_today;
};
