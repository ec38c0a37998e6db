#pragma once

#include <QPointer>

#include <optional>

#include "controller/stock/stock_transfers_history_controller.h"
#include "widget/stock/stock_log_page.h"

class QComboBox;
class QPushButton;

// The transfers of one item between branches. The page makes and registers
// its own controller for the item it was opened with.
class OnlineStockTransfersHistoryView : public StockLogPage {
    Q_OBJECT
public:
    OnlineStockTransfersHistoryView(std::optional<QString> itemId, std::optional<QString> itemName,
                                    QWidget* parent = nullptr);

    // "Transfer Log - " and the name, or "Transfer Log" without one.
    static QString titleFor(const std::optional<QString>& itemName);
    // The total as the card shows it: the nearest whole number.
    static int wholeTotal(double total);
    StockTransfersHistoryController* controller() const { return m_c; }
    QComboBox* periodBox() const { return m_period; }
    QPushButton* refreshButton() const { return m_refresh; }
    QPushButton* resetButton() const { return m_reset; }
    // statCards(): operations, quantity, branches.

protected:
    void refresh() override;

private:
    QWidget* buildFilters();

    QPointer<StockTransfersHistoryController> m_c;
    QComboBox* m_period = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_reset = nullptr;
};
