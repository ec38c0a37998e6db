#pragma once

#include "data/data_source/local/purchase_orders/local_purchase_orders_data.h"
#include "data/store/purchase_orders_store.h"

// The purchase orders of the local database: the register's paged query and
// the counts of every order, the conversion through the local purchase
// store (invoice, stock, balance, entry and the order's mark in one commit),
// suppliers and items from the file, the order written in one transaction.
// Answers at once.
class LocalPurchaseOrdersStore : public PurchaseOrdersStore {
public:
    bool online() const override { return false; }
    bool branches() const override { return false; }
    bool readsAsShown() const override { return true; }

    void list(const PurchaseOrdersFilter& filter, SqlPagedRows<PurchaseOrderModel>& rows,
              StoreReply<PurchaseOrdersRead> reply) override;
    void requery(const PurchaseOrdersFilter& filter, SqlPagedRows<PurchaseOrderModel>& rows) override;
    std::optional<PurchaseOrderModel> order(qint64 id) const override;
    void remove(qint64 id, StoreReply<QString> reply) override;
    void setStatus(qint64 id, const QString& status, StoreReply<QString> reply) override;
    void convert(qint64 id, const PurchaseOrderConversion& how, StoreReply<QString> reply) override;

    void suppliers(const QString& branchId, StoreReply<QList<SupplierModel>> reply) override;
    void catalogue(const std::optional<QString>& branchId, StoreReply<QList<ItemsModel>> reply) override;
    void save(const PurchaseOrderDraft& draft, StoreReply<QString> reply) override;

private:
    LocalPurchaseOrdersData m_data;
};
