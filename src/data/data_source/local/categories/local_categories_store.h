#pragma once

#include "data/data_source/local/categories/local_categories_data.h"
#include "data/store/categories_store.h"

// The categories in the SQLite file. The names are written as typed; an
// untouched name is the empty text (the columns refuse NULL).
class LocalCategoriesStore : public CategoriesStore {
public:
    CategoryScreens screens() const override;
    QString branchRefusal() const override { return {}; }

    void list(StoreReply<QList<CategoriesModel>> reply) override;
    void add(const QString& nameAr, const QString& nameEn, StoreReply<> reply) override;
    void edit(const QString& id, const QString& nameAr, const QString& nameEn, StoreReply<> reply) override;
    // A delete the database refuses keeps everything and says why.
    void remove(const QString& id, StoreReply<> reply) override;
    void savePrinter(const CategoriesModel& category, StoreReply<> reply) override;

private:
    LocalCategoriesData m_data;
};
