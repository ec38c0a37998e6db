/*
 * Serves the Excel screens from the local data classes and calls each reply before returning.
 * Database errors raised by the reads become refused answers carrying their message, so they do
 * not travel on to the caller.
 */
#include "data/data_source/local/items/local_items_excel_store.h"

#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/categories/local_categories_data.h"
#include "data/data_source/local/items/local_items_data.h"
#include "data/data_source/local/items/local_items_import_sink.h"

void LocalItemsExcelStore::exportCategories(StoreReply<QList<CategoriesModel>> reply) {
    QList<CategoriesModel> out;
    try {
        // Only the read stands inside the try: the successful reply is called after it, so an
        // error thrown by the receiver is not taken for a failed read.
        for (const QVariant& row : LocalCategoriesData().getData()) out.append(CategoriesModel::fromJson(row.toMap()));
    } catch (const SqlRunner::Error& e) {
        return reply(StoreAnswer<QList<CategoriesModel>>::refused(e.message()));
    }
    reply(StoreAnswer<QList<CategoriesModel>>::done(out));
}

// The branch id is ignored and every category is returned.
void LocalItemsExcelStore::branchCategories(const QString&, StoreReply<QList<CategoriesModel>> reply) {
    exportCategories(std::move(reply));
}

void LocalItemsExcelStore::exportItems(StoreReply<QList<ItemsModel>> reply) {
    QList<ItemsModel> items;
    try {
        items = LocalItemsData().getItems();
    } catch (const SqlRunner::Error& e) {
        return reply(StoreAnswer<QList<ItemsModel>>::refused(e.message()));
    }
    reply(StoreAnswer<QList<ItemsModel>>::done(items));
}

// The sink opens its transaction only when begin() is called on it.
std::unique_ptr<ItemsImportSink> LocalItemsExcelStore::importSink(const QString&, const QString& categoryId, QObject*) {
    return std::make_unique<LocalItemsImportSink>(categoryId);
}
