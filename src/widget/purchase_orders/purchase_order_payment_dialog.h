#pragma once

#include "controller/purchase_orders/purchase_orders_view_controller.h"
#include "widget/items/item_panel_dialog.h"

#include <optional>

class QComboBox;

// "Convert to Purchase Invoice": the payment method drop-down over the
// register, then Cancel or Convert. It opens on the method it is given.
class PurchaseOrderPaymentDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    PurchaseOrderPaymentDialog(const QList<PurchaseOrdersViewController::PaymentChoice>& methods, const QString& initial,
                               QWidget* parent = nullptr);

    // Opens over from's window without waiting; answer runs once it closed.
    static PurchaseOrderPaymentDialog* ask(QWidget* from,
                                           const QList<PurchaseOrdersViewController::PaymentChoice>& methods,
                                           const QString& initial, PurchaseOrdersViewController::PaymentAnswer answer);

    QComboBox* methodBox() const { return m_box; }
    std::optional<QString> chosen() const { return m_chosen; }

private:
    QComboBox* m_box = nullptr;
    std::optional<QString> m_chosen;
};
