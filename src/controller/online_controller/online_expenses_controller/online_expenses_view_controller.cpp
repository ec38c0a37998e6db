/*
 * Loads the online expenses into the list held by the base class, deletes single rows and prints
 * the report. Opening waits for the branches, then fetches the expenses and the company record
 * side by side. Printing goes through loadReportCompany, which fetches the logo and then calls
 * loadCompanyInfo again before the report is built. Replies reach the controller through a
 * QPointer, so one that comes after the page is gone does nothing.
 */
#include "controller/online_controller/online_expenses_controller/online_expenses_view_controller.h"

#include "controller/online_controller/online_employees_controller/staff_report_company_load.h"
#include "core/class/crud_outcome.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "documents/expenses_print/expenses_report.h"

#include <QJsonArray>
#include <QPointer>

OnlineExpensesViewControllerImp::OnlineExpensesViewControllerImp(QObject* parent)
    : ExpensesListController(QStringLiteral("/onlineExpensesAdd"), QStringLiteral("/onlineExpensesEdit"), parent),
      m_data(Crud::get()) {}

void OnlineExpensesViewControllerImp::onInit() {
    QPointer<OnlineExpensesViewControllerImp> guard(this);
    // listFields reads both the selected branch and the right to see all branches, so the request
    // is not built until these are known.
    m_branches.ensureBranchesInitialized([guard] {
        if (!guard) return;
        guard->getData();
        guard->loadCompanyInfo();
    });
}

Crud::FormFields OnlineExpensesViewControllerImp::listFields() const {
    QString userType = prefs().getString(QStringLiteral("userType"));
    // A session without a stored type is sent as a plain "user".
    if (userType.isEmpty()) userType = QStringLiteral("user");
    Crud::FormFields fields{{QStringLiteral("user_type"), userType}};
    const auto branch = m_branches.selectedBranchId();
    // For a user limited to branch "2" the request asks for that branch's rows. A user who may see
    // all branches sends no branch_id even with one selected, because his filter works on the rows
    // already loaded.
    if (!m_branches.canViewAllBranches() && branch && !branch->isEmpty())
        fields.append({QStringLiteral("branch_id"), *branch});
    return fields;
}

void OnlineExpensesViewControllerImp::getData() {
    // The old rows go before the request leaves, so a failed reload shows its failure state over
    // an empty list and not over outdated rows.
    setLoaded({});
    setStatus(StatusRequest::loading);
    QPointer<OnlineExpensesViewControllerImp> guard(this);
    m_data.getData(listFields(), this, [guard](const CrudResult& r) {
        if (!guard) return;
        if (!r.isSuccess()) return guard->setStatus(r.status);
        // The request went through; whether its content is a usable list is decided separately,
        // and any state other than success is shown as it is.
        const StatusRequest status = CrudOutcome::ofListReply(r.data);
        if (status == StatusRequest::success) {
            QList<ExpensesModel> rows;
            const QJsonArray data = r.data.value(QStringLiteral("data")).toArray();
            rows.reserve(data.size());
            for (const QJsonValue& v : data) rows.append(ExpensesModel::fromJson(v.toObject().toVariantMap()));
            // The status is in place before the rows are handed over, since no setStatus follows
            // on this path.
            guard->m_status = StatusRequest::success;
            guard->setLoaded(std::move(rows));
            return;
        }
        guard->setStatus(status);
    });
}

// The report waits on done, which loadReportCompany passes in here: the printing step runs from it
// and from nowhere else.
void OnlineExpensesViewControllerImp::loadCompanyInfo(std::function<void()> done) {
    keepServerCompany(this, &OnlineExpensesViewControllerImp::m_company, std::move(done));
}

// done gets true once the server has accepted the deletion, and false when the permission is
// missing or the request fails. It is not called if the controller is gone by the time the reply
// comes. The row is dropped from the loaded list by its id, so no new list request is needed.
void OnlineExpensesViewControllerImp::deleteExpense(const QString& id, const QString& invoice, std::function<void(bool)> done) {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_delete_invoice")))) {
        if (done) done(false);
        return;
    }
    QPointer<OnlineExpensesViewControllerImp> guard(this);
    m_data.deleteData({{QStringLiteral("id"), id}, {QStringLiteral("invoice"), invoice}}, this,
                      [guard, id, done](const CrudResult& r) {
                          if (!guard) return;
                          if (CrudOutcome::accepted(r)) {
                              guard->removeExpense(id);
                              if (done) done(true);
                              return;
                          }
                          CustomDefaultDialogs::error(txt("8"), translateDatabase(QStringLiteral("فشل حذف المصروف"),
                                                                                  QStringLiteral("Failed to delete expense")));
                          if (done) done(false);
                      });
}

void OnlineExpensesViewControllerImp::printExpensesReport() {
    // A second press during printing is ignored, so two reports are not prepared at once.
    if (isPrinting()) return;
    setPrinting(true);
    // The logo's name comes from the company record as loaded so far, and is empty if that has not
    // arrived. The record itself is fetched again before the report is built, so m_company is read
    // inside the callback and not copied here.
    const QString logoName = m_company ? m_company->logo.value_or(QString()) : QString();
    loadReportCompany<OnlineExpensesViewControllerImp>(
        this, logoName, [](OnlineExpensesViewControllerImp& c, const QByteArray& logoBytes) {
            ExpensesReportInput in;
            StaffReportParts::putServerCompany(in, c.m_company, logoBytes);
            c.printReport(std::move(in));
        });
}
