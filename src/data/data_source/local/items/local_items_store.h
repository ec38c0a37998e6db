#pragma once

#include "data/data_source/local/categories/local_categories_data.h"
#include "data/data_source/local/items/local_items_data.h"
#include "data/store/items_store.h"

// The items of the SQLite file: the list read as it is shown, a search's
// count and first page on a worker; the forms' writes one commit each (the
// picked image copied into the images folder first).
class LocalItemsStore : public ItemsStore {
public:
    bool online() const override { return false; }

    void categories(StoreReply<QList<CategoriesModel>> reply) override;
    void add(const ItemDraft& item, StoreReply<qint64> reply) override;
    void edit(const ItemDraft& item, StoreReply<> reply) override;
    void units(const QVariant& itemId, StoreReply<QList<ItemUnit>> reply) override;
    void addons(const QVariant& itemId, StoreReply<QList<ItemAddons>> reply) override;
    void unitsAndAddons(const QVariant& itemId, StoreReply<ItemRows> reply) override;

    bool readsAsShown() const override { return true; }
    StoreAnswer<Rows> shown(const QString& text, const std::optional<QString>& categoryId) override;
    void search(const QString& text, const std::optional<QString>& categoryId, const SearchGate& gate,
                StoreReply<Rows> reply) override;
    void readRows(ItemsModel& item) const override;
    QList<std::pair<QString, QString>> listedCategories() const override;
    void remove(const QString& id, const QString& image, StoreReply<> reply) override;

    // The rows of a LocalItemsData::listRows query, their count and first
    // page read on a worker over its own read-only connection (after gate,
    // with text), the rows past them a page at a time as they are asked for;
    // done gets them on receiver's thread, refused with the read's error.
    static void readOnWorker(QObject* receiver, const SqlRowsQuery& query, const QString& text, const SearchGate& gate,
                             std::function<void(StoreAnswer<Rows>)> done);

private:
    LocalItemsData m_data;
    LocalCategoriesData m_categories;
};
