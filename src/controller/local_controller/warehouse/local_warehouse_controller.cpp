#include "controller/local_controller/warehouse/local_warehouse_controller.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/functions/json_read.h"

#include <exception>

namespace {

const QString kLocalWarehouseSource = QStringLiteral("LocalWarehouseController");

}  // namespace

void LocalWarehouseControllerImp::loadAllData() {
    try {
        getCategories();
        getData();
        getTransactions();
        getInventoryReports();
        calculateStatistics();
        emit changed();
    } catch (const std::exception& e) {
        m_isLoadingReports = false;
        ErrorLogService::logError(kLocalWarehouseSource, QString::fromUtf8(e.what()));
        setStatus(StatusRequest::failure);
    }
}

void LocalWarehouseControllerImp::getCategories() {
    m_categories.clear();
    for (const QVariant& row : warehouseData.getCategories())
        m_categories.append(WarehouseCategoryModel::fromJson(row.toMap()));
    emit changed();
}

void LocalWarehouseControllerImp::getData() {
    m_items.clear();
    setStatus(StatusRequest::loading);
    const QVariantList rows = warehouseData.getItems();
    QList<WarehouseItemModel> read;
    read.reserve(rows.size());
    for (const QVariant& row : rows) read.append(WarehouseItemModel::fromJson(row.toMap()));
    m_items = std::move(read);
    m_statusRequest = m_items.isEmpty() ? StatusRequest::empty : StatusRequest::success;
    rebuildItemFilters();
}

void LocalWarehouseControllerImp::getTransactions() {
    m_transactions.clear();
    m_transactions = warehouseData.getTransactionRecords();
    rebuildVoucherFilters();
    emit changed();
}

void LocalWarehouseControllerImp::getInventoryReports() {
    m_isLoadingReports = true;
    QList<InventoryReportModel> reports;
    for (const QVariant& row : warehouseData.getInventoryReports())
        reports.append(InventoryReportModel::fromJson(row.toMap()));
    m_inventoryReports = std::move(reports);
    m_isLoadingReports = false;
    emit changed();
}

QVariantMap LocalWarehouseControllerImp::tryWrite(const std::function<QVariantMap()>& write) {
    try {
        return write();
    } catch (const std::exception& e) {
        ErrorLogService::logError(kLocalWarehouseSource, QString::fromUtf8(e.what()));
        // A refused write says why (a closed period names itself).
        QVariantMap failed{{QStringLiteral("status"), QStringLiteral("failure")}};
        if (const QString why = SqlRunner::refusalWords(e); !why.isEmpty()) failed.insert(QStringLiteral("message"), why);
        return failed;
    }
}

void LocalWarehouseControllerImp::finishWrite() {
    // A reload that failed keeps its failure on screen.
    if (m_statusRequest != StatusRequest::failure) setStatus(StatusRequest::none);
}

void LocalWarehouseControllerImp::addCategory(const QString& color) {
    setStatus(StatusRequest::loading);
    QVariantMap fields = categoryFields(color);
    fields.insert(QStringLiteral("is_active"), 1);
    const QVariantMap r = tryWrite([&] { return warehouseData.addCategory(fields); });
    const bool ok = CrudOutcome::succeeded(r);
    showWriteResult(ok, txt("1547"), r.value(QStringLiteral("message")).toString(), QStringLiteral("1548"));
    if (ok) loadAllData();
    finishWrite();
}

void LocalWarehouseControllerImp::addItem(const QString& categoryId) {
    setStatus(StatusRequest::loading);
    const QVariantMap fields{{QStringLiteral("name_ar"), itemNameArController.text()},
                             {QStringLiteral("name_en"), itemNameEnController.text()},
                             {QStringLiteral("category_id"), categoryId}};
    const QVariantMap r = tryWrite([&] { return warehouseData.addItem(fields); });
    const bool ok = CrudOutcome::succeeded(r);
    showWriteResult(ok, txt("1565") + QStringLiteral(" : ") + r.value(QStringLiteral("code")).toString(),
                    r.value(QStringLiteral("message")).toString(), QStringLiteral("238"));
    if (ok) loadAllData();
    finishWrite();
}

void LocalWarehouseControllerImp::performUpdateItem(const QVariantMap& fields) {
    const QVariantMap r = tryWrite([&] { return warehouseData.updateItem(fields); });
    const bool ok = CrudOutcome::succeeded(r);
    showWriteResult(ok, txt("538"), r.value(QStringLiteral("message")).toString(), QStringLiteral("1568"));
    if (ok) loadAllData();
    finishWrite();
}

void LocalWarehouseControllerImp::performDeleteItem(const QString& id) {
    const QVariantMap r = tryWrite([&] { return warehouseData.deleteItem(id); });
    const bool ok = CrudOutcome::succeeded(r);
    showWriteResult(ok, txt("265"), r.value(QStringLiteral("message")).toString(), QStringLiteral("1570"));
    if (ok) loadAllData();
    finishWrite();
}

void LocalWarehouseControllerImp::saveInventoryReport(const QList<WarehouseItemModel>& items, const QString& notes,
                                                      std::function<void(bool)> done) {
    bool ok = false;
    try {
        ok = CrudOutcome::succeeded(warehouseData.saveInventoryReport(inventoryLines(items), notes));
        if (ok) getInventoryReports();
    } catch (const std::exception& e) {
        JsonRead::console(QStringLiteral("inventory count not saved: ") + QString::fromUtf8(e.what()));
        m_isLoadingReports = false;
        // A refused count says why: the count's own failure shows the words.
        if (!SqlRunner::refusalWords(e).isEmpty()) throw;
        ok = false;
    }
    if (done) done(ok);
}

void LocalWarehouseControllerImp::loadReportItems(qint64 reportId,
                                                  std::function<void(QList<InventoryReportItemModel>)> done) {
    QList<InventoryReportItemModel> lines;
    for (const QVariant& row : warehouseData.getInventoryReportItems(reportId))
        lines.append(InventoryReportItemModel::fromJson(row.toMap()));
    if (done) done(lines);
}

void LocalWarehouseControllerImp::deleteInventoryReport(qint64 reportId) {
    const QVariantMap r = tryWrite([&] { return warehouseData.deleteInventoryReport(reportId); });
    if (!CrudOutcome::succeeded(r)) {
        const QString why = r.value(QStringLiteral("message")).toString();
        if (!why.isEmpty()) CustomDefaultDialogs::error(txt("105"), why);
        return;
    }
    getInventoryReports();
    const bool arabic = MyTranslation::currentLanguage() == QLatin1String("ar");
    CustomDefaultDialogs::success(QString(), arabic ? QStringLiteral("تم حذف تقرير الجرد")
                                                    : QStringLiteral("Inventory report deleted"));
}
