#pragma once

#include "data/store/items_excel_store.h"

// The items Excel export and import over the local database: every
// category, every item, one transaction per import. Answers at once.
class LocalItemsExcelStore : public ItemsExcelStore {
public:
    bool online() const override { return false; }
    bool exportBranchUnchosen() const override { return false; }
    void exportCategories(StoreReply<QList<CategoriesModel>> reply) override;
    void branchCategories(const QString& branchId, StoreReply<QList<CategoriesModel>> reply) override;
    void exportItems(StoreReply<QList<ItemsModel>> reply) override;
    std::unique_ptr<ItemsImportSink> importSink(const QString& branchId, const QString& categoryId,
                                                QObject* receiver) override;
};
