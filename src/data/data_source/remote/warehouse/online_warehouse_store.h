#pragma once

#include "data/data_source/remote/branches_data/online_branches_data.h"
#include "data/data_source/remote/warehouse/online_warehouse_data.h"
#include "data/store/warehouse_store.h"

#include <QObject>

// The store-room on the company server: the lists go by the user's branch,
// every add carries the device's default branch, and a reply's rows are read
// all or none (a row that cannot be read fails its list).
class OnlineWarehouseStore : public WarehouseStore {
public:
    OnlineWarehouseStore();

    bool branches() const override { return true; }
    QString addRefusal() const override;
    std::optional<QString> deviceBranch() const override { return deviceBranchId(); }

    // The device's default branch, "1" when none is stored.
    static QString deviceBranchId();

    void branchList(StoreReply<QList<BranchesModel>> reply) override;
    void departments(const std::optional<QString>& branch, StoreReply<QList<WarehouseCategoryModel>> reply) override;
    void items(const std::optional<QString>& branch, StoreReply<QList<WarehouseItemModel>> reply) override;
    void vouchers(const std::optional<QString>& branch, StoreReply<QList<WarehouseTransactionModel>> reply) override;
    void counts(const std::optional<QString>& branch, StoreReply<QList<InventoryReportModel>> reply) override;
    void countLines(qint64 reportId, StoreReply<QList<InventoryReportItemModel>> reply) override;

    void addDepartment(const WarehouseDepartmentInput& department, StoreReply<> reply) override;
    void addItem(const WarehouseItemInput& item, StoreReply<QString> reply) override;
    QString addedItemWords(const QString& code) const override;
    void updateItem(const WarehouseItemInput& item, StoreReply<> reply) override;
    void deleteItem(const QString& id, StoreReply<> reply) override;
    void saveCount(const QVariantList& lines, const QString& notes, StoreReply<> reply) override;
    void deleteCount(qint64 reportId, StoreReply<> reply) override;
    void addVoucher(const WarehouseVoucherForm& form, const QString& type, const QDateTime& date,
                    const QList<WarehouseItemModel>& items, const std::optional<QString>& branch,
                    StoreReply<> reply) override;
    void deleteVoucher(const QString& id, StoreReply<> reply) override;

    const OnlineWarehouseData& data() const { return m_data; }

private:
    // Owns the client when none is registered (a store made on its own).
    QObject m_owner;
    OnlineWarehouseData m_data;
    OnlineBranchesData m_branchesData;
};
