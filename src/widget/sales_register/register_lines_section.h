#pragma once

#include "controller/sales/sales_invoice_view_controller.h"
#include "widget/register_kit/register_lines_host.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CustomDataTable;
class ItemPanelDialog;
class QPushButton;
class SalesInvoiceDetailModel;

// The lines of the invoice a register (local store or company server) shows: item, unit, quantity, price,
// add-ons and total, with the add-ons view, the edit and the delete of a
// line and the "Add Item" button. A locked invoice (past its window or
// counted by a closed shift) answers the changing actions with one warning.
class RegisterLinesSection : public QWidget {
    Q_OBJECT
public:
    // What the section reads and asks of its register: the shared link and
    // the add-line dialog.
    struct Host : RegisterLinesHost<SalesInvoiceModel> {
        // The add-line dialog for the shown invoice (not yet opened).
        std::function<QWidget*()> makeAddDialog;
    };

    explicit RegisterLinesSection(SalesInvoiceViewControllerImp* controller, QWidget* parent = nullptr);
    RegisterLinesSection(Host host, QWidget* parent = nullptr);

    void refresh();
    CustomDataTable* table() const { return m_table; }
    QPushButton* addButton() const { return m_add; }

    // The dialogs, opened over this section's window (what the row buttons do).
    ItemPanelDialog* showAddonsDialog(qint64 lineId);
    ItemPanelDialog* showEditDialog(qint64 lineId);
    ItemPanelDialog* showDeleteConfirmation(qint64 lineId);
    // The add-item dialog, or the lock warning (nullptr then).
    QWidget* showAddItemDialog();

    void lockWarning() const;

private:
    const SalesInvoiceDetailModel* lineOf(qint64 lineId) const;

    static Host localHost(SalesInvoiceViewControllerImp* controller);
    const SalesInvoiceModel* invoice() const;

    Host m_h;
    QPointer<QObject> m_owner;
    CustomDataTable* m_table = nullptr;
    QPushButton* m_add = nullptr;
};
