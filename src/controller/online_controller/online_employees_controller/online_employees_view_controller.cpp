/*
 * Keeps the employee register in step with the company server and adds a branch filter to the base
 * class's filters. The start runs in order: the branches, then the employee list and the company
 * info. A deletion that the server confirms loads the list again rather than removing the row
 * here. The report joins the base class's printing with the server's company data and logo.
 * Replies go through guarded pointers, as the page may close first.
 */
#include "controller/online_controller/online_employees_controller/online_employees_view_controller.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "controller/online_controller/online_employees_controller/staff_report_company_load.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "core/functions/json_read.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/employees_print/employees_report.h"

#include <QDebug>
#include <QJsonArray>
#include <QPointer>

#include <exception>

OnlineEmployeesViewControllerImp::OnlineEmployeesViewControllerImp(QObject* parent)
    : EmployeesViewControllerImp(parent), m_data(Crud::get()) {}

void OnlineEmployeesViewControllerImp::onInit() {
    QPointer<OnlineEmployeesViewControllerImp> guard(this);
    m_branches.ensureBranchesInitialized([guard] {
        if (!guard) return;
        guard->getData();
        guard->loadCompanyInfo();
    });
}

void OnlineEmployeesViewControllerImp::getData() {
    setStatus(StatusRequest::loading);
    QPointer<OnlineEmployeesViewControllerImp> guard(this);
    m_data.getData(this, [guard](const OnlineEmployeeData::ListResult& r) {
        if (!guard) return;
        // This is the request itself failing. A refusal by the server comes as a successful
        // request and is told apart below by replyStatus.
        if (r.status != StatusRequest::success) {
            if (!r.error.isEmpty()) qWarning().noquote() << "employee list:" << r.error;
            return guard->setStatus(r.status);
        }
        // The word is read twice: with kReplyReading for the status to show, and plainly below to
        // decide whether the rows replace the list.
        guard->m_status = CrudOutcome::ofListWord(r.replyStatus, kReplyReading);
        // A list read ("success" with its rows, or "empty": the last employee
        // was just deleted) replaces what is listed; a refusal keeps it.
        if (CrudOutcome::isList(CrudOutcome::ofListWord(r.replyStatus))) return guard->setLoaded(r.employees);
        Q_EMIT guard->changed();
    });
}

void OnlineEmployeesViewControllerImp::loadCompanyInfo(std::function<void()> done) {
    keepServerCompany(this, &OnlineEmployeesViewControllerImp::m_company, std::move(done));
}

bool OnlineEmployeesViewControllerImp::passesFilters(int i) const {
    if (!EmployeesViewControllerImp::passesFilters(i)) return false;
    // With filter "3" only employees of branch "3" pass. One without a branch id counts as "" and
    // is listed under kAll.
    return m_branchFilter == BranchesMixin::kAll || m_employees[i].branchId.value_or(QString()) == m_branchFilter;
}

void OnlineEmployeesViewControllerImp::applyBranchFilter(const QString& branchId) {
    // An empty id means no choice and becomes kAll. Kept as it is, it would match only employees
    // without a branch.
    m_branchFilter = branchId.isEmpty() ? BranchesMixin::kAll : branchId;
    _applyFilters();
}

void OnlineEmployeesViewControllerImp::clearFilters() {
    // The branch is reset before the base class clears its own filters, so any filtering done
    // there already sees kAll.
    m_branchFilter = BranchesMixin::kAll;
    EmployeesViewControllerImp::clearFilters();
}

void OnlineEmployeesViewControllerImp::deleteEmployee(const QString& id) {
    // The admin check comes before loading is set, so a refused user leaves the register's state
    // untouched.
    if (!PermissionService::guardAdmin()) return;
    setStatus(StatusRequest::loading);
    QPointer<OnlineEmployeesViewControllerImp> guard(this);
    m_data.deleteData(id, this, [guard](const CrudResult& r) {
        if (!guard) return;
        if (!r.isSuccess()) return guard->setStatus(r.status);
        // The request is over, so loading ends before the word is judged. A refusal then leaves
        // the listed employees as they were, while a success starts loading again through getData.
        guard->setStatus(StatusRequest::success);
        if (CrudOutcome::succeeded(r.data)) {
            CustomDefaultDialogs::success(txt("24"), txt("722"));
            guard->getData();
            return;
        }
        // The register stays usable and the user is told why.
        const QString message = r.data.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt("716") : message);
    });
}

void OnlineEmployeesViewControllerImp::printEmployeesReport() {
    if (isPrinting()) return;
    // Busy from the first request on: a second press while the logo comes starts nothing.
    setPrinting(true);
    // The company info may not have arrived yet. The logo name is then empty.
    const QString logoName = m_company ? m_company->logo.value_or(QString()) : QString();
    loadReportCompany<OnlineEmployeesViewControllerImp>(
        this, logoName, [](OnlineEmployeesViewControllerImp& c, const QByteArray& logoBytes) {
            EmployeesReportInput in;
            // m_company is read again here, after the logo step, so company info that arrived in
            // the meantime still reaches the report.
            StaffReportParts::putServerCompany(in, c.m_company, logoBytes);
            c.printReport(std::move(in));
        });
}
