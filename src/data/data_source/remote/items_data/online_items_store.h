#pragma once

#include "core/class/crud.h"
#include "data/data_source/remote/categories_data/online_categories_data.h"
#include "data/data_source/remote/items_data/online_items_data.h"
#include "data/store/items_store.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>


// The items of the company server: the whole list per opening, read from
// the reply's bytes in one pass; the forms' saves one request each (the
// picked image sent with it), their rows as JSON texts.
class OnlineItemsStore : public ItemsStore {
public:
    OnlineItemsStore();
    ~OnlineItemsStore() override;

    bool online() const override { return true; }

    void categories(StoreReply<QList<CategoriesModel>> reply) override;
    void categoriesOfBranch(const QString& branchId, StoreReply<QList<CategoriesModel>> reply) override;
    void add(const ItemDraft& item, StoreReply<qint64> reply) override;
    void edit(const ItemDraft& item, StoreReply<> reply) override;
    void units(const QVariant& itemId, StoreReply<QList<ItemUnit>> reply) override;
    void addons(const QVariant& itemId, StoreReply<QList<ItemAddons>> reply) override;

    bool readsAsShown() const override { return false; }
    void load(const ItemsScope& scope, StoreReply<QList<ItemsModel>> reply) override;
    void remove(const QString& id, const QString& image, StoreReply<> reply) override;

    // The installation's selected branch, "1" when none is stored.
    static QString installationBranchId();
    // The fields a save sends: an add's nine, an edit's eleven.
    static QVariantMap addFields(const ItemDraft& item);
    static QVariantMap editFields(const ItemDraft& item);
    // The fields a list load sends.
    static QVariantMap loadFields(const ItemsScope& scope);
    // A whole list reply as its bytes.
    static StoreAnswer<QList<ItemsModel>> readList(const QByteArray& body);

    // Rows as the server reads them. Qt's JSON writer prints 0.0 as 0 and
    // 12.0 as 12; the server is given prices with their decimal point, so the
    // text is written here: keys in row order, texts escaped, numbers as
    // numbers ("quantity" whole, prices with a fraction).
    static QString unitsJson(const QList<QVariantMap>& rows);
    static QString addonsJson(const QList<QVariantMap>& rows);

private:
    static QString rowsJson(const QList<QVariantMap>& rows, const QStringList& keys);

    // Owns a client of its own when none is registered (a list built on its own).
    QObject m_owner;
    OnlineItemsData m_items;
    OnlineCategoriesData m_categories;
};
