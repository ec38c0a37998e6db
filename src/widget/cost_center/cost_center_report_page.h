/*
 * Declares the page that joins one report controller to its widgets; the getters hand out child
 * widgets that the constructor creates and refresh() updates in place.
 */
#pragma once

#include <QPointer>
#include <QWidget>

class AccountsTable;
class CostCenterReportControllerImp;
using CostCenterReportController = CostCenterReportControllerImp;
class HandlingDataView;
class QStackedWidget;
class ReportDateFilterBar;
class ReportSummaryCards;
class ReportSummaryTab;
class ReportTabBar;
class TransactionsTable;

// A cost-center report screen of either system: the date bar, the totals
// (while the load succeeded), the four tabs and the chosen tab's content
// under the load's status.
class CostCenterReportPage : public QWidget {
    Q_OBJECT
public:
    // The controller may be null: the page is then built with a default title and keeps its
    // initial contents.
    explicit CostCenterReportPage(CostCenterReportController* controller, QWidget* parent = nullptr);
    ReportDateFilterBar* filterBar() const { return m_filter; }
    ReportSummaryCards* summaryCards() const { return m_cards; }
    ReportTabBar* tabBar() const { return m_tabs; }
    ReportSummaryTab* summaryTab() const { return m_summaryTab; }
    AccountsTable* revenuesTable() const { return m_revenues; }
    AccountsTable* expensesTable() const { return m_expenses; }
    TransactionsTable* transactionsTable() const { return m_transactions; }
    QStackedWidget* tabContent() const { return m_content; }
    HandlingDataView* view() const { return m_view; }

private:
    // Copies the controller's full state into the children; without a controller it returns at
    // once.
    void refresh();

    // Not owned. It turns null when the controller is destroyed, which refresh() checks before
    // use.
    QPointer<CostCenterReportController> m_c;
    ReportDateFilterBar* m_filter = nullptr;
    ReportSummaryCards* m_cards = nullptr;
    ReportTabBar* m_tabs = nullptr;
    ReportSummaryTab* m_summaryTab = nullptr;
    AccountsTable* m_revenues = nullptr;
    AccountsTable* m_expenses = nullptr;
    TransactionsTable* m_transactions = nullptr;
    // Holds five pages, the four tabs and a blank one at index 4.
    QStackedWidget* m_content = nullptr;
    HandlingDataView* m_view = nullptr;
};
