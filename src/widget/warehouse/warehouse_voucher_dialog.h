#pragma once

#include "widget/warehouse/warehouse_dialog_shell.h"

class QMouseEvent;
class QStandardItemModel;
class QVBoxLayout;
class QWidget;
class WarehouseVouchers;

// The add-voucher dialog: number (online beside it the store-room picker),
// the lines (item, quantity, remove; out vouchers show each chosen item's
// stock), notes, then Cancel and Save. Every field writes straight into the
// voucher form the controller checks; a refusal leaves the dialog open.
class WarehouseVoucherDialog : public WarehouseDialogShell {
    Q_OBJECT
public:
    WarehouseVoucherDialog(WarehouseVouchers* vouchers, const QString& type, QWidget* from);

    // Draws the lines again from the form (after a line is added, removed or given an item).
    void rebuildLines();

protected:
    // A click beside the panel closes the dialog without saving.
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* buildLine(int index);

    WarehouseVouchers* m_v;
    QString m_type;
    QStandardItemModel* m_itemChoices = nullptr;
    QWidget* m_lines = nullptr;
    QVBoxLayout* m_linesLayout = nullptr;
};
