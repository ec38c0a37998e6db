#pragma once

#include "data/model/branches_model.h"
#include "data/model/managers_model.h"
#include "data/model/stock_model.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The item stock of the stock screen and its adjustments log, from either
// system. The local file holds one branch's stock and nobody's role; the
// company server holds every branch's, moves stock between them and keeps
// its own record of each user.
class StockStore {
public:
    virtual ~StockStore() = default;

    // Whether the rows are of several branches that stock moves between, and
    // the user's role is the server's record of them (not the local rights).
    virtual bool online() const = 0;

    // Every stock row; rows that cannot be read are left out.
    virtual void rows(StoreReply<QList<StockModel>> reply) = 0;
    // Sets the row's quantity (quantityText an unsigned decimal) with its reason
    // and notes; refused with the store's words, or empty ones when it gave none.
    virtual void updateQuantity(const StockModel& record, const QString& quantityText, const QString& reason,
                                const QString& notes, StoreReply<> reply) = 0;
    // The log of one stock row, as the screen reads it.
    virtual void adjustments(const std::optional<QString>& stockId, StoreReply<QList<QVariantMap>> reply) = 0;

    // Only where online(): the branches, the record of the user with that id
    // (empty when the list holds none), and the move of a quantity to another
    // branch (unsure when it may already be stored; empty when the person let
    // the question go and nothing was sent).
    virtual void branchList(StoreReply<QList<BranchesModel>> reply) { reply(StoreAnswer<QList<BranchesModel>>::empty()); }
    virtual void manager(const QString& id, StoreReply<ManagersModel> reply) {
        (void)id;
        reply(StoreAnswer<ManagersModel>::empty());
    }
    virtual void transfer(const StockModel& record, const QString& targetBranchId, const QString& quantityText,
                          const QString& notes, StoreReply<> reply) {
        (void)record, (void)targetBranchId, (void)quantityText, (void)notes;
        reply(StoreAnswer<>::refused({}));
    }
};
