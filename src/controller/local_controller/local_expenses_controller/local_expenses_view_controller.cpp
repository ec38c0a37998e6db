#include "controller/local_controller/local_expenses_controller/local_expenses_view_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/image_service.h"
#include "core/services/permission_service.h"
#include "data/data_source/local/local_expenses_data/local_expenses_data.h"
#include "helper/expenses_print/expenses_report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    printReport(std::move(in));
}
