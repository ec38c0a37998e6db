/*
 * Shows the expenses through a paged query, with totals and categories read beside it, and handles
 * deletion and the printed report. getData and deleteExpense both reload through readShown, which
 * reads the categories and then lets applyAll set the row query and totals from the current
 * filters. applyAll depends on m_status: in any state but success it empties the list instead of
 * querying.
 */
#include "controller/local_controller/local_expenses_controller/local_expenses_view_controller.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "core/services/image_service.h"
#include "core/services/permission_service.h"
#include "data/data_source/local/local_expenses_data/local_expenses_data.h"
#include "documents/expenses_print/expenses_report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

void LocalViewExpensesControllerImp::getData() {
    m_rows.clear();
    m_totals = {};
    m_categories.clear();
    takeNewVersion();
    setStatus(StatusRequest::loading);
    try {
        readShown();
    } catch (const std::exception& e) {
        // Cleared a second time because readShown may have filled some of these before it threw.
        m_rows.clear();
        m_totals = {};
        m_categories.clear();
        setStatus(StatusRequest::failure);
        CustomDefaultDialogs::error(txt("105"), QString::fromUtf8(e.what()));
    }
}

void LocalViewExpensesControllerImp::readShown() {
    m_categories = ExpensesListRows::categories(SqliteService::db());
    // Must be set before applyAll, which would otherwise clear the list; getData turns it into
    // failure if the read then throws.
    m_status = StatusRequest::success;
    takeNewVersion();
    applyAll();
    // A query error is kept in m_rows, so it is rethrown here to reach the callers' catch blocks.
    if (!m_rows.lastError().isEmpty()) throw SqlRunner::Error(m_rows.lastError());
}

void LocalViewExpensesControllerImp::applyAll() {
    takeNewShownVersion();
    // Before a load, and after a failed one, the list shows nothing.
    if (m_status != StatusRequest::success) {
        m_rows.clear();
        m_totals = {};
        Q_EMIT changed();
        return;
    }
    // One filter serves both the rows and the totals, so the count and sum describe the same
    // expenses as the list.
    const ExpensesListRows::Filter f{.search = needle(), .category = selectedCategory(), .from = fromDate(), .to = toDate()};
    m_rows.setQuery(SqliteService::db(), ExpensesListRows::filtered(f), &ExpensesListRows::read,
                    [](const ExpensesModel& e) { return e.id.toLongLong(); });
    try {
        m_totals = ExpensesListRows::totals(SqliteService::db(), f);
        m_rows.setKnownCount(m_totals.count);
    } catch (const SqlRunner::Error& e) {
        // Failed totals are logged and reset, while the rows set above stay in place.
        m_totals = {};
        Console::print(QStringLiteral("❌ خطأ في جلب المصروفات: ") + e.message());
    }
    Q_EMIT changed();
}

QList<ExpensesModel> LocalViewExpensesControllerImp::filteredExpenses() const { return m_rows.all(); }

bool LocalViewExpensesControllerImp::isInsideImagesFolder(const QString& path) {
    // canonicalFilePath returns an empty string for a path that doesn't exist, so a missing file
    // or folder gives false below.
    const QString dir = QFileInfo(ImageService::imagesDir()).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    if (dir.isEmpty() || file.isEmpty()) return false;
    // The added slash keeps sibling folders out: with the folder "/data/img", the file
    // "/data/img2/a.png" would pass a bare prefix test.
    return file.startsWith(dir + QLatin1Char('/'));
}

bool LocalViewExpensesControllerImp::deleteExpense(const QString& id, const QString& invoicePath) {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_delete_invoice")))) return false;
    const QVariantMap answer = LocalExpensesData().deleteData(id);
    // Returning here leaves the image in place, since the expense that refers to it still exists.
    if (!CrudOutcome::succeeded(answer)) {
        CustomDefaultDialogs::error(txt("8"), translateDatabase(QStringLiteral("فشل حذف المصروف"), QStringLiteral("Failed to delete expense")));
        return false;
    }
    // A stored path is only trusted to name our own copy.
    if (!invoicePath.isEmpty() && isInsideImagesFolder(invoicePath)) QFile::remove(invoicePath);
    // The expense is already gone, so a failed reload is logged and the method still returns true.
    try {
        readShown();
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("❌ خطأ في جلب المصروفات: ") + QString::fromUtf8(e.what()));
    }
    return true;
}

void LocalViewExpensesControllerImp::printExpensesReport() {
    // Ignores a second request while a report is being printed.
    if (isPrinting()) return;
    ExpensesReportInput in;
    // A logo that cannot be read leaves the box empty.
    StaffReportParts::putLocalCompany(in);
    setPrinting(true);
    printReport(std::move(in));
}
