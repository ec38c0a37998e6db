#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

#include "widget/stock/stock_adjustments_filter_bar.h"

#include "controller/online_controller/stock/online_stock_adjustments_history_controller.h"
class CustomTableViewScreen;
class HandlingDataView;
class QComboBox;
class QPushButton;
class StockStatCard;

// The server's log of one stock row. The page makes and registers its own
// controller for the row it was opened with, so each opening starts afresh.
class OnlineStockAdjustmentsHistoryView : public QWidget {
    Q_OBJECT
public:
    OnlineStockAdjustmentsHistoryView(std::optional<QString> stockId, std::optional<QString> itemName,
                                      QWidget* parent = nullptr);

    // "Adjustment Log - " and the name, or "Adjustment Log" without one.
    static QString titleFor(const std::optional<QString>& itemName);
    QString title() const { return m_title; }
    OnlineStockAdjustmentsHistoryController* controller() const { return m_c; }
    CustomTableViewScreen* list() const { return m_list; }
    HandlingDataView* statusView() const { return m_view; }
    QComboBox* periodBox() const { return m_filters->periodBox(); }
    QComboBox* reasonBox() const { return m_filters->reasonBox(); }
    QComboBox* typeBox() const { return m_filters->typeBox(); }
    QPushButton* refreshButton() const { return m_filters->refreshButton(); }
    QPushButton* resetButton() const { return m_filters->resetButton(); }
    // Adjustments, increases, decreases, purchases, sales.
    const QList<StockStatCard*>& statCards() const { return m_cards; }

private:
    QWidget* buildFilters();
    void refresh();

    QPointer<OnlineStockAdjustmentsHistoryController> m_c;
    QString m_title;
    CustomTableViewScreen* m_list = nullptr;
    HandlingDataView* m_view = nullptr;
    StockAdjustmentsFilterBar* m_filters = nullptr;
    QList<StockStatCard*> m_cards;
};
