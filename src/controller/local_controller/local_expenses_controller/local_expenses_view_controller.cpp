#include "controller/local_controller/local_expenses_controller/local_expenses_view_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/image_service.h"
#include "core/services/permission_service.h"
#include "data/data_source/local/local_expenses_data/local_expenses_data.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "helper/expenses_print/expenses_report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QVariant>

#include <exception>

void LocalViewExpensesControllerImp::getData() {
    setLoaded({});
    setStatus(StatusRequest::loading);
    try {
        QList<ExpensesModel> rows = LocalExpensesData().getData();
        m_status = StatusRequest::success;
        setLoaded(std::move(rows));
    } catch (const std::exception& e) {
        setStatus(StatusRequest::failure);
        CustomDefaultDialogs::error(txt("105"), QString::fromUtf8(e.what()));
    }
}

void LocalViewExpensesControllerImp::goToAddExpense() {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_edit_invoice")))) return;
    if (Navigator* nav = Navigator::get()) nav->to(QStringLiteral("/localExpensesAdd"));
}

void LocalViewExpensesControllerImp::goToEditExpense(const ExpensesModel& expense) {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_edit_invoice")))) return;
    if (Navigator* nav = Navigator::get())
        nav->to(QStringLiteral("/localExpensesEdit"), QVariantMap{{QStringLiteral("expenseModel"), QVariant::fromValue(expense)}});
}

bool LocalViewExpensesControllerImp::isInsideImagesFolder(const QString& path) {
    const QString dir = QFileInfo(ImageService::imagesDir()).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    if (dir.isEmpty() || file.isEmpty()) return false;
    return file.startsWith(dir + QLatin1Char('/'));
}

bool LocalViewExpensesControllerImp::deleteExpense(const QString& id, const QString& invoicePath) {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_delete_invoice")))) return false;
    const QVariantMap answer = LocalExpensesData().deleteData(id);
    if (answer.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
        CustomDefaultDialogs::error(txt("8"), translateDatabase(QStringLiteral("فشل حذف المصروف"), QStringLiteral("Failed to delete expense")));
        return false;
    }
    // A stored path is only trusted to name our own copy.
    if (!invoicePath.isEmpty() && isInsideImagesFolder(invoicePath)) QFile::remove(invoicePath);
    removeExpense(id);
    return true;
}

void LocalViewExpensesControllerImp::printExpensesReport() {
    if (isPrinting()) return;
    ExpensesReportInput in;
    // A logo that cannot be read leaves the box empty.
    StaffReportParts::putLocalCompany(in);
    setPrinting(true);
    in.expenses = filteredExpenses();
    in.total = getTotalAmount();
    in.category = selectedCategory();
    in.fromDate = fromDate();
    in.toDate = toDate();
    in.currency = QImage::fromData(loadDynamicCurrencyImage());
    QPointer<LocalViewExpensesControllerImp> guard(this);
    ExpensesReport::print(in, [guard](bool) {
        if (guard) guard->setPrinting(false);
    });
}
