#pragma once

#include <QPointer>

#include "controller/stock/stock_view_controller.h"
#include "widget/online_stock/online_stock_dialogs.h"
#include "widget/stock/stock_view_base.h"
class QComboBox;
class QLabel;

// The online stock screen: statistics, the branch filter, the low-stock chip,
// reload and print, the installation's branch and the stock of every branch
// the user may see; administrators also get each row's update, transfer and
// the way into its two logs.
class OnlineStockView : public StockViewBase {
    Q_OBJECT
public:
    explicit OnlineStockView(QWidget* parent = nullptr);

    QComboBox* branchFilter() const { return m_branchFilter; }
    QLabel* currentBranchLabel() const { return m_branchName; }
    OnlineStockChangeDialog* changeDialog() const { return m_dialog; }

    // The parts of the statistics pill joined with " • ", or "All Data".
    static QString _getStatisticsLabel(const StockViewController& c);

private:
    QWidget* _buildBranchFilter();
    QWidget* _buildCurrentBranchInfo();
    void refresh() override;
    QString statisticsText() const override;
    TableCell rowActions() override;
    void syncDialog();

    QPointer<StockViewController> m_c;
    QComboBox* m_branchFilter = nullptr;
    QLabel* m_branchName = nullptr;
    QLabel* m_allPill = nullptr;
    QPointer<OnlineStockChangeDialog> m_dialog;
};
