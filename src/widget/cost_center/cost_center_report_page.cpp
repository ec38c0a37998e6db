/*
 * Builds the report page once and then keeps it in step with its controller. The constructor
 * stacks the date bar, totals, tab bar and status view, connects the controller's change signal
 * and runs the first refresh. Each later change goes through the same refresh, which copies the
 * controller's whole state into the widgets. User input travels the other way: a tab click goes to
 * the controller, and the highlight moves when the page refreshes.
 */
#include "widget/cost_center/cost_center_report_page.h"

#include "controller/cost_centers/cost_center_report_controller.h"
#include "widget/cost_center/cost_center_report_widget.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/padded_box.h"
#include "widget/general/report_look.h"

#include <QStackedWidget>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

namespace RL = ReportLook;

CostCenterReportPage::CostCenterReportPage(CostCenterReportController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("CostCenterReportPage"));
    auto* content = new QWidget;
    QVBoxLayout* col = paddedColumn(content, 12, 8);
    m_filter = new ReportDateFilterBar(controller);
    col->addWidget(m_filter);
    m_cards = new ReportSummaryCards;
    col->addWidget(m_cards);
    // The tab callback holds a guarded pointer, so a click after the controller is destroyed does
    // nothing.
    QPointer<CostCenterReportController> c(controller);
    m_tabs = new ReportTabBar([c](int index) {
        if (c) c->changeTab(index);
    });
    col->addWidget(m_tabs);
    m_content = new QStackedWidget;
    m_summaryTab = new ReportSummaryTab;
    m_revenues = new AccountsTable(KitPalette::Material::green500,
                                   translateDatabase(QStringLiteral("لا توجد إيرادات في هذه الفترة"), QStringLiteral("No revenues in this period")));
    m_revenues->setObjectName(QStringLiteral("revenuesTable"));
    m_expenses = new AccountsTable(RL::orange,
                                   translateDatabase(QStringLiteral("لا توجد مصروفات في هذه الفترة"), QStringLiteral("No expenses in this period")));
    m_expenses->setObjectName(QStringLiteral("expensesTable"));
    m_transactions = new TransactionsTable;
    m_transactions->setObjectName(QStringLiteral("transactionsTable"));
    // The order added here is the tab index that refresh() selects by: 0 summary, 1 revenues, 2
    // expenses, 3 transactions.
    m_content->addWidget(m_summaryTab);
    m_content->addWidget(m_revenues);
    m_content->addWidget(m_expenses);
    m_content->addWidget(m_transactions);
    m_content->addWidget(new QWidget);  // an index outside the four tabs
    m_view = new HandlingDataView(m_content);
    col->addWidget(m_view, 1);
    RL::framePage(this, content, controller && controller->isOnline(),
                  controller ? controller->pageTitle() : translateDatabase(QStringLiteral("تقرير مركز التكلفة"), QStringLiteral("Cost Center Report")));
    // Connected after every child exists, because refresh() uses them all without null checks.
    if (m_c) connect(m_c, &Controller::changed, this, &CostCenterReportPage::refresh);
    refresh();
}

void CostCenterReportPage::refresh() {
    CostCenterReportController* c = m_c;
    if (!c) return;
    m_filter->sync();
    m_cards->setVisible(c->statusRequest() == StatusRequest::success);
    m_cards->setTotals(c->totalRevenue(), c->totalExpenses(), c->netIncome());
    m_tabs->setSelected(c->selectedTab());
    const int tab = c->selectedTab();
    // A center with no postings shows the empty state alone: no tab's figures
    // (a "profitable" summary of zeros) behind it.
    const bool empty = c->statusRequest() == StatusRequest::empty;
    // With data, tab 2 shows the expenses table; tab -1 or 7, or any tab while the status is
    // empty, shows the blank page 4.
    m_content->setCurrentIndex(!empty && tab >= 0 && tab < 4 ? tab : 4);
    // The summary names the period of the figures it shows.
    m_summaryTab->setFigures(c->totalRevenue(), c->netIncome(), int(c->revenues().size()), int(c->expenses().size()),
                             int(c->transactions().size()), c->loadedStart(), c->loadedEnd());
    // All three tables are filled whichever tab is showing, so a tab change needs no separate load
    // here.
    m_revenues->setRows(c->revenues());
    m_expenses->setRows(c->expenses());
    m_transactions->setRows(c->transactions());
    m_view->setStatusRequest(c->statusRequest());
}
