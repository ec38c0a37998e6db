/*
 * Serves the expenses list from one of two kinds of store, told apart by readsAsShown. When it is
 * true, applyAll hands the needle and filters to the store, and the rows, count, total and
 * categories are read back from it; otherwise they come from the base class's rows in memory.
 * After a delete the first kind is read again, while the second drops the row in memory. A report
 * gathers its company heading first and then goes through the base class's printReport.
 */
#include "controller/expenses/expenses_view_controller.h"

#include "data/data_source/remote/company_info/staff_report_company_load.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "documents/expenses_print/expenses_report.h"

#include <QPointer>

#include <memory>

// The base class is initialized before the members, so store can still be asked for its routes
// here; it is moved into m_store afterwards.
ExpensesViewControllerImp::ExpensesViewControllerImp(std::unique_ptr<ExpensesStore> store, QObject* parent)
    : ExpensesListController(store->online() ? QStringLiteral("/onlineExpensesAdd") : QStringLiteral("/localExpensesAdd"),
                             store->online() ? QStringLiteral("/onlineExpensesEdit") : QStringLiteral("/localExpensesEdit"),
                             parent),
      m_store(std::move(store)) {}

void ExpensesViewControllerImp::onInit() {
    // With branches the load has to wait for them, because getData asks who may view all branches
    // and which one is selected.
    if (!m_store->branches()) return getData();
    QPointer<ExpensesViewControllerImp> guard(this);
    m_branches.ensureBranchesInitialized([guard] {
        if (!guard) return;
        guard->getData();
        guard->loadCompanyInfo();
    });
}

void ExpensesViewControllerImp::getData() {
    if (m_store->readsAsShown()) {
        // The old rows are cleared and the version raised before loading is signalled, so a page
        // that repaints on that signal no longer shows them.
        m_store->clearShown();
        takeNewVersion();
        setStatus(StatusRequest::loading);
        const QString why = readShown();
        // Null means the read succeeded. An empty but non-null text is a failure without a
        // message, so the test must be isNull and not isEmpty.
        if (why.isNull()) return;
        m_store->clearShown();
        setStatus(StatusRequest::failure);
        CustomDefaultDialogs::error(txt("105"), why);
        return;
    }
    setLoaded({});
    setStatus(StatusRequest::loading);
    // A user who may view all branches loads without a branch and narrows the list in memory; for
    // others the load itself is limited to the selected branch.
    const std::optional<QString> branchOnly =
        m_branches.canViewAllBranches() ? std::nullopt : m_branches.selectedBranchId();
    m_store->load(branchOnly, {this, [this](const StoreAnswer<QList<ExpensesModel>>& a) {
                                   if (!a.ok()) return setStatus(a.status());
                                   // Set without a signal, since setLoaded emits changed once the
                                   // rows are in. Signalling success earlier would show an empty
                                   // list as the result.
                                   m_status = StatusRequest::success;
                                   setLoaded(a.value);
                               }});
}

QString ExpensesViewControllerImp::readShown() {
    QString why;
    // The answer writes into the local why by reference, so this works only with a store that
    // answers before load returns. getData and deleteExpense call it only when readsAsShown is
    // true.
    m_store->load(std::nullopt, {this, [this, &why](const StoreAnswer<QList<ExpensesModel>>& a) {
                                     if (!a.ok()) {
                                         why = a.message.isNull() ? QStringLiteral("") : a.message;
                                         return;
                                     }
                                     // The status has to be success before applyAll, which clears
                                     // the list in any other state.
                                     m_status = StatusRequest::success;
                                     takeNewVersion();
                                     applyAll();
                                     // applyAll returns nothing, so a failed show reaches the
                                     // caller through m_shownError.
                                     if (!m_shownError.isEmpty()) why = m_shownError;
                                 }});
    return why;
}

void ExpensesViewControllerImp::applyAll() {
    if (!m_store->readsAsShown()) return ExpensesListController::applyAll();
    takeNewShownVersion();
    m_shownError.clear();
    // Before a load, and after a failed one, the list shows nothing.
    if (m_status != StatusRequest::success) {
        m_store->clearShown();
        Q_EMIT changed();
        return;
    }
    m_shownError = m_store->show({.needle = needle(), .category = selectedCategory(), .from = fromDate(), .to = toDate()});
    Q_EMIT changed();
}

QList<ExpensesModel> ExpensesViewControllerImp::filteredExpenses() const {
    return m_store->readsAsShown() ? m_store->shownAll() : ExpensesListController::filteredExpenses();
}
qsizetype ExpensesViewControllerImp::shownCount() const {
    return m_store->readsAsShown() ? m_store->shownCount() : ExpensesListController::shownCount();
}
ExpensesModel ExpensesViewControllerImp::shownAt(qsizetype row) const {
    return m_store->readsAsShown() ? m_store->shownAt(row) : ExpensesListController::shownAt(row);
}
double ExpensesViewControllerImp::getTotalAmount() const {
    return m_store->readsAsShown() ? m_store->shownTotal() : ExpensesListController::getTotalAmount();
}
QStringList ExpensesViewControllerImp::getAvailableCategories() const {
    return m_store->readsAsShown() ? m_store->categories() : ExpensesListController::getAvailableCategories();
}

void ExpensesViewControllerImp::loadCompanyInfo(std::function<void()> done) {
    keepServerCompany(this, &ExpensesViewControllerImp::m_company, std::move(done));
}

bool ExpensesViewControllerImp::deleteExpense(const QString& id, const QString& invoice, std::function<void(bool)> done) {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_delete_invoice")))) {
        // A refused permission still calls done, so a caller waiting on it gets its answer.
        if (done) done(false);
        return false;
    }
    // Set by an answer that came before remove returned (the local store).
    const auto deleted = std::make_shared<bool>(false);
    m_store->remove(id, invoice, {this, [this, id, done, deleted](const StoreAnswer<>& a) {
                                      if (!a.ok()) {
                                          CustomDefaultDialogs::error(txt("8"), translateDatabase(QStringLiteral("فشل حذف المصروف"),
                                                                                                  QStringLiteral("Failed to delete expense")));
                                          if (done) done(false);
                                          return;
                                      }
                                      *deleted = true;
                                      if (!m_store->readsAsShown()) {
                                          removeExpense(id);
                                      } else if (const QString why = readShown(); !why.isNull()) {
                                          // The expense is already deleted when the reread fails,
                                          // so this is only logged and done(true) still follows.
                                          Console::print(QStringLiteral("❌ خطأ في جلب المصروفات: ") + why);
                                      }
                                      if (done) done(true);
                                  }});
    // Still false when the store answers later, even if the delete then succeeds; such a caller
    // learns the result from done.
    return *deleted;
}

void ExpensesViewControllerImp::printExpensesReport() {
    // One report runs at a time. The flag stays set until the callback in the base class's
    // printReport clears it.
    if (isPrinting()) return;
    setPrinting(true);
    if (!m_store->online()) {
        ExpensesReportInput in;
        // A logo that cannot be read leaves the box empty.
        StaffReportParts::putLocalCompany(in);
        return printReport(std::move(in));
    }
    // Without loaded company data the logo name is empty, and the report is still requested.
    const QString logoName = m_company ? m_company->logo.value_or(QString()) : QString();
    loadReportCompany<ExpensesViewControllerImp>(
        this, logoName, [](ExpensesViewControllerImp& c, const QByteArray& logoBytes) {
            ExpensesReportInput in;
            StaffReportParts::putServerCompany(in, c.m_company, logoBytes);
            c.printReport(std::move(in));
        });
}
