/*
 * Holds the state of an employee form and carries it from input to the store's answer. Edits to
 * the basic salary or to an allowance row lead to calculateNetSalary, which rebuilds the totals
 * and notifies the page. On saving, send gathers the fields and the usable allowance rows into one
 * form, hands it to the store's add or edit, and sorts the answer into unreachable, duplicate or
 * finished. Leaving after a success can delete this controller, so the delayed steps there hang on
 * the navigator or the dialog presenter instead.
 */
#include "controller/employees/employee_form_controller.h"
#include "core/functions/latin_digits.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/functions/file_upload_gallery.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/functions/json_read.h"
#include "data/model/static_employee_data.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

namespace {

// Day first and without padding: 5 March 2024 becomes "5/3/2024". No date gives an empty text.
QString employeeDateText(const std::optional<QDate>& d) {
    return d ? QStringLiteral("%1/%2/%3").arg(d->day()).arg(d->month()).arg(d->year()) : QString();
}

}  // namespace

EmployeeFormController::EmployeeFormController(std::unique_ptr<EmployeesStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {
    // Only the basic salary field is watched by signal; the methods that change an allowance row's
    // kind or amount, or remove a row, call the calculation themselves.
    connect(&basicSalaryController, &TextEditingController::textChanged, this, [this] { calculateNetSalary(); });
}

EmployeeFormController::~EmployeeFormController() = default;

void EmployeeFormController::baseInit() {
    departments = StaticEmployeeData::getDepartmentsList();
    availableAllowances = StaticEmployeeData::getAllowancesList();
    initializeFocusNodes();
    requestInitialFocus(focus1());
    // Online the first focus goes to the Arabic name.
    if (m_store->online()) requestInitialFocus(focus2());
}

void EmployeeFormController::onClose() {
    // The rows' text controllers stay until the page that shows them is gone.
    disposeFocusNodes();
}

void EmployeeFormController::setStatus(StatusRequest s) {
    m_status = s;
    Q_EMIT changed();
}

void EmployeeFormController::onDepartmentChanged(const QString& departmentId) {
    selectedDepartment = departmentId;
    // Positions belong to a department, so the old choice must go with the old list; otherwise
    // passesChoices would accept a position from another department.
    selectedPosition.reset();
    positions = StaticEmployeeData::getPositionsForDepartment(departmentId);
    Q_EMIT changed();
}

void EmployeeFormController::setPosition(const QString& positionId) {
    selectedPosition = positionId;
    Q_EMIT changed();
}

// The caller passes the form field to change by reference, so one setter serves the plain text
// choices such as contract type or gender. The value is stored unchecked.
void EmployeeFormController::setChoice(QString& field, const QString& value) {
    field = value;
    Q_EMIT changed();
}

// A new row has no allowance id and an amount of 0, so it changes no total and is left out of a
// save until a kind and a positive amount are given.
void EmployeeFormController::addAllowance() {
    EmployeeAllowanceRow row;
    row.controller = std::make_shared<TextEditingController>(QStringLiteral("0"));
    allowances.append(row);
    Q_EMIT changed();
}

void EmployeeFormController::updateAllowance(int index, const QString& allowanceId) {
    if (index < 0 || index >= allowances.size()) return;
    const std::optional<QVariantMap> kind = StaticEmployeeData::getAllowanceById(allowanceId);
    // An unknown id leaves the row as it was, including its amount.
    if (!kind) return;
    EmployeeAllowanceRow& row = allowances[index];
    row.allowanceId = kind->value(QStringLiteral("id")).toString();
    row.nameAr = kind->value(QStringLiteral("name_ar")).toString();
    row.nameEn = kind->value(QStringLiteral("name_en")).toString();
    row.type = kind->value(QStringLiteral("type")).toString();
    // The amount entered for the previous kind does not carry over: both the value and the text
    // field are reset before the totals are rebuilt.
    row.amount = 0;
    if (row.controller) row.controller->clear();
    calculateNetSalary();
}

void EmployeeFormController::removeAllowance(int index) {
    if (index < 0 || index >= allowances.size()) return;
    allowances.removeAt(index);
    calculateNetSalary();
}

void EmployeeFormController::setAllowanceAmountText(int index, const QString& text) {
    if (index < 0 || index >= allowances.size()) return;
    // The page writes a stored amount into its field when it draws the
    // card: the line keeps the stored text until the user changes it.
    const QVariant& kept = allowances[index].amount;
    // A stored "500.00" written back by the page stays that text. Once the user types something
    // different, say 750, the row holds a number and is saved in the number format.
    if (kept.typeId() == QMetaType::QString && kept.toString() == text) return;
    allowances[index].amount = typedNumberOr0(text);
    calculateNetSalary();
}

// Rebuilds the sums from zero, so it can be called any number of times. Only rows of type "fixed",
// or with no type, count: basic 5000 with a fixed 500 and a row of another type holding 10 gives
// allowances of 500 and a net of 5500.
void EmployeeFormController::calculateNetSalary() {
    const double basic = typedNumberOr0(basicSalaryController.text());
    totalAllowances = 0;
    for (const EmployeeAllowanceRow& row : allowances) {
        // The amount may be a number or stored text; reading both through their text treats them
        // alike.
        const double amount = JsonRead::safeDouble(JsonRead::textOf(row.amount));
        const QString type = row.type.isEmpty() ? QStringLiteral("fixed") : row.type;
        if (type == QLatin1String("fixed")) totalAllowances += amount;
    }
    netSalary = basic + totalAllowances;
    Q_EMIT changed();
}

void EmployeeFormController::setHireDate(const QDate& date) {
    hireDate = date;
    Q_EMIT changed();
}

void EmployeeFormController::setBirthDate(const QDate& date) {
    birthDate = date;
    Q_EMIT changed();
}

QString EmployeeFormController::getBirthDateText() const { return birthDate ? employeeDateText(birthDate) : txt("713"); }

int EmployeeFormController::wholeYears(const QDate& from, const QDate& to) {
    int years = to.year() - from.year();
    // The last year counts only once its anniversary is reached: from 15 June 2020, 14 June 2024
    // gives 3 and 15 June 2024 gives 4. A start on 29 February completes its year on 1 March in a
    // common year. A start after the end gives a negative result.
    if (to.month() < from.month() || (to.month() == from.month() && to.day() < from.day())) --years;
    return years;
}

std::optional<int> EmployeeFormController::calculateExperienceYears() const {
    // No hire date gives no value, which keeps "not entered" apart from zero full years.
    if (!hireDate) return std::nullopt;
    return wholeYears(*hireDate, today());
}

std::optional<int> EmployeeFormController::calculateAge() const {
    if (!birthDate) return std::nullopt;
    return wholeYears(*birthDate, today());
}

void EmployeeFormController::choseImage() {
    // The picker answers through a callback, and the guarded pointer turns null if the form has
    // been destroyed by then.
    QPointer<EmployeeFormController> guard(this);
    fileUploadGallery(this, [guard](std::optional<QString> path) {
        if (guard) guard->setImageFile(path);
    });
}

void EmployeeFormController::setImageFile(const std::optional<QString>& path) {
    imageFile = path;
    Q_EMIT changed();
}

// Stops at the first missing choice, so the user sees one error at a time, in the order
// department, position, hire date.
bool EmployeeFormController::passesChoices() {
    if (!selectedDepartment) {
        CustomDefaultDialogs::error(txt("8"), txt("717"));
        return false;
    }
    if (!selectedPosition) {
        CustomDefaultDialogs::error(txt("8"), txt("718"));
        return false;
    }
    if (!hireDate) {
        CustomDefaultDialogs::error(txt("8"), txt("719"));
        return false;
    }
    return true;
}

QVariantList EmployeeFormController::allowancesToSave() const {
    QVariantList out;
    for (const EmployeeAllowanceRow& row : allowances) {
        if (!row.allowanceId || JsonRead::isNull(row.amount)) continue;
        // Through its text, as the total reads it: a typed "inf" is no amount.
        const std::optional<double> read = JsonRead::safeDoubleOrNull(JsonRead::textOf(row.amount));
        // Written as a negated comparison so that NaN is dropped too; a plain "<= 0" test would
        // let it through. Zero and negative amounts are also left out.
        if (!read || !(*read > 0)) continue;
        const double amount = *read;
        // A number goes out with its decimal point ("500.0"); a stored text as it was.
        const QString text = row.amount.typeId() == QMetaType::QString ? row.amount.toString() : JsonRead::realText(amount);
        out.append(QVariantMap{{QStringLiteral("allowance_id"), *row.allowanceId},
                               {QStringLiteral("allowance_amount"), text},
                               {QStringLiteral("allowance_type"), row.type.isEmpty() ? QStringLiteral("fixed") : row.type}});
    }
    return out;
}

// Department and position go out as names looked up from the selected ids, not as the ids. Dates
// use yyyy-MM-dd, unlike the display format, and a missing date becomes an empty text.
QVariantMap EmployeeFormController::employeeMap() const {
    const QString dept = selectedDepartment.value_or(QString());
    QJsonArray list;
    // The same filtered rows that send passes as a list are repeated here as JSON text. One row
    // with id "3" and a typed 500 gives
    // [{"allowance_amount":"500.0","allowance_id":"3","allowance_type":"fixed"}].
    for (const QVariant& a : allowancesToSave()) list.append(QJsonObject::fromVariantMap(a.toMap()));
    return {{QStringLiteral("employee_code"), employeeCodeController.text()},
            {QStringLiteral("name_ar"), nameArController.text()},
            {QStringLiteral("name_en"), nameEnController.text()},
            {QStringLiteral("email"), emailController.text()},
            {QStringLiteral("phone"), phoneController.text()},
            {QStringLiteral("address"), addressController.text()},
            {QStringLiteral("national_id"), nationalIdController.text()},
            {QStringLiteral("department_name"), StaticEmployeeData::getDepartmentName(dept)},
            {QStringLiteral("position_name"),
             StaticEmployeeData::getPositionName(dept, selectedPosition.value_or(QString()))},
            {QStringLiteral("basic_salary"), basicSalaryController.text()},
            {QStringLiteral("hire_date"), hireDate ? hireDate->toString(QStringLiteral("yyyy-MM-dd")) : QString()},
            {QStringLiteral("contract_type"), contractType},
            {QStringLiteral("employee_status"), employeeStatus},
            {QStringLiteral("bank_account"), bankAccountController.text()},
            {QStringLiteral("iban"), ibanController.text()},
            {QStringLiteral("emergency_contact"), emergencyContactController.text()},
            {QStringLiteral("emergency_phone"), emergencyPhoneController.text()},
            {QStringLiteral("birth_date"), birthDate ? birthDate->toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("")},
            {QStringLiteral("gender"), gender},
            {QStringLiteral("marital_status"), maritalStatus},
            {QStringLiteral("nationality"), nationalityController.text()},
            {QStringLiteral("qualification"), qualification},
            {QStringLiteral("experience"), experienceController.text()},
            {QStringLiteral("notes"), notesController.text()},
            {QStringLiteral("allowances"), QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))}};
}

void EmployeeFormController::send(bool edit, const std::optional<QString>& employeeId, const QString& successKey) {
    // The loading status is announced before the store is called; each branch of the answer below
    // has to end it.
    setStatus(StatusRequest::loading);
    EmployeeForm form{employeeMap(), allowancesToSave(), imageFile, employeeId,
                      m_branches.selectedBranchId().value_or(QString())};
    StoreReply<EmployeeRefusal> reply(this, [this, successKey](const StoreAnswer<EmployeeRefusal>& a) {
        if (a.outcome == StoreOutcome::unreachable) {
            // No answer: the input stays and the user may send it again.
            setStatus(StatusRequest::none);
            return CustomDefaultDialogs::error(txt("105"), txt("479"));
        }
        // A duplicate is handled before finishSave: the form is usable at once, without waiting
        // for the dialog to close, and the message is the store's own.
        if (a.outcome == StoreOutcome::refused && a.value.duplicate) {
            setStatus(StatusRequest::none);
            return CustomDefaultDialogs::error(txt("721"), a.message);
        }
        finishSave(a, successKey);
    });
    if (edit) m_store->edit(form, std::move(reply));
    else m_store->add(form, std::move(reply));
}

// Receives successes and the refusals that are not duplicates. A success schedules the way back
// and then the register; a refusal shows its reason and holds the failure status until the dialog
// closes.
void EmployeeFormController::finishSave(const StoreAnswer<EmployeeRefusal>& answer, const QString& successKey) {
    setStatus(StatusRequest::success);
    if (answer.ok()) {
        Navigator* nav = Navigator::get();
        DialogPresenter* dialogs = DialogPresenter::get();
        // Route changes delete this controller: they run after the current event.
        if (nav) QTimer::singleShot(0, nav, [nav] { nav->back(); });
        // Shared by the dialog's callback and the timer below. If the user has already closed the
        // message, the timer must not call closeTop, which could then close a different dialog.
        auto open = std::make_shared<bool>(false);
        if (dialogs) {
            *open = true;
            DialogPresenter::Request r;
            r.kind = DialogPresenter::Kind::Success;
            r.title = txt("24");
            r.message = txt(successKey);
            r.id = QStringLiteral("employeeSaved");
            dialogs->show(r, [open](bool) { *open = false; });
        }
        // The delayed step needs an owner other than this controller, which the route change
        // deletes; a timer tied to it would be cancelled. With neither a navigator nor a presenter
        // there is nothing left to do.
        QObject* anchor = nav ? static_cast<QObject*>(nav) : static_cast<QObject*>(dialogs);
        if (!anchor) return;
        // The route is worked out now and captured by value, because it reads the store through
        // this controller, which may be gone a second later.
        QTimer::singleShot(1000, anchor, [open, route = registerRoute()] {
            if (*open)
                if (DialogPresenter* d = DialogPresenter::get()) d->closeTop();
            // The register's binding loads it afresh (a kept controller reloads on revisit).
            if (Navigator* n = Navigator::get()) n->offAllNamed(route);
        });
        return;
    }
    const QString& message = answer.message;
    // A refusal without a message still gets a general text, used for the console, the error log
    // and the dialog alike.
    const QString shown = message.isEmpty() ? txt("716") : message;
    qWarning().noquote() << shown;
    m_status = StatusRequest::failure;
    Q_EMIT changed();
    ErrorLogService::logError(QStringLiteral("Dialog"), txt("105") + QStringLiteral(" \u2014 ") + shown);
    QPointer<EmployeeFormController> guard(this);
    // Runs when the error closes, possibly after the form is gone, hence the guard. The status is
    // reset only if it is still failure, so a newer one, such as loading, is not overwritten.
    const auto usable = [guard](bool) {
        // The form stays usable once the message is closed.
        if (guard && guard->m_status == StatusRequest::failure) guard->setStatus(StatusRequest::none);
    };
    if (DialogPresenter* d = DialogPresenter::get()) {
        DialogPresenter::Request r;
        r.kind = DialogPresenter::Kind::Error;
        r.title = txt("105");
        r.message = shown;
        r.confirmText = MyTranslation::currentLanguage() == QLatin1String("ar") ? QStringLiteral("حسناً") : QStringLiteral("OK");
        r.id = QStringLiteral("employeeSaveFailed");
        d->show(r, usable);
    } else {
        // With no presenter no dialog will ever close, so the form is released immediately.
        usable(true);
    }
}
