#include "controller/advanced_reports/analysis_report_controller.h"

#include "core/class/controller_field.h"

quint64 AnalysisReportController::startLoad() {
    m_data.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    return m_loads.start();
}

void AnalysisReportController::finishLoad(quint64 load, StatusRequest status, const QVariantMap& data) {
    if (!isCurrent(load)) return;
    m_status = status;
    m_data = data;
    Q_EMIT changed();
}

void AnalysisReportController::setPrinting(bool on) { setAndRepaint(*this, m_printing, on); }
