#pragma once

#include "controller/purchase_order_form/purchase_order_form_controller.h"
#include "widget/purchase_orders/purchase_order_form_widget.h"

#include <QPointer>
#include <QWidget>

class ItemPickerDialog;
class PurchaseOrderFormController;
class PurchaseOrderHeaderFields;
class PurchaseOrderItemCard;
class PurchaseOrderLinesModel;
class PurchaseOrderTotalsCard;
class QLabel;
class QPushButton;
class QTableView;

// The purchase-order add and edit page of both systems: header, the lines
// (one editable list) with the item picker behind "Add Item", the totals and
// the save button. Everything shown comes from the form controller; every
// action goes to it.
class PurchaseOrderFormPage : public QWidget {
    Q_OBJECT
public:
    PurchaseOrderFormPage(PurchaseOrderFormController* form, QWidget* parent = nullptr);

    PurchaseOrderFormController* formController() const { return m_form; }
    PurchaseOrderHeaderFields* header() const { return m_header; }
    QTableView* linesView() const { return m_lines; }
    PurchaseOrderLinesModel* linesModel() const { return m_model; }
    PurchaseOrderTotalsCard* totals() const { return m_totals; }
    QPushButton* addItemButton() const { return m_addItem; }
    QPushButton* saveButton() const { return m_save; }
    QLabel* emptyLines() const { return m_empty; }
    ItemPickerDialog* picker() const { return m_picker; }

private:
    void refresh();
    void openPicker();
    void trySave();

    QPointer<PurchaseOrderFormController> m_form;
    PurchaseOrderHeaderFields* m_header = nullptr;
    QTableView* m_lines = nullptr;
    PurchaseOrderLinesModel* m_model = nullptr;
    PurchaseOrderItemCard* m_card = nullptr;
    PurchaseOrderTotalsCard* m_totals = nullptr;
    QPushButton* m_addItem = nullptr;
    QPushButton* m_save = nullptr;
    QLabel* m_empty = nullptr;
    QPointer<ItemPickerDialog> m_picker;
};
