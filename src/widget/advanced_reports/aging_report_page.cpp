/*
 * Shows an aging report and keeps it in step with its controller. The constructor builds the
 * lasting parts once: the place for the filter, the scroll area and the status view. refresh()
 * then replaces the filter card and the whole body, at the start and at each changed signal. User
 * actions go only to the controller, and their effect comes back through that signal. Table rows
 * are read from the controller later, while the tables paint, so those readers hold a guarded
 * pointer.
 */
#include "widget/advanced_reports/aging_report_page.h"

#include "controller/advanced_reports/aging_report_controller.h"
#include "controller/branches/branches_mixin.h"
#include "data/domain/local_aging_reports_helper/local_aging_reports_helper.h"
#include "widget/advanced_reports/aging_chart_widget.h"
#include "widget/advanced_reports/aging_details_widget.h"
#include "widget/advanced_reports/aging_filter_cards.h"
#include "widget/advanced_reports/aging_summary_table_widget.h"
#include "widget/advanced_reports/report_filter_card.h"
#include "widget/advanced_reports/risk_badge_widget.h"
#include "widget/general/report_look.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/padded_box.h"
#include "widget/general/report_look.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace RL = ReportLook;

AgingReportPage::AgingReportPage(AgingReportController* controller, bool online, QWidget* parent)
    : QWidget(parent), m_c(controller), m_online(online) {
    setObjectName(QStringLiteral("AgingReportPage"));
    auto* content = new QWidget;
    QVBoxLayout* col = RL::pageColumn(content, m_filterPlace);
    // The pull callback can outlive the controller; QPointer turns null when the controller is
    // deleted, and the pull then does nothing.
    QPointer<AgingReportController> pulled(controller);
    m_scroll = RL::pullScroll(QStringLiteral("agingScroll"), [pulled] {
        if (pulled) pulled->getData();
    });
    m_view = new HandlingDataView(m_scroll);
    col->addWidget(m_view, 1);

    // Without a controller the page takes the customers' title, refresh() returns at once, and the
    // frame stays without filter and body.
    const bool customers = !controller || controller->isCustomers();
    const QString title = customers ? translateDatabase(QStringLiteral("أعمار ديون العملاء"), QStringLiteral("Customers Aging Report"))
                                    : translateDatabase(QStringLiteral("أعمار ديون الموردين"), QStringLiteral("Suppliers Aging Report"));
    RL::framePage(this, content, online, title);
    if (m_c) connect(m_c, &Controller::changed, this, &AgingReportPage::refresh);
    // The signal reports later changes only, so the first content has to be drawn here, after
    // m_filterPlace, m_scroll and m_view exist.
    refresh();
}

void AgingReportPage::refresh() {
    AgingReportController* c = m_c;
    if (!c) return;
    AgingFilterInputs in;
    in.asOfDate = c->asOfDate();
    in.onShow = [c] { c->getData(); };
    in.onDateSelected = [c](const QString& d) {
        // The date is set first because getData() takes no argument and has to find it in the
        // controller.
        c->setAsOfDate(d);
        c->getData();
    };
    in.isPrinting = c->isPrinting();
    // In any other status onPrint stays empty, and agingPrintControl then makes no control.
    if (c->statusRequest() == StatusRequest::success) in.onPrint = [c] { c->printReport(); };
    QWidget* filter = nullptr;
    if (m_online) {
        AgingOnlineFilterInputs on;
        on.common = in;
        BranchesMixin* b = c->branchesMixin();
        on.showBranchFilter = b && b->canViewAllBranches();
        on.selectedBranch = c->selectedBranch();
        if (b) on.branches = b->branches();
        on.onBranchSelected = [c](const QString& v) { c->filterByBranch(v); };
        filter = makeAgingOnlineFilterCard(on);
    } else {
        filter = makeAgingDateFilterWidget(in);
    }
    // Show, a date or a branch chosen in the old card calls the controller, whose change can lead
    // back here while the card's own signal is still running. The card is therefore retired and
    // not deleted outright. On the first run m_filter is still null.
    RL::retire(m_filter);
    m_filter = filter;
    m_filterPlace->addWidget(filter);

    const QVariantMap data = c->agingData();
    const bool customers = c->isCustomers();
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("agingBody"));
    QVBoxLayout* col = paddedColumn(body, 0, 10);
    col->addWidget(new AgingChartWidget(customers ? translateDatabase(QStringLiteral("أعمار ديون العملاء"), QStringLiteral("Customers Aging"))
                                                  : translateDatabase(QStringLiteral("أعمار ديون الموردين"), QStringLiteral("Suppliers Aging")),
                                        data.value(QStringLiteral("totals")).toMap(), customers ? RL::navy : RL::gold));
    const QVariantMap risk = data.value(QStringLiteral("risk_analysis")).toMap();
    if (!risk.isEmpty()) col->addWidget(new RiskBadgeWidget(risk));
    QPointer<AgingReportController> guard(c);
    // The row count is fixed here but the rows are read later by index, so a list that gets
    // shorter must come with a changed signal. Otherwise at() would be asked for a row past the
    // end.
    if (customers && !c->summaryRows().isEmpty())
        col->addWidget(new AgingSummaryTableWidget(c->summaryRows().size(), [guard](qsizetype row) {
            return guard ? guard->summaryRows().at(row) : QVariantMap{};
        }));
    QList<AgingBandShown> bands;
    // The band number is the link between the key, the count, the sum and the rows, so bandKeys()
    // must have the controller's order and at least kBands entries.
    for (int band = 0; band < AgingReportController::kBands; ++band)
        bands.append({LocalAgingReportsHelper::bandKeys().at(band), c->bandCount(band), c->bandSum(band),
                      [guard, band](qsizetype row) { return guard ? guard->bandRowAt(band, row) : AgingInvoice{}; }});
    auto* details = new AgingDetailsWidget(bands, customers);
    // With `details` as the context the connection ends when the body is replaced, so connections
    // do not pile up over refreshes. A page read for a band rebuilds only that band's rows and
    // leaves its group open, whereas a refresh makes new, collapsed groups.
    connect(c, &AgingReportController::bandPageRead, details,
            [details](int band) { details->rowsRead(LocalAgingReportsHelper::bandKeys().at(band)); });
    col->addWidget(details);
    col->addStretch(1);
    m_scroll->setWidget(body);  // deletes the previous body
    // The old pointer is no longer valid after setWidget, so body() must get the new one right
    // away.
    m_body = body;
    m_view->setStatusRequest(c->statusRequest());
}
