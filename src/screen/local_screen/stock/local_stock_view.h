#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class CustomTableViewScreen;
class HandlingDataView;
#include "controller/local_controller/stock/local_stock_view_controller.h"
class QLabel;
class QMenu;
class QPushButton;
class StockStatCard;
#include "widget/stock/stock_update_dialog.h"

// The local stock screen: statistics, the low-stock chip, refresh and print,
// and the list of stock rows with the edit button and the row menu that
// leads to the row's adjustment log.
class LocalStockView : public QWidget {
    Q_OBJECT
public:
    explicit LocalStockView(QWidget* parent = nullptr);

    CustomTableViewScreen* list() const { return m_list; }
    HandlingDataView* statusView() const { return m_view; }
    QPushButton* lowStockChip() const { return m_chip; }
    QPushButton* refreshButton() const { return m_refresh; }
    QPushButton* printButton() const { return m_print; }
    // In the order total items, total entries, low stock, out of stock.
    const QList<StockStatCard*>& statCards() const { return m_cards; }
    QLabel* statisticsLabel() const { return m_statsLabel; }
    // The row menu; its one entry opens the adjustment log of the row it was opened on.
    QMenu* rowMenu() const { return m_menu; }
    StockUpdateDialog* updateDialog() const { return m_dialog; }

    // Opens the row menu for the row with that stock id.
    void openRowMenu(qint64 stockId);
    // "Low Stock • Search", one of them, or "All Data".
    static QString _getStatisticsLabel(bool lowStock, bool searching);

private:
    QWidget* _buildStockStatistics();
    QWidget* _buildControlsSection();
    void refresh();
    void syncDialog();

    QPointer<LocalStockViewControllerImp> m_c;
    CustomTableViewScreen* m_list = nullptr;
    HandlingDataView* m_view = nullptr;
    QPushButton* m_chip = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_print = nullptr;
    QList<StockStatCard*> m_cards;
    QLabel* m_statsLabel = nullptr;
    QMenu* m_menu = nullptr;
    qint64 m_menuRow = 0;
    QPointer<StockUpdateDialog> m_dialog;
};
