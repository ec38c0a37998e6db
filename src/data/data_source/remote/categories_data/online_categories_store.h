#pragma once

#include "data/data_source/remote/categories_data/online_categories_data.h"
#include "data/store/categories_store.h"

#include <QObject>

// The categories of the installation's branch on the company server.
class OnlineCategoriesStore : public CategoriesStore {
public:
    OnlineCategoriesStore();

    // The installation's selected branch, or "1" when none is selected.
    static QString currentBranchId();

    CategoryScreens screens() const override;
    QString branchRefusal() const override;

    void list(StoreReply<QList<CategoriesModel>> reply) override;
    void add(const QString& nameAr, const QString& nameEn, StoreReply<> reply) override;
    // The request carries the names and the id only.
    void edit(const QString& id, const QString& nameAr, const QString& nameEn, StoreReply<> reply) override;
    // refused with the server's message, when it gave one.
    void remove(const QString& id, StoreReply<> reply) override;
    void savePrinter(const CategoriesModel& category, StoreReply<> reply) override;

private:
    // Owns the client when none is registered (a store made on its own).
    QObject m_owner;
    OnlineCategoriesData m_data;
};
