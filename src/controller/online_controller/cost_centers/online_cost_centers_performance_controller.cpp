/*
 * Compares the cost centers over a period, for one branch or all, and prints the comparison.
 * selectedBranch gives loading and printing one form of the choice, with kAll for none, and load
 * turns kAll back into an absent branch for the request. Each reply goes to the base class under
 * the token its load was given.
 */
#include "controller/online_controller/cost_centers/online_cost_centers_performance_controller.h"

#include "controller/branches/report_branch.h"
#include "core/constant/app_link.h"
#include "data/services/cost_center_report_service.h"
#include "core/functions/json_read.h"
#include "data/model/cost_center_figures.h"
#include "documents/cost_and_budget_print/online_cost_and_budget_print_helper.h"

#include <QPointer>

void OnlineCostCentersPerformanceControllerImp::startFirstLoad() {
    QPointer<OnlineCostCentersPerformanceControllerImp> self(this);
    m_branches.ensureBranchesInitialized([self] {
        if (self) self->fetchData();
    });
}

QString OnlineCostCentersPerformanceControllerImp::selectedBranch() const {
    const std::optional<QString>& id = m_branches.selectedBranchId();
    return id && !id->isEmpty() ? *id : BranchesMixin::kAll;
}

void OnlineCostCentersPerformanceControllerImp::filterByBranch(const QString& branchId) {
    // kAll and an empty id are both stored as no selection. This comes before fetchData, since
    // load takes the branch from m_branches.
    m_branches.onBranchChanged(branchId == BranchesMixin::kAll || branchId.isEmpty() ? std::nullopt
                                                                                     : std::optional<QString>(branchId));
    fetchData();
}

void OnlineCostCentersPerformanceControllerImp::load(quint64 token, const QString& start, const QString& end) {
    const QString branch = selectedBranch();
    const std::optional<QString> sent = branch == BranchesMixin::kAll ? std::nullopt : std::optional<QString>(branch);
    QPointer<OnlineCostCentersPerformanceControllerImp> self(this);
    CostCenterReportService::getAllCentersPerformanceOnline(
        AppLink::costCentersPerformance(), sent, start, end, this, [self, token, start, end](const QVariantMap& reply) {
            if (!self) return;
            const QVariant centers = reply.value(QStringLiteral("centers"));
            // A JSON null can be a valid QVariant that is null, hence both tests. An empty list
            // passes them and goes on to finishLoad with no rows and the server's totals.
            if (reply.isEmpty() || !centers.isValid() || centers.isNull()) {
                self->finishEmpty(token, start, end);
                return;
            }
            QList<QVariantMap> rows;
            // An element that is no map becomes an empty row and is not dropped, so the row count
            // matches the reply.
            for (const QVariant& v : centers.toList()) rows.append(v.toMap());
            self->finishLoad(token, std::move(rows), JsonRead::safeDouble(reply.value(QStringLiteral("total_revenue"))),
                             JsonRead::safeDouble(reply.value(QStringLiteral("total_expenses"))),
                             JsonRead::safeDouble(reply.value(QStringLiteral("net_income"))), start, end);
        });
}

void OnlineCostCentersPerformanceControllerImp::printReport() {
    if (isPrinting()) return;
    // Stays set until the helper calls back; until then further calls return at once.
    setPrinting(true);
    QPointer<OnlineCostCentersPerformanceControllerImp> self(this);
    OnlineCostAndBudgetPrintHelper::printCostCentersPerformance(
        OnlineReportBranch::printedName(m_branches, selectedBranch()),
        {CostCenterRows::performanceRows(centers()), totalRevenue(), totalExpenses(), netIncome()},
        loadedStart(), loadedEnd(), [self] {
            if (self) self->setPrinting(false);
        });
}
