#pragma once

#include <QPointer>

#include "controller/stock/stock_view_controller.h"
#include "widget/stock/stock_change_dialog.h"

// The online stock screen's two dialogs, drawn from the controller, which
// keeps every value and decides; each goes when the controller closes it.
// Their quantity fields take only an unsigned decimal number.
class OnlineStockChangeDialog : public StockChangeDialog {
    Q_OBJECT
public:
    enum class Kind { Update, Transfer };
    OnlineStockChangeDialog(Kind kind, StockViewController* controller, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    // The reason (update) or the target branch (transfer).
    QComboBox* choiceBox() const { return m_choice; }
    QPushButton* confirmButton() const { return m_confirm; }

private:
    Kind m_kind;
    QPointer<StockViewController> m_c;
};
