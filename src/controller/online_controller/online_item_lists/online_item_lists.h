#pragma once

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/class/status_request.h"
#include "controller/branches/branches_mixin.h"
#include "controller/sales/paused_search.h"
#include "controller/sales/pos_barcode_index.h"
#include "data/model/items_model.h"

#include <QList>
#include <QVariantMap>

#include <functional>
#include <optional>

// The company server's item lists as both online entry pages read them (the
// till's item browser and the purchase entry): every request names the
// user's scope ("branch_id" only for users bound to a branch), "All" is read
// from the reply's bytes in one pass, and a reply that comes after a newer
// request of its kind is dropped, so what is shown always belongs to the
// last choice. Held by the controller as a member; the data source is the
// controller's (any with getAllItemsData, getCategoriesData, getItemsData).
class OnlineItemLists {
public:
    // The category list is read only under "success"; any other answer is
    // its failure state.
    static constexpr CrudOutcome::ListReading kCategoriesReading = CrudOutcome::ListReading::failureUnlessSuccess;

    explicit OnlineItemLists(Controller* host) : m_branches(host) {}

    BranchesMixin& branches() { return m_branches; }
    const BranchesMixin& branches() const { return m_branches; }

    // "user_type" and, for a user who may not see every branch, "branch_id".
    Crud::FormFields requestFields() const;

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

    // The last "All" reply's items, held as the server sent them (it sends
    // them whole): their folded names and barcodes made once per reply, a
    // typed search over them on a worker, a scan one hash look-up.
    void hold(QList<ItemsModel> items);
    const QList<ItemsModel>& held() const { return m_held; }
    void searchHeld(QObject* receiver, const PausedSearch::Gate& gate, const QString& text,
                    std::function<void(QList<ItemsModel> found)> done) const {
        PausedSearch::heldItems(receiver, m_held, m_keys, m_keyStarts, gate, text, std::move(done));
    }
    std::optional<ItemsModel> heldWithBarcode(const QString& code);

private:
    BranchesMixin m_branches;
    QList<ItemsModel> m_held;
    // PosItemCatalogue::buildKeys of m_held.
    QString m_keys;
    QList<qsizetype> m_keyStarts;
    PosBarcodeIndex m_barcodes;
    quint64 m_allLoad = 0;
    quint64 m_categoryLoad = 0;
};
