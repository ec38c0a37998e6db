#pragma once

#include <QPointer>

#include "controller/stock/stock_view_controller.h"
#include "widget/stock/stock_change_dialog.h"

// Draws the stock screen's update dialog from its controller: the row's
// product, quantity and unit, the new quantity, the reason and the notes.
// The controller keeps every value and decides; the dialog goes when the
// controller closes it.
class StockUpdateDialog : public StockChangeDialog {
    Q_OBJECT
public:
    explicit StockUpdateDialog(StockViewController* controller, QWidget* parent = nullptr);

    QComboBox* reasonBox() const { return m_choice; }
    QPushButton* updateButton() const { return m_confirm; }

private:
    QPointer<StockViewController> m_c;
};
