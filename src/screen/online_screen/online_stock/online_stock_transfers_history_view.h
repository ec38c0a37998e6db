#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

#include "controller/online_controller/stock/online_stock_transfers_history_controller.h"
class CustomTableViewScreen;
class HandlingDataView;
class QComboBox;
class QPushButton;
class StockStatCard;

// The transfers of one item between branches. The page makes and registers
// its own controller for the item it was opened with.
class OnlineStockTransfersHistoryView : public QWidget {
    Q_OBJECT
public:
    OnlineStockTransfersHistoryView(std::optional<QString> itemId, std::optional<QString> itemName,
                                    QWidget* parent = nullptr);

    // "Transfer Log - " and the name, or "Transfer Log" without one.
    static QString titleFor(const std::optional<QString>& itemName);
    // The total as the card shows it: the nearest whole number.
    static int wholeTotal(double total);
    QString title() const { return m_title; }
    OnlineStockTransfersHistoryController* controller() const { return m_c; }
    CustomTableViewScreen* list() const { return m_list; }
    HandlingDataView* statusView() const { return m_view; }
    QComboBox* periodBox() const { return m_period; }
    QPushButton* refreshButton() const { return m_refresh; }
    QPushButton* resetButton() const { return m_reset; }
    // Operations, quantity, branches.
    const QList<StockStatCard*>& statCards() const { return m_cards; }

private:
    QWidget* buildFilters();
    void refresh();

    QPointer<OnlineStockTransfersHistoryController> m_c;
    QString m_title;
    CustomTableViewScreen* m_list = nullptr;
    HandlingDataView* m_view = nullptr;
    QComboBox* m_period = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_reset = nullptr;
    QList<StockStatCard*> m_cards;
};
