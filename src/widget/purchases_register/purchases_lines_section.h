#pragma once

#include "controller/local_controller/purchases/local_purchases_invoice_view_controller.h"

#include <QPointer>
#include <QWidget>

class CustomDataTable;
class ItemPanelDialog;
class QPushButton;
class PurchaseInvoiceDetailModel;

// The lines of the purchase invoice the register shows: item, unit,
// quantity, price and total, with the edit and the delete of a line and the
// "Add Item" button. Once the invoice's edit window has closed, the rows are
// tinted and every changing action answers with one warning.
class PurchasesLinesSection : public QWidget {
    Q_OBJECT
public:
    explicit PurchasesLinesSection(LocalPurchasesInvoiceViewControllerImp* controller, QWidget* parent = nullptr);

    void refresh();
    CustomDataTable* table() const { return m_table; }
    QPushButton* addButton() const { return m_add; }

    // What the row buttons and the add button do; nullptr after the warning.
    ItemPanelDialog* showEditDialog(qint64 lineId);
    ItemPanelDialog* showDeleteDialog(qint64 lineId);
    ItemPanelDialog* showAddItemDialog();

private:
    const PurchaseInvoiceDetailModel* lineOf(qint64 lineId) const;
    bool warnIfClosed() const;

    QPointer<LocalPurchasesInvoiceViewControllerImp> m_c;
    CustomDataTable* m_table = nullptr;
    QPushButton* m_add = nullptr;
};
