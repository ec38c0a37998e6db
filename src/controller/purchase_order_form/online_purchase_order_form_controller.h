#pragma once

#include "controller/purchase_order_form/purchase_order_form_controller.h"
#include "core/class/crud.h"
#include "controller/branches/branches_mixin.h"
#include "data/data_source/remote/purchase_orders/online_purchase_orders_data.h"

#include <QJsonObject>

// The online form: suppliers and items of the controller's branch from the
// server, the order sent in one request whose lines travel as JSON text.
// The server numbers the order and computes its amounts.
class OnlinePurchaseOrderFormController : public PurchaseOrderFormController {
    Q_OBJECT
public:
    bool isLocal() const override { return false; }

    BranchesMixin& branchesMixin() { return m_branches; }
    void _loadSuppliers();
    void _loadItems();
    // The lines as the "items" field: a JSON array of the lines' ten keys.
    QString _encodeItems() const;

protected:
    using PurchaseOrderFormController::PurchaseOrderFormController;

    // The branches first; then the first branch when none is chosen, and the loads.
    void startLoads();
    void send(bool asNew);
    Crud::FormFields requestFields(bool asNew) const;

    BranchesMixin m_branches{this};
    OnlinePurchaseOrdersData m_data;
};

class OnlinePurchaseOrdersAddControllerImp : public OnlinePurchaseOrderFormController {
    Q_OBJECT
public:
    explicit OnlinePurchaseOrdersAddControllerImp(QObject* parent = nullptr);
    bool isEdit() const override { return false; }
    void onInit() override;
    void save() override { saveOrder(); }
    void saveOrder() { send(true); }
};

class OnlinePurchaseOrdersEditControllerImp : public OnlinePurchaseOrderFormController {
    Q_OBJECT
public:
    explicit OnlinePurchaseOrdersEditControllerImp(QObject* parent = nullptr);
    bool isEdit() const override { return true; }
    void onInit() override;
    void save() override { saveEdit(); }
    void saveEdit() { send(false); }
    const std::optional<PurchaseOrderModel>& order() const { return m_order; }
};
