#pragma once

// The local system's financial reports controller: the reports come from
// LocalFinancialReportsData, run side by side on the report workers (a few
// threads shared by every screen for the program's life, each with its own
// read-only connection kept open and warm, taking the next waiting report as
// it gets free), so the window stays responsive, a sale's commit never waits
// for a report and a complete load takes about as long as its longest
// reports.

#include "controller/financial_reports/financial_reports_controller.h"

#include <QVariantMap>

class LocalFinancialReportsControllerImp : public FinancialReportsController {
    Q_OBJECT
public:
    explicit LocalFinancialReportsControllerImp(QObject* parent = nullptr);
    ~LocalFinancialReportsControllerImp() override;

    // The month period, then the five basic reports (not awaited).
    void onInit() override;
    void onClose() override { clearAllData(); }
    // Empties the thirteen maps and sets the status to none.
    void clearAllData() { clearMaps(); }

    // Runs reports on the interface thread's connection instead of the
    // worker (tests that step through a load).
    void setRunOnInterfaceThreadForTesting(bool on) { m_inline = on; }

protected:
    void fetchReport(const QString& kind, AnswerDone done) override;
    QString consoleSuffix() const override { return QStringLiteral(" (Local)"); }
    void beforePrinting() override;
    void gatherPrintCompany(std::function<void(const PrintCompany&)> done) override;
    QVariantMap printMap(const QString& kind, const QVariantMap& loaded) const override;

    bool fetchesSideBySide() const override { return !m_inline; }
    void dropQueuedFetches() override;

private:
    bool m_inline = false;
    std::optional<QVariantMap> m_companyRow;
};

using LocalFinancialReportsController = LocalFinancialReportsControllerImp;
