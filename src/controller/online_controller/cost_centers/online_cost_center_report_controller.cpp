/*
 * Fills the cost center report with the server's figures and prints them under a branch name. The
 * first fetch waits until the branches are ready; load then asks the report service and hands the
 * reply to the base class under the token it was given, as a finished, empty or failed load. The
 * callbacks hold a QPointer, so one that comes after the controller is gone does nothing.
 */
#include "controller/online_controller/cost_centers/online_cost_center_report_controller.h"

#include "controller/branches/report_branch.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "data/services/cost_center_report_service.h"
#include "documents/cost_and_budget_print/online_cost_and_budget_print_helper.h"

#include <QPointer>

void OnlineCostCenterReportControllerImp::startFirstLoad() {
    QPointer<OnlineCostCenterReportControllerImp> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (self) self->fetchReport();
    });
}

void OnlineCostCenterReportControllerImp::load(quint64 token, qint64 centerId, const QString& start, const QString& end) {
    QPointer<OnlineCostCenterReportControllerImp> self(this);
    CostCenterReportService::getOnlineReport(
        AppLink::costCentersReport(), centerId, start, end, this, [self, token, start, end](const QVariantMap& reply) {
            if (!self) return;
            if (reply.isEmpty()) {
                self->keepFiguresAsEmpty(token);
                return;
            }
            // An exception from reading the reply is turned into a failed load with its text, so
            // it does not escape through the service's callback.
            try {
                self->finishLoad(token, reply, start, end);
            } catch (const std::exception& e) {
                self->failLoad(token, QStringLiteral("❌ خطأ في تقرير المركز الأونلاين: ") + QString::fromUtf8(e.what()));
            }
        });
}

QString OnlineCostCenterReportControllerImp::pageTitle() const {
    // The Arabic name is the title in either language; only the fallback is translated.
    if (costCenter && !costCenter->name_ar.isEmpty()) return costCenter->name_ar;
    return translateDatabase(QStringLiteral("تقرير مركز التكلفة"), QStringLiteral("Cost Center Report"));
}

void OnlineCostCenterReportControllerImp::printReport() {
    // The flag refuses a second print until the helper's callback clears it.
    if (isPrinting()) return;
    setPrinting(true);
    QPointer<OnlineCostCenterReportControllerImp> self(this);
    const QString branch = m_branches.selectedBranchId().value_or(BranchesMixin::kAll);
    OnlineCostAndBudgetPrintHelper::printCostCenterReport(OnlineReportBranch::printedName(m_branches, branch), centerName(),
                                                          loadedStart(), loadedEnd(), figures(), [self] {
                                                              if (self) self->setPrinting(false);
                                                          });
}
