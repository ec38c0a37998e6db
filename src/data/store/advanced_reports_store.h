#pragma once

#include "core/class/status_request.h"
#include "core/table/sql_paged_rows.h"
#include "data/domain/local_aging_reports_helper/aging_summary_rows.h"
#include "data/model/aging_report.h"
#include "data/model/tax_report_figures.h"
#include "data/store/store_answer.h"

#include <QString>
#include <QVariantMap>

#include <array>
#include <optional>

// An aging's invoices by band and its customers' summary as a screen reads
// them: set by the store at each load.
struct AgingRows {
    static constexpr int kBands = 5;
    std::array<SqlPagedRows<AgingInvoice>, kBands> bands;
    std::array<double, kBands> sums{};
    AgingSummaryRows summary;
};

// One load of an analysis report: how it ended and the map it read
// (empty unless it succeeded).
struct AnalysisRead {
    StatusRequest status = StatusRequest::none;
    QVariantMap data;
};

// One load of the VAT report: its figures when it succeeded.
struct TaxRead {
    StatusRequest status = StatusRequest::none;
    std::optional<TaxReportFigures> figures;
};

// Where the aging, cash-flow and VAT reports read. Every read answers done
// with how it ended; a load that a newer one overtook is the controller's
// to drop.
class AdvancedReportsStore {
public:
    virtual ~AdvancedReportsStore() = default;

    // The online system's branch filter and papers.
    virtual bool online() const = 0;

    // The aging as of the date (none: today) for the branch. The local
    // file's bands are set on rows as paged queries (the first pages read
    // with the figures where they could be), the figures in the answer;
    // the server's answer holds every band's invoices (the controller
    // sets them on rows).
    virtual void aging(bool customers, const std::optional<QString>& asOf, const QString& branchId, AgingRows& rows,
                       StoreReply<AnalysisRead> reply) = 0;
    // A band's invoice at a position: a page not read yet is read on a
    // worker (pageRead then names the band) and an empty one given meanwhile.
    virtual AgingInvoice bandRowAt(AgingRows& rows, bool customers, int band, qsizetype row, StoreReply<int> pageRead) {
        Q_UNUSED(customers);
        Q_UNUSED(pageRead);
        return rows.bands.at(size_t(band)).at(row);
    }
    // The answer's map holds every band's invoices (the controller sets
    // them on the rows, and a paper prints them from the map); else the
    // rows hold what is shown and a paper reads its invoices from them.
    virtual bool bandsInAnswer() const = 0;

    // The cash-flow statement of the dates (none: the store's default period).
    virtual void cashFlow(const std::optional<QString>& start, const std::optional<QString>& end, const QString& branchId,
                          StoreReply<AnalysisRead> reply) = 0;
    // The VAT report of the days for the branch.
    virtual void tax(const QString& from, const QString& to, const QString& branchId, StoreReply<TaxRead> reply) = 0;
};
