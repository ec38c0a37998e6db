#pragma once

#include "controller/purchases/purchases_invoice_view_controller.h"
#include "widget/purchases_register/custom_add_invoice_item_dialog.h"
#include "widget/register_kit/register_lines_host.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CustomDataTable;
class ItemPanelDialog;
class QPushButton;
class PurchaseInvoiceDetailModel;

// The lines of the purchase invoice a register (local store or company
// server) shows: item, unit, quantity, price and total, with the edit and
// the delete of a line and the "Add Item" button. Once the invoice's edit
// window has closed, the rows are tinted and every changing action answers
// with one warning.
class PurchasesLinesSection : public QWidget {
    Q_OBJECT
public:
    // What the section reads and asks of its register: the shared link and
    // the adding of a line.
    struct Host : RegisterLinesHost<PurchaseInvoiceModel> {
        std::function<void(qint64 invoiceId, qint64 itemId, const QString& itemName, const QString& unit,
                           double quantity, double lineTotal, double unitPrice)>
            add;
        // The add-line dialog with its action (not yet opened); the local
        // store's dialog when unset.
        std::function<CustomAddInvoiceItemDialog*(CustomAddInvoiceItemDialog::AddAction)> makeAddDialog;
    };

    explicit PurchasesLinesSection(PurchasesInvoiceViewControllerImp* controller, QWidget* parent = nullptr);
    PurchasesLinesSection(Host host, QWidget* parent = nullptr);

    void refresh();
    CustomDataTable* table() const { return m_table; }
    QPushButton* addButton() const { return m_add; }

    // What the row buttons and the add button do; nullptr after the warning.
    ItemPanelDialog* showEditDialog(qint64 lineId);
    ItemPanelDialog* showDeleteDialog(qint64 lineId);
    ItemPanelDialog* showAddItemDialog();

private:
    static Host localHost(PurchasesInvoiceViewControllerImp* controller);
    const PurchaseInvoiceModel* invoice() const;
    const PurchaseInvoiceDetailModel* lineOf(qint64 lineId) const;
    bool isLocked() const;
    bool warnIfClosed() const;

    Host m_h;
    QPointer<QObject> m_owner;
    CustomDataTable* m_table = nullptr;
    QPushButton* m_add = nullptr;
};
