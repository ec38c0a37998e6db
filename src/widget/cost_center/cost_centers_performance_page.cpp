/*
 * Stacks the filter bar, the totals and a list of painted cards, and keeps them in step with the
 * controller. Each change signal leads to refresh, which hands the controller's current state to
 * all the parts again instead of working out what changed. The parts must exist before the first
 * refresh, as it uses them without checks.
 */
#include "widget/cost_center/cost_centers_performance_page.h"

#include "controller/cost_centers/cost_centers_performance_controller.h"
#include "widget/cost_center/cost_center_performance_card.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/padded_box.h"
#include "widget/general/report_look.h"

#include <QListView>
#include <QVBoxLayout>

namespace RL = ReportLook;

CostCentersPerformancePage::CostCentersPerformancePage(CostCentersPerformanceController* controller, QWidget* parent)
    : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("CostCentersPerformancePage"));
    auto* content = new QWidget;
    QVBoxLayout* col = paddedColumn(content, 12, 10);
    m_filter = new PerformanceFilterBar(controller);
    col->addWidget(m_filter);
    m_summary = new PerformanceSummaryCards;
    col->addWidget(m_summary);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("performanceList"));
    // The list measures one card and uses that size for all, so the delegate must give every row
    // the same height.
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_model = new CostCenterPerformanceModel(this);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new CostCenterPerformanceCard(m_list));
    // The status view wraps the list, so the column below receives the wrapper and not the list
    // itself.
    m_view = new HandlingDataView(m_list);
    col->addWidget(m_view, 1);
    RL::framePage(this, content, controller && controller->isOnline(),
                  translateDatabase(QStringLiteral("مقارنة أداء المراكز التكاليفية"), QStringLiteral("Cost Centers Performance Comparison")));
    if (m_c) connect(m_c, &Controller::changed, this, &CostCentersPerformancePage::refresh);
    // The signal reports later changes only; this call shows the state the controller already has.
    refresh();
}

void CostCentersPerformancePage::refresh() {
    CostCentersPerformanceController* c = m_c;
    // m_c is a QPointer and turns null when the controller is destroyed, after which the page
    // keeps its last figures.
    if (!c) return;
    m_filter->sync();
    m_summary->setTotals(c->totalRevenue(), c->totalExpenses(), c->netIncome());
    m_model->setRows(c->filteredCenters());
    // Set last, once the rows that the status covers are in place.
    m_view->setStatusRequest(c->statusRequest());
}
