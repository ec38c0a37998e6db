#pragma once

#include "data/model/branches_model.h"
#include "data/model/inventory_report_item_model.h"
#include "data/model/inventory_report_model.h"
#include "data/model/warehouse_category_model.h"
#include "data/model/warehouse_item_model.h"
#include "data/domain/warehouse_vouchers/warehouse_voucher_form.h"
#include "data/model/warehouse_transaction_model.h"
#include "data/store/store_answer.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

// A store-room department as its dialog gathers it.
struct WarehouseDepartmentInput {
    QString nameAr;
    QString nameEn;
    QString prefix;
    QString color;
    QString icon;
};

// A coded item as its dialog gathers it (id empty for a new one).
struct WarehouseItemInput {
    QString id;
    QString nameAr;
    QString nameEn;
    QString categoryId;
};

// Where the store-room screen reads and writes its departments, coded items,
// vouchers and counts: the SQLite file or the company server.
class WarehouseStore {
public:
    virtual ~WarehouseStore() = default;

    // The company's branches stand behind the screen: the lists go by the
    // user's branch, adds need the device's own, and the screen filters by
    // branch. The local file has one store-room.
    virtual bool branches() const = 0;
    // Why nothing may be added from this device (its default branch unset);
    // empty: adds may go.
    virtual QString addRefusal() const = 0;
    // The device's default branch, where the store has branches.
    virtual std::optional<QString> deviceBranch() const = 0;

    // The lists; branch is the user's branch (the local store has none).
    virtual void branchList(StoreReply<QList<BranchesModel>> reply) = 0;
    virtual void departments(const std::optional<QString>& branch,
                             StoreReply<QList<WarehouseCategoryModel>> reply) = 0;
    // empty: no item at all.
    virtual void items(const std::optional<QString>& branch, StoreReply<QList<WarehouseItemModel>> reply) = 0;
    virtual void vouchers(const std::optional<QString>& branch, StoreReply<QList<WarehouseTransactionModel>> reply) = 0;
    virtual void counts(const std::optional<QString>& branch, StoreReply<QList<InventoryReportModel>> reply) = 0;
    virtual void countLines(qint64 reportId, StoreReply<QList<InventoryReportItemModel>> reply) = 0;

    virtual void addDepartment(const WarehouseDepartmentInput& department, StoreReply<> reply) = 0;
    // Answers the new item's code.
    virtual void addItem(const WarehouseItemInput& item, StoreReply<QString> reply) = 0;
    // What the success of an add says of the new item's code.
    virtual QString addedItemWords(const QString& code) const = 0;
    virtual void updateItem(const WarehouseItemInput& item, StoreReply<> reply) = 0;
    virtual void deleteItem(const QString& id, StoreReply<> reply) = 0;
    // lines: one count line per item (WarehouseController::inventoryLines).
    virtual void saveCount(const QVariantList& lines, const QString& notes, StoreReply<> reply) = 0;
    virtual void deleteCount(qint64 reportId, StoreReply<> reply) = 0;

    // A voucher as its form holds it, dated date, its lines read against
    // items; branch: the store-room picked for it. The company server's is
    // sent once (a voucher whose reply was lost is looked for before it is
    // sent again); unsure with no words: a question let go, nothing sent.
    virtual void addVoucher(const WarehouseVoucherForm& form, const QString& type, const QDateTime& date,
                            const QList<WarehouseItemModel>& items, const std::optional<QString>& branch,
                            StoreReply<> reply) = 0;
    virtual void deleteVoucher(const QString& id, StoreReply<> reply) = 0;
};
