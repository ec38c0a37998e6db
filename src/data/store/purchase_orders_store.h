#pragma once

#include "core/class/status_request.h"
#include "core/table/sql_paged_rows.h"
#include "data/model/items_model.h"
#include "data/model/purchase_order_model.h"
#include "data/model/supplier_model.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The register's filters and the branch the list is read for.
struct PurchaseOrdersFilter {
    QString status;
    QString startDate;
    QString endDate;
    QString branchId;
};

// What a register load gives the controller.
struct PurchaseOrdersRead {
    StatusRequest status = StatusRequest::none;
    // The server's list as it came; the local file's orders are set on the
    // rows as a paged query, read as the cards are shown.
    std::optional<QList<PurchaseOrderModel>> came;
    // The counts of every order whatever the filters ("total",
    // "draft_count", ...); without them the chips count the loaded list.
    std::optional<QVariantMap> stats;
    // A newer load owns the list: this answer changes nothing.
    bool overtaken = false;
};

struct PurchaseOrderConversion {
    QString method;
    double taxPercent = 0;
    double discountPercent = 0;
    QString branchId;  // the purchase entry's branch on the server
};

// An order as its form saves it.
struct PurchaseOrderDraft {
    bool asNew = true;
    std::optional<qint64> id;  // the edited order's
    QString branchId;          // a new order's, on the server
    QString supplierId;
    QString supplierName;
    QString orderDate;
    QString deliveryDate;
    QString notes;
    double taxPercent = 0;
    double discountPercent = 0;
    bool taxInclusive = false;
    double totalAmount = 0;
    double taxAmount = 0;
    double discountAmount = 0;
    double finalAmount = 0;
    QList<PurchaseOrderItemModel> items;
};

// Where the purchase-order register and forms read and write. Each answer
// that is done carries the words its success dialog shows; refused carries
// the words of the error; unreachable a lost reply's words (none: nothing to
// show); empty a question let go (nothing changed, nothing shown).
class PurchaseOrdersStore {
public:
    virtual ~PurchaseOrdersStore() = default;

    // The online system's routes, payment methods and wording.
    virtual bool online() const = 0;
    // The list and forms are a branch's: the controller loads the branches first.
    virtual bool branches() const = 0;
    // The orders are read as they are shown (one order with its lines when
    // it is acted on, the list read again after a delete, the chips from
    // the counts of every order); else the loaded list is what there is.
    virtual bool readsAsShown() const = 0;

    virtual void list(const PurchaseOrdersFilter& filter, SqlPagedRows<PurchaseOrderModel>& rows,
                      StoreReply<PurchaseOrdersRead> reply) = 0;
    // Sets the filter's list on rows again (a store that reads as shown).
    virtual void requery(const PurchaseOrdersFilter& filter, SqlPagedRows<PurchaseOrderModel>& rows) = 0;
    // One order with its lines (a store that reads as shown); none when it is gone.
    virtual std::optional<PurchaseOrderModel> order(qint64 id) const = 0;
    virtual void remove(qint64 id, StoreReply<QString> reply) = 0;
    virtual void setStatus(qint64 id, const QString& status, StoreReply<QString> reply) = 0;
    virtual void convert(qint64 id, const PurchaseOrderConversion& how, StoreReply<QString> reply) = 0;

    // The form's suppliers and item catalogue; anything but done leaves the
    // suppliers as they were. The catalogue: refused keeps it as it was,
    // unreachable empties it, both with the error dialog.
    virtual void suppliers(const QString& branchId, StoreReply<QList<SupplierModel>> reply) = 0;
    virtual void catalogue(const std::optional<QString>& branchId, StoreReply<QList<ItemsModel>> reply) = 0;
    virtual void save(const PurchaseOrderDraft& draft, StoreReply<QString> reply) = 0;
};
