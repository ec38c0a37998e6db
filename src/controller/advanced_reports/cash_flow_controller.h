#pragma once

#include "controller/advanced_reports/analysis_report_controller.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// The cash-flow screen of both systems: the statement last loaded, its load
// state, the picked dates (none until picked) and whether a print runs. The
// newest load started is the one kept. Without picked dates the local file
// reads the 365 days up to today; none are sent to the server, which
// reports the period it used.
class CashFlowController : public AnalysisReportController {
    Q_OBJECT
public:
    using AnalysisReportController::AnalysisReportController;

    const QVariantMap& cashFlowData() const { return reportData(); }
    const std::optional<QString>& startDate() const { return m_start; }
    const std::optional<QString>& endDate() const { return m_end; }

    void getCashFlow();
    void printReport() override;
    // Stores both; the screen reloads with Show.
    void setDateRange(const std::optional<QString>& start, const std::optional<QString>& end);

    // The dates a print names: the picked ones, else the statement's own period.
    std::pair<std::optional<QString>, std::optional<QString>> printedPeriod() const;

protected:
    void reload() override { getCashFlow(); }

private:
    std::optional<QString> m_start;
    std::optional<QString> m_end;
};
