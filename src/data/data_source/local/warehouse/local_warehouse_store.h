/*
 * Offers the SQLite tables through the WarehouseStore interface. Requests hand their results to a
 * reply callback, while the questions about branches are answered by return value. The table work
 * sits in the LocalWarehouseData member and the store holds no other state, so no list is cached
 * between calls and a screen sees a write only by reading again.
 */
#pragma once

#include "data/data_source/local/warehouse/local_warehouse_data.h"
#include "data/store/warehouse_store.h"

// The store-room over the SQLite tables: one store-room, no branches. A read
// or write the database fails is logged and answered refused, with the
// refusal's own words where it has them (a closed period names itself).
class LocalWarehouseStore : public WarehouseStore {
public:
    // Goes together with deviceBranch having no value; the branch arguments of the methods below
    // are ignored by the implementation.
    bool branches() const override { return false; }
    QString addRefusal() const override { return {}; }
    std::optional<QString> deviceBranch() const override { return std::nullopt; }

    void branchList(StoreReply<QList<BranchesModel>> reply) override;
    void departments(const std::optional<QString>& branch, StoreReply<QList<WarehouseCategoryModel>> reply) override;
    void items(const std::optional<QString>& branch, StoreReply<QList<WarehouseItemModel>> reply) override;
    void vouchers(const std::optional<QString>& branch, StoreReply<QList<WarehouseTransactionModel>> reply) override;
    void counts(const std::optional<QString>& branch, StoreReply<QList<InventoryReportModel>> reply) override;
    void countLines(qint64 reportId, StoreReply<QList<InventoryReportItemModel>> reply) override;

    void addDepartment(const WarehouseDepartmentInput& department, StoreReply<> reply) override;
    // The reply carries the new item's code, which addedItemWords can put into a message.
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

    // Refers to the member itself, so the reference must not outlive this store.
    const LocalWarehouseData& data() const { return m_data; }

private:
    LocalWarehouseData m_data;
};
