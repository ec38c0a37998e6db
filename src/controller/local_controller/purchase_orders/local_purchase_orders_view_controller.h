#pragma once

#include "controller/purchase_orders/purchase_orders_view_controller.h"
#include "data/data_source/local/purchase_orders/local_purchase_orders_data.h"

#include <QVariantMap>

// The local purchase-order register: the orders of the database for the
// current filters (read as the cards are shown), the counts of every order whatever the filters, and the
// conversion through the local store (invoice, stock, balance, entry and
// the order's mark in one commit).
class LocalPurchaseOrdersViewControllerImp : public PurchaseOrdersViewController {
    Q_OBJECT
public:
    explicit LocalPurchaseOrdersViewControllerImp(QObject* parent = nullptr);

    QVariantMap stats;

    bool isLocal() const override { return true; }
    void onInit() override { getData(); }
    void onRevisit() override { getData(); }
    void load(std::function<void()> done) override;
    void clearFilters();
    int chipCount(const QString& status) const override;
    // The order read with its lines.
    std::optional<PurchaseOrderModel> findOrder(qint64 id) const override;

protected:
    void removeOrder(qint64 id) override;
    void doDelete(qint64 id) override;
    void doUpdateStatus(qint64 id, const QString& status) override;
    void doConvert(qint64 id, const QString& method, double taxPercent, double discountPercent) override;

private:
    // The orders of the filters as a paged query, its first page read.
    void readOrders();

    LocalPurchaseOrdersData m_store;
};

using LocalPurchaseOrdersViewController = LocalPurchaseOrdersViewControllerImp;
