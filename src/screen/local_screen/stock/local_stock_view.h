#pragma once

#include <QPointer>

#include "controller/stock/stock_view_controller.h"
#include "widget/stock/stock_update_dialog.h"
#include "widget/stock/stock_view_base.h"

// The local stock screen: statistics, the low-stock chip, refresh and print,
// and the list of stock rows with the edit button and the row menu that
// leads to the row's adjustment log.
class LocalStockView : public StockViewBase {
    Q_OBJECT
public:
    explicit LocalStockView(QWidget* parent = nullptr);

    StockUpdateDialog* updateDialog() const { return m_dialog; }

    // "Low Stock • Search", one of them, or "All Data".
    static QString _getStatisticsLabel(bool lowStock, bool searching);

private:
    QString statisticsText() const override;
    TableCell rowActions() override;
    void syncDialog();

    QPointer<StockViewController> m_c;
    QPointer<StockUpdateDialog> m_dialog;
};
