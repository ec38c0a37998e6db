/*
 * Fetches the cash flow statement from the server for the chosen period and branch, and prints the
 * one already loaded. Loading goes through postReport, which drops outdated replies; printing
 * first turns the held data into a model and stops if that fails.
 */
#include "controller/online_controller/advanced_reports/online_cash_flow_controller.h"

#include "controller/online_controller/advanced_reports/online_report_branch.h"
#include "core/class/crud.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/services/my_services.h"
#include "data/model/cash_flow_statement.h"
#include "documents/report_docs/online_advanced_print_helper.h"

#include <QJsonObject>
#include <QPointer>

void OnlineCashFlowControllerImp::getCashFlow() {
    const Crud::FormFields fields{
        {QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
        {QStringLiteral("branch_id"), OnlineReportBranch::sent(m_branches, m_selectedBranch)},
        {QStringLiteral("start_date"), startDate().value_or(QString())},
        {QStringLiteral("end_date"), endDate().value_or(QString())},
    };
    // The number is taken before posting so the reply can be matched to it; a newer load makes
    // this one outdated.
    const quint64 load = startLoad();
    OnlineReportBranch::postReport(AppLink::advancedReportsCashFlow(), fields, this,
                                   QStringLiteral("❌ getCashFlow: \"data\" is missing or not an object"),
                                   [this, load] { return isCurrent(load); },
                                   [this, load](StatusRequest status, const QVariantMap& data) {
                                       finishLoad(load, status, data);
                                   });
}

void OnlineCashFlowControllerImp::printReport() {
    // The printing flag blocks a second print until done clears it.
    if (isPrinting()) return;
    setPrinting(true);
    QPointer<OnlineCashFlowControllerImp> self(this);
    const auto [start, end] = printedPeriod();
    // Holds a guarded pointer, as the print may outlive the controller.
    const ReportPrintDone done = [self] {
        if (self) self->setPrinting(false);
    };
    // Reading gets done as well, because the early return below does not call it; a failed read
    // has to release the printing flag through the reader.
    std::optional<CashFlowStatement> statement =
        OnlineAdvancedPrintHelper::readForPrint([this] { return CashFlowStatement::fromJson(cashFlowData()); }, done);
    if (!statement) return;
    OnlineAdvancedPrintHelper::printCashFlow(std::move(*statement), start, end,
                                             OnlineReportBranch::printedName(m_branches, m_selectedBranch), done);
}
