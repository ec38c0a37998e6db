/*
 * Holds the loaded employees in m_employees and the positions of the shown ones in m_shown, which
 * the report and its figures read. getData asks the store; setLoaded takes the answer, recounts
 * the statistics and then filters again. Filters and searches rewrite m_shown and leave the
 * records alone, so a position is valid only for the list it was made from. Deleting changes
 * nothing locally: the store removes the record and the list is read again. Views learn of each
 * step through changed().
 */
#include "controller/employees/employees_view_controller.h"

#include "controller/employees/staff_report_company.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "data/domain/employees/employee_texts.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/employees_print/employees_report.h"
#include "documents/employees_print/staff_report_parts.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

EmployeesViewControllerImp::EmployeesViewControllerImp(std::unique_ptr<EmployeesStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {}

EmployeesViewControllerImp::~EmployeesViewControllerImp() = default;

void EmployeesViewControllerImp::onInit() {
    // Without branches the list is read at once. With them, the read waits until the branches are
    // initialised, and the company record is fetched too.
    if (!m_store->branches()) return getData();
    // The callback may come after the page has closed, so it checks the guard before touching the
    // controller.
    QPointer<EmployeesViewControllerImp> guard(this);
    m_branches.ensureBranchesInitialized([guard] {
        if (!guard) return;
        guard->getData();
        guard->loadCompanyInfo();
    });
}

void EmployeesViewControllerImp::loadCompanyInfo(std::function<void()> done) {
    StaffReportCompany::keep(this, *m_store, m_company, std::move(done));
}

void EmployeesViewControllerImp::setStatus(StatusRequest s) {
    m_status = s;
    Q_EMIT changed();
}

QList<EmployeeModel> EmployeesViewControllerImp::filteredEmployees() const {
    QList<EmployeeModel> out;
    out.reserve(m_shown.size());
    // Follows m_shown, so the copies keep the order of the loaded list.
    for (int i : m_shown) out.append(m_employees[i]);
    return out;
}

void EmployeesViewControllerImp::getData() {
    setStatus(StatusRequest::loading);
    m_store->employees({this, [this](const StoreAnswer<QList<EmployeeModel>>& a) {
                            // An unreachable store changes the status alone; the employees read
                            // earlier stay in place.
                            if (a.outcome == StoreOutcome::unreachable) return setStatus(a.failedAs);
                            if (a.outcome == StoreOutcome::refused && !a.message.isEmpty()) {
                                // The list stays as it was; the user is told why.
                                setStatus(StatusRequest::failure);
                                return CustomDefaultDialogs::error(txt("105"), a.message);
                            }
                            // Set without a signal of its own, since setLoaded ends in one. A
                            // refusal without a message counts as success here and keeps the old
                            // list.
                            m_status = StatusRequest::success;
                            if (a.outcome == StoreOutcome::refused) return Q_EMIT changed();
                            setLoaded(a.value);
                        }});
}

void EmployeesViewControllerImp::setLoaded(QList<EmployeeModel> employees) {
    // No changed() may go out between here and _applyFilters: m_shown still holds positions of the
    // old list, which can lie past the end of a shorter new one.
    m_employees = std::move(employees);
    // The lower-cased fields are made at the first search, not at every load.
    m_lowered.clear();
    // Raised for each replacement, even by an equal list, as pages compare this number and not the
    // records.
    ++m_version;
    // Must run before _applyFilters, because statusPasses reads the kinds made here by position.
    _calculateStatistics();
    // What the controls show applies to the new list as well.
    _applyFilters();
}

void EmployeesViewControllerImp::setPrinting(bool on) {
    m_printing = on;
    Q_EMIT changed();
}

// The match is exact and case-sensitive: "Active" becomes Other, which statusPasses then compares
// as text.
EmployeesViewControllerImp::StatusKind EmployeesViewControllerImp::kindOf(const std::optional<QString>& status) {
    if (!status) return StatusKind::None;
    if (*status == QLatin1String("active")) return StatusKind::Active;
    if (*status == QLatin1String("inactive")) return StatusKind::Inactive;
    if (*status == QLatin1String("terminated")) return StatusKind::Terminated;
    return StatusKind::Other;
}

// Covers all loaded employees, whatever the filters show. The average leaves out those without a
// positive salary: 3000, 0 and 5000 give a total of 8000 and an average of 4000, not 2667.
void EmployeesViewControllerImp::_calculateStatistics() {
    m_active = m_inactive = m_terminated = 0;
    m_totalSalaries = 0;
    m_statusKinds.resize(m_employees.size());
    int n = 0;
    for (qsizetype i = 0; i < m_employees.size(); ++i) {
        const EmployeeModel& e = m_employees[i];
        const StatusKind kind = kindOf(e.employeeStatus);
        m_statusKinds[i] = kind;
        if (kind == StatusKind::Active) ++m_active;
        else if (kind == StatusKind::Inactive) ++m_inactive;
        else if (kind == StatusKind::Terminated) ++m_terminated;
        const double salary = e.basicSalaryValue();
        if (salary > 0) {
            m_totalSalaries += salary;
            ++n;
        }
    }
    m_averageSalary = n == 0 ? 0 : m_totalSalaries / n;
}

bool EmployeesViewControllerImp::passesFilters(int i) const {
    // An employee without a department fails any chosen one, since an absent value differs from a
    // set one.
    if (m_department && m_employees[i].departmentName != m_department) return false;
    return m_branchFilter == BranchesMixin::kAll || m_employees[i].branchId.value_or(QString()) == m_branchFilter;
}

void EmployeesViewControllerImp::applyBranchFilter(const QString& branchId) {
    // An empty id means all branches. The filter is thus never empty, and an employee without a
    // branch, compared as empty text, shows only under kAll.
    m_branchFilter = branchId.isEmpty() ? BranchesMixin::kAll : branchId;
    _applyFilters();
}

void EmployeesViewControllerImp::lowerFields() const {
    // Equal sizes stand for "already made". That holds only because setLoaded clears the list; a
    // new list of the same length would otherwise be searched by the old names.
    if (m_lowered.size() == m_employees.size()) return;
    m_lowered.clear();
    m_lowered.reserve(m_employees.size());
    for (const EmployeeModel& e : m_employees)
        m_lowered.append({e.nameAr.value_or(QString()).toLower(), e.nameEn.value_or(QString()).toLower(),
                          e.employeeCode.value_or(QString()).toLower(), e.departmentName.value_or(QString()).toLower(),
                          e.positionName.value_or(QString()).toLower()});
}

// The needle must come lower-cased, as the fields are. With allFive false the search ends after
// both names and the code; with it true, department and position are tried as well.
bool EmployeesViewControllerImp::matches(int i, const QString& needle, bool allFive) const {
    lowerFields();
    const std::array<QString, 5>& f = m_lowered[i];
    const EmployeeModel& e = m_employees[i];
    // A missing field never matches, not even the empty text.
    if (e.nameAr && f[0].contains(needle)) return true;
    if (e.nameEn && f[1].contains(needle)) return true;
    if (e.employeeCode && f[2].contains(needle)) return true;
    if (!allFive) return false;
    if (e.departmentName && f[3].contains(needle)) return true;
    return e.positionName && f[4].contains(needle);
}

// Reads the text from searchController and looks in three fields, so the shown list can be rebuilt
// after a load or a filter change without being handed a query. The cheap tests come first, and an
// empty needle skips matches altogether.
void EmployeesViewControllerImp::_applyFilters() {
    const QString needle = searchController.text().toLower();
    m_shown.clear();
    m_shown.reserve(m_employees.size());
    for (int i = 0; i < m_employees.size(); ++i)
        if (statusPasses(i) && passesFilters(i) && (needle.isEmpty() || matches(i, needle, false))) m_shown.append(i);
    Q_EMIT changed();
}

// Searches the given query in all five fields, under the same filters. An empty query goes to
// _applyFilters, which reads searchController instead.
void EmployeesViewControllerImp::searchEmployees(const QString& query) {
    if (query.isEmpty()) return _applyFilters();
    const QString needle = query.toLower();
    m_shown.clear();
    for (int i = 0; i < m_employees.size(); ++i)
        if (statusPasses(i) && passesFilters(i) && matches(i, needle, true)) m_shown.append(i);
    Q_EMIT changed();
}

void EmployeesViewControllerImp::filterByDepartment(const std::optional<QString>& department) {
    m_department = department;
    _applyFilters();
}

void EmployeesViewControllerImp::filterByStatus(const std::optional<QString>& status) {
    m_statusFilter = status;
    // Kept beside the text so that statusPasses compares kinds. For no filter this is None too,
    // but statusPasses lets all rows through before it looks at the kind.
    m_wantedKind = kindOf(status);
    _applyFilters();
}

void EmployeesViewControllerImp::clearFilters() {
    m_branchFilter = BranchesMixin::kAll;
    m_department.reset();
    m_statusFilter.reset();
    m_wantedKind = StatusKind::None;
    searchController.clear();
    m_shown.clear();
    // With no filter left each position is shown, so the tests are skipped.
    for (int i = 0; i < m_employees.size(); ++i) m_shown.append(i);
    Q_EMIT changed();
}

// Taken from all loaded employees, so choosing a department does not shrink the choice. Absent and
// empty names are left out, and the order is by character code, not by the rules of a language.
QStringList EmployeesViewControllerImp::getUniqueDepartments() const {
    QSet<QString> seen;
    QStringList out;
    for (const EmployeeModel& e : m_employees) {
        const QString d = e.departmentName.value_or(QString());
        if (d.isEmpty() || seen.contains(d)) continue;
        seen.insert(d);
        out.append(d);
    }
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) { return a < b; });
    return out;
}

QString EmployeesViewControllerImp::getEmployeeStatusText(const std::optional<QString>& status) {
    return EmployeeTexts::statusText(status);
}

double EmployeesViewControllerImp::calculateTotalAllowances(const EmployeeModel& employee) {
    return EmployeeTexts::fixedAllowances(employee);
}

// With a fixed active allowance of 500, a fixed inactive one of 200 and an active one of another
// type of 300, the result is 500.
double EmployeesViewControllerImp::activeFixedAllowances(const EmployeeModel& employee) {
    double total = 0;
    for (const EmployeeAllowanceModel& a : employee.allowances)
        if (a.isFixed() && a.isActive == 1) total += a.amount();
    return total;
}

void EmployeesViewControllerImp::deleteEmployee(const QString& id) {
    // Asked before the status changes, so a refusal leaves the page as it was.
    if (!PermissionService::guardAdmin()) return;
    setStatus(StatusRequest::loading);
    m_store->remove(id, {this, [this](const StoreAnswer<>& a) {
                            if (a.outcome == StoreOutcome::unreachable) return setStatus(a.failedAs);
                            setStatus(StatusRequest::success);
                            if (a.ok()) {
                                CustomDefaultDialogs::success(txt("24"), txt("722"));
                                // The row goes when the list is read again; until then the old
                                // positions stay valid.
                                return getData();
                            }
                            // The register stays usable: the message says what went wrong.
                            CustomDefaultDialogs::error(txt("105"), a.message);
                        }});
}

double EmployeesViewControllerImp::_calculateTotalBasicSalary() const {
    double total = 0;
    for (int i : m_shown) total += m_employees[i].basicSalaryValue();
    return total;
}

double EmployeesViewControllerImp::_calculateTotalAllowances() const {
    double total = 0;
    for (int i : m_shown) total += calculateTotalAllowances(m_employees[i]);
    return total;
}

double EmployeesViewControllerImp::_calculateTotalPayroll() const {
    return _calculateTotalBasicSalary() + _calculateTotalAllowances();
}

double EmployeesViewControllerImp::_calculateAverageBasicSalary() const {
    // Divides by all shown employees, unlike averageSalary: 3000, 0 and 5000 give 2667 here. An
    // empty list gives 0 instead of a division by zero.
    return m_shown.isEmpty() ? 0 : _calculateTotalBasicSalary() / m_shown.size();
}

double EmployeesViewControllerImp::_calculateAverageAllowances() const {
    return m_shown.isEmpty() ? 0 : _calculateTotalAllowances() / m_shown.size();
}

void EmployeesViewControllerImp::printEmployeesReport() {
    if (m_printing) return;
    // Busy from the first request on: a second press while the logo comes starts nothing.
    setPrinting(true);
    if (!m_store->online()) {
        EmployeesReportInput in;
        // A logo that cannot be read leaves the box empty.
        StaffReportParts::putLocalCompany(in);
        return printReport(std::move(in));
    }
    StaffReportCompany::load(this, *m_store, m_company, [this](const QByteArray& logoBytes) {
        EmployeesReportInput in;
        StaffReportParts::putServerCompany(in, m_company, logoBytes);
        printReport(std::move(in));
    });
}

void EmployeesViewControllerImp::printReport(EmployeesReportInput in) {
    // Taken when the report is made, not when the button is pressed: online, a filter changed
    // while the logo loads is in the report, rows and heading alike.
    in.employees = filteredEmployees();
    in.department = m_department;
    in.status = m_statusFilter;
    in.currency = QImage::fromData(loadDynamicCurrencyImage());
    QPointer<EmployeesViewControllerImp> guard(this);
    // The flag is released whether printing succeeded or not, else no further report could start.
    // The guard covers a page closed in the meantime.
    EmployeesReport::print(in, [guard](bool) {
        if (guard) guard->setPrinting(false);
    });
}
