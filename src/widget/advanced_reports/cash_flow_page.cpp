/*
 * Draws the cash-flow statement from its controller and sends the user's choices back to it. The
 * constructor builds the lasting frame once: the place for the filter card, the scroll area and
 * the status view. refresh() then makes a new filter card and a new body from the controller's
 * state, at the start and on each changed signal. The page keeps no dates, branch or figures of
 * its own, so a callback has to change the controller for the screen to follow.
 */
#include "widget/advanced_reports/cash_flow_page.h"

#include "controller/advanced_reports/cash_flow_controller.h"
#include "widget/branches/branch_filter_widget.h"
#include "controller/branches/branches_mixin.h"
#include "widget/advanced_reports/cash_flow_cards.h"
#include "widget/advanced_reports/report_filter_card.h"
#include "widget/general/report_look.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/padded_box.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace RL = ReportLook;

CashFlowPage::CashFlowPage(CashFlowController* controller, QWidget* parent) : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("CashFlowPage"));
    auto* content = new QWidget;
    // This call also sets m_filterPlace, which refresh() adds the filter card to, so it has to
    // come before the first refresh().
    QVBoxLayout* col = RL::pageColumn(content, m_filterPlace);
    // The callback keeps a QPointer by value: a pull after the controller is destroyed finds null
    // and does nothing.
    QPointer<CashFlowController> pulled(controller);
    m_scroll = RL::pullScroll(QStringLiteral("cashFlowScroll"), [pulled] {
        if (pulled) pulled->getCashFlow();
    });
    m_view = new HandlingDataView(m_scroll);
    col->addWidget(m_view, 1);
    const QString title = translateDatabase(QStringLiteral("قائمة التدفقات النقدية"), QStringLiteral("Cash Flow Statement"));
    const bool online = controller && controller->isOnline();
    RL::framePage(this, content, online, title);
    if (m_c) connect(m_c, &Controller::changed, this, &CashFlowPage::refresh);
    // The signal reports later changes only, so the first draw is asked for here. With a null
    // controller it returns at once and the page stays a titled frame without filter or body.
    refresh();
}

void CashFlowPage::refresh() {
    CashFlowController* c = m_c;
    if (!c) return;
    const QString placeholder = translateDatabase(QStringLiteral("اختر التاريخ"), QStringLiteral("Select Date"));
    auto* from = new ReportDateBox(translateDatabase(QStringLiteral("من تاريخ"), QStringLiteral("From Date")),
                                   c->startDate().value_or(placeholder), !c->startDate(), [c](const QDate& d) {
                                       // Each box sends its own end and reads the other from the
                                       // controller at the moment of the pick. With 2024-01-01 to
                                       // 2024-01-31 set, picking 5 January here sends 2024-01-05
                                       // and 2024-01-31.
                                       c->setDateRange(d.toString(QStringLiteral("yyyy-MM-dd")), c->endDate());
                                   });
    from->setObjectName(QStringLiteral("cashFlowFrom"));
    auto* to = new ReportDateBox(translateDatabase(QStringLiteral("إلى تاريخ"), QStringLiteral("To Date")), c->endDate().value_or(placeholder),
                                 !c->endDate(), [c](const QDate& d) {
                                     c->setDateRange(c->startDate(), d.toString(QStringLiteral("yyyy-MM-dd")));
                                 });
    to->setObjectName(QStringLiteral("cashFlowTo"));
    auto* show = RL::showButton(QStringLiteral("cashFlowShow"));
    connect(show, &QPushButton::clicked, show, [c] { c->getCashFlow(); });
    auto* print = new ReportPrintControl([c] { c->printReport(); });
    print->setPrinting(c->isPrinting());
    print->setPrintEnabled(c->statusRequest() == StatusRequest::success);
    // Stays null unless the user may view all branches; ReportFilterCard skips a null field, so no
    // gap is left.
    QWidget* branch = nullptr;
    BranchesMixin* b = c->branchesMixin();
    if (b && b->canViewAllBranches()) {
        auto* filter = new BranchFilterWidget(b, {.selectedBranchId = [c] { return std::optional<QString>(c->selectedBranch()); },
                                                  .onChanged = [c](const QString& id) { c->filterByBranch(id); },
                                                  .width = BranchFilterWidget::kDefaultWidth});
        filter->setObjectName(QStringLiteral("cashFlowBranch"));
        branch = filter;
    }
    // At 650 pixels of width the online card stacks its fields (650 < 700), while the other keeps
    // one row (650 >= 600).
    auto* card = new ReportFilterCard({{branch, false}, {from, true}, {to, true}}, show, print, c->isOnline() ? 700 : 600);
    RL::retire(m_filter);
    m_filter = card;
    m_filterPlace->addWidget(card);

    // Built whatever the status is: a missing key reads as an invalid QVariant and its toMap() as
    // an empty map.
    const QVariantMap data = c->cashFlowData();
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("cashFlowBody"));
    QVBoxLayout* col = paddedColumn(body, 0, 10);
    col->addWidget(new NetIncomeCard(data.value(QStringLiteral("net_income")), data.value(QStringLiteral("period")).toMap()));
    col->addWidget(new CashFlowSectionCard(translateDatabase(QStringLiteral("التدفقات من الأنشطة التشغيلية"), QStringLiteral("Operating Activities")),
                                           AppIcon::Business, RL::navy, data.value(QStringLiteral("operating_activities")).toMap()));
    col->addWidget(new CashFlowSectionCard(translateDatabase(QStringLiteral("التدفقات من الأنشطة الاستثمارية"), QStringLiteral("Investing Activities")),
                                           AppIcon::TrendingUp, RL::blue, data.value(QStringLiteral("investing_activities")).toMap()));
    col->addWidget(new CashFlowSectionCard(translateDatabase(QStringLiteral("التدفقات من الأنشطة التمويلية"), QStringLiteral("Financing Activities")),
                                           AppIcon::Bank, RL::gold, data.value(QStringLiteral("financing_activities")).toMap()));
    col->addWidget(new CashFlowSummaryCard(data.value(QStringLiteral("summary")).toMap()));
    col->addStretch(1);
    // The scroll area owns its widget and deletes the previous one here, so the old body needs no
    // retiring as the filter card does.
    m_scroll->setWidget(body);
    m_body = body;
    m_view->setStatusRequest(c->statusRequest());
}
