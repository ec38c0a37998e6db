#pragma once

#include "controller/purchase_order_form/purchase_order_form_controller.h"
#include "data/data_source/local/purchase_orders/local_purchase_orders_data.h"

#include <QVariantMap>

// The local form: suppliers and items from the database, the order written
// through the local store in one transaction.
class LocalPurchaseOrderFormController : public PurchaseOrderFormController {
    Q_OBJECT
public:
    bool isLocal() const override { return true; }

    void _loadSuppliers();
    void _loadItems();

    // How long a saved form waits before it leaves for the register.
    void setLeaveDelayForTesting(int ms) { m_leaveDelayMs = ms; }

protected:
    using PurchaseOrderFormController::PurchaseOrderFormController;

    // Suppliers and items, read once the event loop next runs.
    void startLoads();
    // Writes the order: the new order or the edit of m_order.
    void write(bool asNew);
    QVariantMap orderMap(bool asNew) const;

    LocalPurchaseOrdersData m_store;
    int m_leaveDelayMs = 1000;
};

class LocalPurchaseOrdersAddControllerImp : public LocalPurchaseOrderFormController {
    Q_OBJECT
public:
    explicit LocalPurchaseOrdersAddControllerImp(QObject* parent = nullptr);
    bool isEdit() const override { return false; }
    void onInit() override;
    void save() override { saveOrder(); }
    void saveOrder() { write(true); }
};

class LocalPurchaseOrdersEditControllerImp : public LocalPurchaseOrderFormController {
    Q_OBJECT
public:
    explicit LocalPurchaseOrdersEditControllerImp(QObject* parent = nullptr);
    bool isEdit() const override { return true; }
    void onInit() override;
    void save() override { saveEdit(); }
    void saveEdit() { write(false); }
    const std::optional<PurchaseOrderModel>& order() const { return m_order; }
    // The state of the order being edited, as onInit takes it from the route.
    void startEditing(const PurchaseOrderModel& order) { startFrom(order, true); }
};
