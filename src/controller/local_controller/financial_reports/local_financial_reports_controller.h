#pragma once

// The local system's financial reports controller: the reports come from
// LocalFinancialReportsData, run one at a time on the controller's own
// worker thread with that thread's read-only connection, so the window
// stays responsive and a sale's commit never waits for a report.

#include "controller/financial_reports/financial_reports_controller.h"

#include <QVariantMap>

class QThread;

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

private:
    QThread* m_worker = nullptr;
    QObject* m_workerContext = nullptr;
    bool m_inline = false;
    std::optional<QVariantMap> m_companyRow;
};

using LocalFinancialReportsController = LocalFinancialReportsControllerImp;
