/*
 * Writes a category's printer columns as one row through LocalCategoriesData::editData and turns
 * the outcome, thrown errors included, into a status map that the caller checks instead of
 * catching.
 */
#include "data/data_source/local/categories/local_category_printer_update.h"

#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/categories/local_categories_data.h"

#include <exception>

namespace {
// NOT NULL or not, the column holds text: a null QString would bind as NULL.
QString printerTextOrEmpty(const QString& v) { return v.isNull() ? QStringLiteral("") : v; }
}  // namespace

QVariantMap LocalCategoryPrinterUpdate::updatePrinterSettings(bool enablePrinting, const QString& categoryId,
                                                              const QString& printerIp, const QString& printerMacAddress,
                                                              const QString& printerName, const QString& printerType) {
    // The category's names are left out, so this write hands on printer columns only. The type is
    // tested with isEmpty, so a null and an empty type both become "network"; the flag is stored
    // as 1 or 0.
    const QVariantMap row{
        {QStringLiteral("id"), categoryId},
        {QStringLiteral("printer_ip"), printerTextOrEmpty(printerIp)},
        {QStringLiteral("printer_mac_address"), printerTextOrEmpty(printerMacAddress)},
        {QStringLiteral("printer_name"), printerTextOrEmpty(printerName)},
        {QStringLiteral("printer_type"), printerType.isEmpty() ? QStringLiteral("network") : printerType},
        {QStringLiteral("enable_printing"), enablePrinting ? 1 : 0},
    };
    try {
        // No changed row means that no category has this id. SQL does not treat that as an error,
        // so it is turned into a failure here.
        if (LocalCategoriesData().editData(row) == 0)
            return {{QStringLiteral("status"), QStringLiteral("failure")}, {QStringLiteral("message"), QStringLiteral("الفئة غير موجودة")}};
    } catch (const SqlRunner::Error& e) {
        // Database errors are caught on their own to report their message(); any other standard
        // exception gives what(), read as UTF-8.
        return {{QStringLiteral("status"), QStringLiteral("failure")},
                {QStringLiteral("message"), QStringLiteral("خطأ في تحديث إعدادات الطابعة: ") + e.message()}};
    } catch (const std::exception& e) {
        return {{QStringLiteral("status"), QStringLiteral("failure")},
                {QStringLiteral("message"), QStringLiteral("خطأ في تحديث إعدادات الطابعة: ") + QString::fromUtf8(e.what())}};
    }
    return {{QStringLiteral("status"), QStringLiteral("success")},
            {QStringLiteral("message"), QStringLiteral("تم تحديث إعدادات الطابعة بنجاح")}};
}
