#pragma once

#include "data/store/advanced_reports_store.h"

#include <array>

class QObject;

// The aging, cash-flow and VAT reports of the local file, each computed on
// a worker connection (ReportRead). An aging's bands are read a page at a
// time as they are shown: from the kept documents on the interface thread,
// else (an earlier day, settled since) on a worker. Only the newest load of
// each report answers.
class LocalAdvancedReportsStore : public AdvancedReportsStore {
public:
    bool online() const override { return false; }
    void aging(bool customers, const std::optional<QString>& asOf, const QString& branchId, AgingRows& rows,
               StoreReply<AnalysisRead> reply) override;
    AgingInvoice bandRowAt(AgingRows& rows, bool customers, int band, qsizetype row, StoreReply<int> pageRead) override;
    bool bandsInAnswer() const override { return false; }
    // Without dates: the 365 days up to today.
    void cashFlow(const std::optional<QString>& start, const std::optional<QString>& end, const QString& branchId,
                  StoreReply<AnalysisRead> reply) override;
    void tax(const QString& from, const QString& to, const QString& branchId, StoreReply<TaxRead> reply) override;

private:
    void readPage(AgingRows& rows, bool customers, int band, qsizetype row, StoreReply<int> pageRead);

    quint64 m_agingLoad = 0;
    quint64 m_cashLoad = 0;
    quint64 m_taxLoad = 0;
    std::array<bool, AgingRows::kBands> m_pagesOnWorker{};
    std::array<bool, AgingRows::kBands> m_reading{};
    std::array<qsizetype, AgingRows::kBands> m_wanted{};  // the row last asked for while a page was read
};
