#pragma once

#include "data/store/items_excel_store.h"

class Crud;

// The items Excel export and import over the company server: the
// categories and items of the installation's branch, one request per
// imported item into the branch and category the import dialog chose.
class OnlineItemsExcelStore : public ItemsExcelStore {
public:
    // crud: the client the requests go through; none: the registered one,
    // else one owned by the asking controller.
    explicit OnlineItemsExcelStore(Crud* crud = nullptr) : m_crud(crud) {}

    bool online() const override { return true; }
    bool exportBranchUnchosen() const override;
    void exportCategories(StoreReply<QList<CategoriesModel>> reply) override;
    void branchCategories(const QString& branchId, StoreReply<QList<CategoriesModel>> reply) override;
    void exportItems(StoreReply<QList<ItemsModel>> reply) override;
    std::unique_ptr<ItemsImportSink> importSink(const QString& branchId, const QString& categoryId,
                                                QObject* receiver) override;

private:
    Crud* client(QObject* receiver);
    // The installation's branch, "1" when it has none.
    static QString currentBranchId();

    Crud* m_crud;
};
