#pragma once

#include "data/data_source/remote/purchase_orders/online_purchase_orders_data.h"
#include "data/store/purchase_orders_store.h"

#include <QJsonObject>

#include <functional>

// The company server's purchase orders of a branch: the register's list
// (only the newest load's answer is kept), delete, state change, and the
// conversion sent once, after which the purchase entry's summary is posted;
// the form's suppliers and items of the branch, a new order sent once (its
// lines as JSON text; the server numbers it and computes its amounts).
class OnlinePurchaseOrdersStore : public PurchaseOrdersStore {
public:
    bool online() const override { return true; }
    bool branches() const override { return true; }
    bool readsAsShown() const override { return false; }

    void list(const PurchaseOrdersFilter& filter, SqlPagedRows<PurchaseOrderModel>& rows,
              StoreReply<PurchaseOrdersRead> reply) override;
    void requery(const PurchaseOrdersFilter&, SqlPagedRows<PurchaseOrderModel>&) override {}
    std::optional<PurchaseOrderModel> order(qint64) const override { return std::nullopt; }
    void remove(qint64 id, StoreReply<QString> reply) override;
    void setStatus(qint64 id, const QString& status, StoreReply<QString> reply) override;
    void convert(qint64 id, const PurchaseOrderConversion& how, StoreReply<QString> reply) override;

    void suppliers(const QString& branchId, StoreReply<QList<SupplierModel>> reply) override;
    void catalogue(const std::optional<QString>& branchId, StoreReply<QList<ItemsModel>> reply) override;
    void save(const PurchaseOrderDraft& draft, StoreReply<QString> reply) override;

    // The lines as the "items" field: a JSON array of the lines' ten keys.
    static QString encodeItems(const QList<PurchaseOrderItemModel>& items);
    static Crud::FormFields requestFields(const PurchaseOrderDraft& draft);

private:
    // The purchase entry of a converted invoice, read through the purchases'
    // source and booked once through the order's guard (bookedBefore: the
    // order's invoice of that number was booked before this conversion);
    // then runs next. Failures go to the console only.
    static void postEntry(QObject* receiver, const QString& orderId, const QString& invoiceId, bool bookedBefore,
                          const QString& method, const QString& userId, const QString& branch,
                          std::function<void()> next);

    OnlinePurchaseOrdersData m_data;
    quint64 m_loadTicket = 0;
};
