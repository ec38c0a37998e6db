#pragma once

#include "controller/warehouse/warehouse_controller_base.h"
#include "data/data_source/local/warehouse/local_warehouse_data.h"

// The local store-room screen's controller, over the SQLite tables.
class LocalWarehouseControllerImp : public WarehouseControllerBase {
    Q_OBJECT
public:
    explicit LocalWarehouseControllerImp(QObject* parent = nullptr) : WarehouseControllerBase(parent) {}

    void onInit() override { loadAllData(); }
    bool isOnline() const override { return false; }

    // A failed read ends the load as a failure (logged), so Update stays usable.
    void loadAllData() override;
    void getCategories();
    void getData();
    void getTransactions();
    void getInventoryReports();

    void addCategory(const QString& color) override;
    void addItem(const QString& categoryId) override;

    void saveInventoryReport(const QList<WarehouseItemModel>& items, const QString& notes,
                             std::function<void(bool)> done) override;
    void loadReportItems(qint64 reportId, std::function<void(QList<InventoryReportItemModel>)> done) override;
    void deleteInventoryReport(qint64 reportId) override;

    LocalWarehouseData warehouseData;

protected:
    void performUpdateItem(const QVariantMap& fields) override;
    void performDeleteItem(const QString& id) override;

private:
    // Runs one write; an unexpected database error shows fallbackKey and is logged.
    QVariantMap tryWrite(const std::function<QVariantMap()>& write);
    void finishWrite();
};

using LocalWarehouseController = LocalWarehouseControllerImp;
