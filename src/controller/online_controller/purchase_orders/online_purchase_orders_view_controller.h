#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/purchase_orders/purchase_orders_view_controller.h"
#include "data/data_source/remote/purchase_orders/online_purchase_orders_data.h"

#include <QJsonObject>

// The online purchase-order register: the orders the company server lists
// for this controller's branch and filters (its chips count the loaded
// list), and the server's delete, state change and conversion; after a
// conversion the client posts the purchase entry's summary.
class OnlinePurchaseOrdersViewControllerImp : public PurchaseOrdersViewController {
    Q_OBJECT
public:
    explicit OnlinePurchaseOrdersViewControllerImp(QObject* parent = nullptr);

    bool isLocal() const override { return false; }
    void onInit() override;
    void onRevisit() override { getData(); }
    void load(std::function<void()> done) override;
    int chipCount(const QString& status) const override;

    BranchesMixin& branchesMixin() { return m_branches; }

protected:
    void doDelete(qint64 id) override;
    void doUpdateStatus(qint64 id, const QString& status) override;
    void doConvert(qint64 id, const QString& method, double taxPercent, double discountPercent) override;

private:
    // The purchase entry of a converted invoice, read through the purchases'
    // source and booked once through the order's guard (bookedBefore: the
    // order's invoice of that number was booked before this conversion);
    // then runs next. Failures go to the console only.
    void postEntry(const QString& orderId, const QString& invoiceId, bool bookedBefore, const QString& method,
                   const QString& userId, std::function<void()> next);
    static QString messageOf(const QJsonObject& reply, const QString& fallback);

    BranchesMixin m_branches{this};
    OnlinePurchaseOrdersData m_data;
    quint64 m_loadTicket = 0;
};

using OnlinePurchaseOrdersViewController = OnlinePurchaseOrdersViewControllerImp;
