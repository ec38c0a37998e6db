#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "controller/online_controller/stock/online_stock_view_controller.h"
class CustomTableViewScreen;
class HandlingDataView;
#include "widget/online_stock/online_stock_dialogs.h"
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class StockStatCard;

// The online stock screen: statistics, the branch filter, the low-stock chip,
// reload and print, the installation's branch and the stock of every branch
// the user may see; administrators also get each row's update, transfer and
// the way into its two logs.
class OnlineStockView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineStockView(QWidget* parent = nullptr);

    CustomTableViewScreen* list() const { return m_list; }
    HandlingDataView* statusView() const { return m_view; }
    QComboBox* branchFilter() const { return m_branchFilter; }
    QPushButton* lowStockChip() const { return m_chip; }
    QPushButton* refreshButton() const { return m_refresh; }
    QPushButton* printButton() const { return m_print; }
    const QList<StockStatCard*>& statCards() const { return m_cards; }
    QLabel* statisticsLabel() const { return m_statsLabel; }
    QLabel* currentBranchLabel() const { return m_branchName; }
    QMenu* rowMenu() const { return m_menu; }
    OnlineStockChangeDialog* changeDialog() const { return m_dialog; }

    void openRowMenu(qint64 stockId);
    // The parts of the statistics pill joined with " • ", or "All Data".
    static QString _getStatisticsLabel(const OnlineStockViewControllerImp& c);

private:
    QWidget* _buildStockStatistics();
    QWidget* _buildControlsSection();
    QWidget* _buildCurrentBranchInfo();
    void refresh();
    void syncDialog();
    const StockModel* rowById(qint64 id) const;

    QPointer<OnlineStockViewControllerImp> m_c;
    CustomTableViewScreen* m_list = nullptr;
    HandlingDataView* m_view = nullptr;
    QComboBox* m_branchFilter = nullptr;
    QPushButton* m_chip = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_print = nullptr;
    QList<StockStatCard*> m_cards;
    QLabel* m_statsLabel = nullptr;
    QLabel* m_branchName = nullptr;
    QLabel* m_allPill = nullptr;
    QMenu* m_menu = nullptr;
    qint64 m_menuRow = 0;
    QPointer<OnlineStockChangeDialog> m_dialog;
};
