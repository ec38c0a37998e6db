#pragma once

#include "controller/advanced_reports/analysis_report_controller.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// The state of the cash-flow screens: the statement last loaded, its load
// state, the picked dates (none until picked) and whether a print runs. The
// newest load started is the one kept.
class CashFlowController : public AnalysisReportController {
    Q_OBJECT
public:
    using AnalysisReportController::AnalysisReportController;

    const QVariantMap& cashFlowData() const { return reportData(); }
    const std::optional<QString>& startDate() const { return m_start; }
    const std::optional<QString>& endDate() const { return m_end; }

    virtual void getCashFlow() = 0;
    // Stores both; the screen reloads with Show.
    void setDateRange(const std::optional<QString>& start, const std::optional<QString>& end);

    virtual bool isOnline() const { return false; }

    // The dates a print names: the picked ones, else the statement's own period.
    std::pair<std::optional<QString>, std::optional<QString>> printedPeriod() const;

private:
    std::optional<QString> m_start;
    std::optional<QString> m_end;
};

class LocalCashFlowControllerImp : public CashFlowController {
    Q_OBJECT
public:
    explicit LocalCashFlowControllerImp(QObject* parent = nullptr) : CashFlowController(parent) {}
    void onInit() override { getCashFlow(); }
    // Without picked dates: the 365 days up to today.
    void getCashFlow() override;
    void printReport() override;
};

using LocalCashFlowController = LocalCashFlowControllerImp;
