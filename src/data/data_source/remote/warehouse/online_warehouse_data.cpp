/*
 * Sends each store-room request to its own address through m_crud and hands the answer to the
 * callback unread. The calls that create a record go through postDataOnce, while lists, updates
 * and removals use postData. Nothing is checked or kept between calls, and m_crud is used
 * directly, so the object must be built with a Crud.
 */
#include "data/data_source/remote/warehouse/online_warehouse_data.h"

#include "core/constant/app_link.h"

void OnlineWarehouseData::getCategories(const QVariantMap& f, QObject* r, Done d) const {
    m_crud->postData(AppLink::warehouseCategories(), f, r, std::move(d));
}
void OnlineWarehouseData::addCategory(const QVariantMap& f, QObject* r, Done d) const {
    // A new call that adds something belongs on postDataOnce too, since a repeated add could leave
    // a second record.
    m_crud->postDataOnce(AppLink::warehouseAddCategory(), f, r, std::move(d));
}
void OnlineWarehouseData::getItems(const QVariantMap& f, QObject* r, Done d) const {
    m_crud->postData(AppLink::warehouseItems(), f, r, std::move(d));
}
void OnlineWarehouseData::addItem(const QVariantMap& f, QObject* r, Done d) const {
    m_crud->postDataOnce(AppLink::warehouseAddItem(), f, r, std::move(d));
}
void OnlineWarehouseData::updateItem(const QVariantMap& f, QObject* r, Done d) const {
    // An update names its record by item_id in the fields, so it goes by the plain road.
    m_crud->postData(AppLink::warehouseUpdateItem(), f, r, std::move(d));
}
void OnlineWarehouseData::deleteItem(const QString& itemId, QObject* r, Done d) const {
    m_crud->postData(AppLink::warehouseDeleteItem(), {{QStringLiteral("item_id"), itemId}}, r, std::move(d));
}
void OnlineWarehouseData::getTransactions(const QVariantMap& f, QObject* r, Done d) const {
    m_crud->postData(AppLink::warehouseTransactions(), f, r, std::move(d));
}
void OnlineWarehouseData::deleteTransaction(const QString& id, QObject* r, Done d) const {
    m_crud->postData(AppLink::warehouseDeleteTransaction(), {{QStringLiteral("transaction_id"), id}}, r, std::move(d));
}
void OnlineWarehouseData::getInventoryReports(const QVariantMap& f, QObject* r, Done d) const {
    m_crud->postData(AppLink::warehouseInventoryReports(), f, r, std::move(d));
}
void OnlineWarehouseData::saveInventoryReport(const QVariantMap& f, QObject* r, Done d) const {
    // A count is a new record as well, hence the once-only road.
    m_crud->postDataOnce(AppLink::warehouseSaveInventory(), f, r, std::move(d));
}
void OnlineWarehouseData::getInventoryReportItems(const QString& id, QObject* r, Done d) const {
    m_crud->postData(AppLink::warehouseInventoryReportItems(), {{QStringLiteral("report_id"), id}}, r, std::move(d));
}
void OnlineWarehouseData::deleteInventoryReport(const QString& id, QObject* r, Done d) const {
    m_crud->postData(AppLink::warehouseDeleteInventoryReport(), {{QStringLiteral("report_id"), id}}, r, std::move(d));
}
