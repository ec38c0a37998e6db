/*
 * Fetches the aging report of customers or suppliers from the server and prints it. The two kinds
 * share this code, and isCustomers picks the address, the model reading and the print routine. A
 * load number from startLoad ties each reply to its request.
 */
#include "controller/online_controller/advanced_reports/online_aging_controller.h"

#include "controller/online_controller/advanced_reports/online_report_branch.h"
#include "core/class/crud.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/services/my_services.h"
#include "data/model/aging_report.h"
#include "documents/report_docs/online_advanced_print_helper.h"

#include <QJsonObject>
#include <QPointer>

void OnlineAgingController::getData() {
    const Crud::FormFields fields{
        {QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
        {QStringLiteral("branch_id"), OnlineReportBranch::sent(m_branches, m_selectedBranch)},
        {QStringLiteral("as_of_date"), asOfDate().value_or(QString())},
    };
    const QString address = isCustomers() ? AppLink::advancedReportsCustomersAging() : AppLink::advancedReportsSuppliersAging();
    // The old bands go before the request, so they are not shown as the result of the new date or
    // branch.
    clearBands();
    const quint64 load = startLoad();
    OnlineReportBranch::postReport(address, fields, this, consoleTag() + QStringLiteral("\"data\" is not an object"),
                                   [this, load] { return isCurrent(load); },
                                   [this, load](StatusRequest status, const QVariantMap& data) {
                                       if (!isCurrent(load)) return;
                                       // The bands are held before finishLoad closes the load. A
                                       // failed or empty reply brings an empty map here.
                                       holdBands(data);
                                       finishLoad(load, status, data);
                                   });
}

void OnlineAgingController::printReport() {
    if (isPrinting()) return;
    setPrinting(true);
    // Printing may end after the controller is gone; done then does nothing.
    QPointer<OnlineAgingController> self(this);
    auto done = [self] {
        if (self) self->setPrinting(false);
    };
    const std::optional<QString> branch = OnlineReportBranch::printedName(m_branches, m_selectedBranch);
    // Prints the data already loaded, without a new request.
    AgingReport report = AgingReport::fromJson(agingData(), isCustomers());
    if (isCustomers()) OnlineAdvancedPrintHelper::printCustomersAging(std::move(report), asOfDate(), branch, done);
    else OnlineAdvancedPrintHelper::printSuppliersAging(std::move(report), asOfDate(), branch, done);
}
