#pragma once

#include "core/table/sql_paged_rows.h"
#include "data/model/categories_model.h"
#include "data/model/item_addons.h"
#include "data/model/item_unit.h"
#include "data/model/items_model.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <utility>

// An item as its add or edit form holds it. Rows as the form keeps them:
// "unit_name_ar", "unit_name_en", "unit_price" (a number), "quantity";
// "addons_name_ar", "addons_name_en", "addons_price".
struct ItemDraft {
    QString nameAr, nameEn, descriptionAr, descriptionEn;
    QString barcode;
    QString categoryId;
    QString branchId;  // the branch it belongs to, where items belong to branches
    QList<QVariantMap> units, addons;
    std::optional<QString> pickedImage;  // a picked file, not yet copied or sent
    // An edit: the stored item's id and image.
    QString id;
    QString storedImage;
};

// An item's units and add-ons as a cart dialog reads them.
struct ItemRows {
    QList<ItemUnit> units;
    QList<ItemAddons> addons;
};

// Who asks for the items list: the user type and, for a user bound to his
// branch, that branch.
struct ItemsScope {
    QString userType;
    std::optional<QString> branchId;
};

// The items of one system: the local SQLite file (the list read as it is
// shown, a page at a time, searched in SQL) or the company server (the
// whole list per opening, narrowed by the controller).
class ItemsStore {
public:
    using Rows = SqlPagedRows<ItemsModel>;
    // Runs on the worker before a search reads, with its text.
    using SearchGate = std::function<void(const QString& text)>;

    virtual ~ItemsStore() = default;

    // The company server's store: its screens' routes, its items belong to
    // branches (the forms send one, the list filters by one).
    virtual bool online() const = 0;

    // --- the forms
    // The categories of the form's drop-down (the installation's branch
    // online). done with them; refused: the list stays as it was;
    // unreachable with how.
    virtual void categories(StoreReply<QList<CategoriesModel>> reply) = 0;
    // The categories of any branch (online); done with none when unreachable.
    virtual void categoriesOfBranch(const QString& branchId, StoreReply<QList<CategoriesModel>> reply) {
        (void)branchId;
        reply(StoreAnswer<QList<CategoriesModel>>::done());
    }
    // Saves a new item: done with its id (0 when the server does not say);
    // refused; unreachable with how.
    virtual void add(const ItemDraft& item, StoreReply<qint64> reply) = 0;
    // Rewrites the stored item: done; refused; unreachable with how.
    virtual void edit(const ItemDraft& item, StoreReply<> reply) = 0;
    // An item's units (resp. add-ons) in stored order; refused for an unknown
    // item or any error.
    virtual void units(const QVariant& itemId, StoreReply<QList<ItemUnit>> reply) = 0;
    virtual void addons(const QVariant& itemId, StoreReply<QList<ItemAddons>> reply) = 0;
    // Both, as a cart dialog opens (the local file; refused online).
    virtual void unitsAndAddons(const QVariant& itemId, StoreReply<ItemRows> reply) {
        (void)itemId;
        reply(StoreAnswer<ItemRows>::refused({}));
    }

    // --- the list
    // The list is read as it is shown (count and the rows on screen from
    // SQL, searched and filtered there); else load gives the whole list.
    virtual bool readsAsShown() const = 0;
    // The whole list: done with the items; empty; refused; unreachable with how.
    virtual void load(const ItemsScope& scope, StoreReply<QList<ItemsModel>> reply) {
        (void)scope;
        reply(StoreAnswer<QList<ItemsModel>>::empty());
    }
    // A list read as shown: the items holding `text` (all when empty) of the
    // category (every one when none), counted and read here; refused with
    // the read's error.
    virtual StoreAnswer<Rows> shown(const QString& text, const std::optional<QString>& categoryId) {
        (void)text, (void)categoryId;
        return StoreAnswer<Rows>::refused({});
    }
    // The same searched on a worker (after gate): its count and first page;
    // refused with the read's error.
    virtual void search(const QString& text, const std::optional<QString>& categoryId, const SearchGate& gate,
                        StoreReply<Rows> reply) {
        (void)text, (void)categoryId, (void)gate;
        reply(StoreAnswer<Rows>::refused({}));
    }
    // A shown row's units and add-ons read into it (a list read as shown).
    virtual void readRows(ItemsModel& item) const { (void)item; }
    // Each category that has items, in the order its first item comes (a
    // list read as shown): (id, name).
    virtual QList<std::pair<QString, QString>> listedCategories() const { return {}; }
    // Deletes the item (and its image online); refused with the server's
    // words (empty when none), unreachable.
    virtual void remove(const QString& id, const QString& image, StoreReply<> reply) = 0;
};
