#pragma once

#include "data/store/financial_reports_store.h"

#include <QVariantMap>

#include <optional>

// The local system's financial reports: each from LocalFinancialReportsData,
// run side by side on the report workers (a few threads shared by every
// screen for the program's life, each with its own read-only connection kept
// open and warm, taking the next waiting report as it gets free), so the
// window stays responsive, a sale's commit never waits for a report and a
// complete load takes about as long as its longest reports. The company's
// header is the file's company row, read before each print.
class LocalFinancialReportsStore : public FinancialReportsStore {
public:
    LocalFinancialReportsStore() = default;
    ~LocalFinancialReportsStore() override;

    bool branches() const override { return false; }
    QString consoleSuffix() const override { return QStringLiteral(" (Local)"); }
    bool fetchesSideBySide() const override { return !m_inline; }
    void setRunOnInterfaceThread(bool on) override { m_inline = on; }
    void dropQueued() override;
    void fetch(const FinancialReportAsk& ask, StoreReply<FinancialReportAnswer> reply) override;

    void beforePrinting() override;
    void printCompany(StoreReply<FinancialReportsCompany> reply) override;
    QVariantMap printMap(const QString& kind, const QVariantMap& loaded) const override;

    // The answer's "data" map when it succeeded; throws for one that is no
    // map; else empty, with why in detail.
    static QVariantMap judgeEnvelope(const QVariantMap& answer, QString* detail);

private:
    bool m_inline = false;
    std::optional<QVariantMap> m_companyRow;
};
