/*
 * Runs the load cycle and branch filter that the analysis screens inherit. A subclass's reload()
 * takes a number from startLoad(), asks the store, and passes number and answer to finishLoad().
 * Only an online store gets a branches object, so the branch methods below test that pointer
 * first.
 */
#include "controller/advanced_reports/analysis_report_controller.h"

#include "core/class/controller_field.h"
#include "controller/branches/report_branch.h"

#include <QPointer>

AnalysisReportController::AnalysisReportController(std::unique_ptr<AdvancedReportsStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {
    if (m_store->online()) m_branches = std::make_unique<BranchesMixin>(this);
}

void AnalysisReportController::onInit() {
    if (!m_branches) return reload();
    // The branches may arrive after the screen has closed; the guarded pointer then makes the
    // callback do nothing.
    QPointer<AnalysisReportController> self(this);
    m_branches->ensureBranchesInitialized([self] {
        if (self) self->reload();
    });
}

void AnalysisReportController::filterByBranch(const QString& branchId) {
    if (!m_branches) return;
    m_selectedBranch = branchId;
    reload();
}

QString AnalysisReportController::sentBranch() const {
    return m_branches ? OnlineReportBranch::sent(*m_branches, m_selectedBranch) : QString();
}

std::optional<QString> AnalysisReportController::printedBranch() const {
    if (!m_branches) return std::nullopt;
    return OnlineReportBranch::printedName(*m_branches, m_selectedBranch);
}

quint64 AnalysisReportController::startLoad() {
    m_data.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    return m_loads.start();
}

void AnalysisReportController::finishLoad(quint64 load, StatusRequest status, const QVariantMap& data) {
    // If a second load began before the first answered, the first answer ends here and status and
    // data wait for the second.
    if (!isCurrent(load)) return;
    m_status = status;
    m_data = data;
    Q_EMIT changed();
}

void AnalysisReportController::setPrinting(bool on) { setAndRepaint(*this, m_printing, on); }
