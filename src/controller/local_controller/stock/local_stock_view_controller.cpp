/*
 * Loads the local stock rows, writes manual quantity changes, starts the stock report and opens a
 * row's adjustment log. A successful change runs getData again, so the screen shows what the store
 * now holds. The dialog state and the printing flag are kept by the base class.
 */
#include "controller/local_controller/stock/local_stock_view_controller.h"

#include "data/data_source/local/company_info/local_company_info_data.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "core/functions/json_read.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/stock/stock_report_print_helper.h"
#include "core/functions/latin_digits.h"

#include <QDebug>

#include <exception>

LocalStockViewControllerImp::LocalStockViewControllerImp(QObject* parent) : StockViewControllerBase(false, parent) {}

void LocalStockViewControllerImp::getData() {
    beginLoad();
    try {
        // Rows without an item id or otherwise unreadable are left out.
        int skipped = 0;
        QList<StockModel> loaded = m_stockData.getRecords(&skipped);
        if (skipped) qDebug().noquote() << "stock: unreadable rows skipped:" << skipped;
        if (loaded.isEmpty()) takeEmpty();
        else takeRows(std::move(loaded));
    } catch (const std::exception& e) {
        qDebug().noquote() << "stock: load failed:" << e.what();
        // Set here because a throw skips takeEmpty and takeRows; the changed() below then
        // announces either result.
        m_status = StatusRequest::failure;
    }
    Q_EMIT changed();
}

void LocalStockViewControllerImp::updateStock(const StockModel& record, const QString& quantityText,
                                              const QString& reason, const QString& notes) {
    // Permission and text are both checked before the status turns to loading, so a refused change
    // leaves the shown rows and status alone.
    if (!PermissionService::guard(PermissionService::canUpdateStock())) return;
    if (!isQuantityText(quantityText)) {
        CustomDefaultDialogs::error(txt("150"), txt("632"));
        return;
    }
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    const QVariant userId = prefs().value(QStringLiteral("id"));
    const QVariantMap result =
        m_stockData.updateStockQuantity(notes, reason, record.id, userId, typedNumberOr0(quantityText));
    if (CrudOutcome::succeeded(result)) {
        CustomDefaultDialogs::success(txt("24"), txt("1375"));
        getData();
        m_status = StatusRequest::success;
    } else {
        // The store's own message is preferred; the general text is used only when it sent none.
        const QString message = result.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(txt("150"), message.isEmpty() ? txt("1376") : message);
        m_status = StatusRequest::failure;
    }
    Q_EMIT changed();
}

void LocalStockViewControllerImp::printStockReport() {
    // A second request while a report is printing is ignored, and the flag is raised before any
    // data is gathered.
    if (isPrinting()) return;
    setPrinting(true);
    StockReportData data = reportData();
    const std::optional<CompanyInfoModel> info = LocalCompanyInfoData::readableCompanyRecord();
    // Without a readable company record the report still prints, with the company name that
    // reportData() gave.
    if (info) data.companyName = info->paperName();
    data.logo = LocalAdvancedPrintHelper::_loadLogo(info);
    printReport(data);
}

void LocalStockViewControllerImp::openAdjustmentLog(const StockModel& record) {
    // The id travels as text, the form in which LocalStockAdjustmentsHistoryController takes it
    // before parsing it back to a whole number.
    if (Navigator* nav = Navigator::get())
        nav->to(kHistoryRoute, QVariantMap{{QStringLiteral("stock_id"), QString::number(record.id)},
                                           {QStringLiteral("item_name"), record.itemName()}});
}
