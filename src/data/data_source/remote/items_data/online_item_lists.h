#pragma once

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/class/status_request.h"
#include "data/model/items_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The company server's item lists as both online entry pages read them (the
// till's item browser and the purchase entry): every request names the
// user's scope ("branch_id" only for users bound to a branch), "All" is read
// from the reply's bytes in one pass, and a reply that comes after a newer
// request of its kind is dropped, so what is shown always belongs to the
// last choice. The data source is the caller's (any with getAllItemsData,
// getCategoriesData, getItemsData).
class OnlineItemLists {
public:
    // The category list is read only under "success"; any other answer is
    // its failure state.
    static constexpr CrudOutcome::ListReading kCategoriesReading = CrudOutcome::ListReading::failureUnlessSuccess;

    // "user_type" and, for a user who may not see every branch (seesAll
    // false), "branch_id" of his branch when he has one.
    static Crud::FormFields requestFields(bool seesAll, const std::optional<QString>& branchId);

    // What a reply gives: the state to show and, where it gives any, the items.
    struct Read {
        StatusRequest status = StatusRequest::none;
        std::optional<QList<ItemsModel>> items;
    };
    // An "All" reply (bytes in CrudResult::body); unreadable: the state of
    // bytes that are no reply.
    static Read readAllItems(const CrudResult& reply, StatusRequest unreadable);
    // A category's items ("data": a list, or one record).
    static Read readCategoryItems(const CrudResult& reply);
    // The categories of the reply ("categories"."data") appended to out.
    static StatusRequest readCategories(const CrudResult& reply, QList<QVariantMap>& out);

    // "All"; a category's reply still on its way is no longer wanted.
    template <class Data>
    void requestAll(const Data& data, const Crud::FormFields& fields, QObject* receiver, Crud::Callback take) {
        ++m_categoryLoad;
        const quint64 load = ++m_allLoad;
        data.getAllItemsData(fields, receiver, [this, load, take = std::move(take)](const CrudResult& r) {
            if (load == m_allLoad) take(r);
        });
    }
    // One category's items: fields with the category's "id".
    template <class Data>
    void requestCategory(const Data& data, Crud::FormFields fields, const QString& categoryId, QObject* receiver,
                         Crud::Callback take) {
        const quint64 load = ++m_categoryLoad;
        fields.append({QStringLiteral("id"), categoryId});
        data.getItemsData(fields, receiver, [this, load, take = std::move(take)](const CrudResult& r) {
            if (load == m_categoryLoad) take(r);
        });
    }

private:
    quint64 m_allLoad = 0;
    quint64 m_categoryLoad = 0;
};
