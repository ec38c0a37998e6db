#pragma once

#include "core/table/sql_paged_rows.h"
#include "data/domain/local_aging_reports_helper/aging_summary_rows.h"
#include "data/model/aging_report.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <array>
#include <optional>

// The aging of open credit invoices as of a date, from the local database:
// customers' (sales, receivables) and suppliers' (purchases, payables). The
// figures (figures()) are what every aging screen, controller and document
// reads: "as_of_date", "totals" (each band's sum from one grouped SQL pass),
// "band_counts" (the invoices of each band, in the bands' order),
// "risk_analysis" and, for customers, "summary_by_customer". A band's
// invoices are read a page at a time (bandRows), never all at once. Reads
// only; a failing query throws SqlRunner::Error and no partial result is given.
//
// Dates are compared as text ranges ("created_at < the next day") so that
// the indexed columns are searched, never wrapped in DATE().
//
// Each band holds what is still due on its invoices, net of their payments,
// write-offs and returns; an invoice settled beyond its amount is a credit
// beside the bands, with the payments on account.
class LocalAgingReportsHelper {
public:
    static constexpr int kBands = 5;

    // Each band's first page of invoices, in the bands' order, and whether
    // they were read from the kept documents (bandRows' `kept`).
    struct FirstRows {
        std::array<QList<AgingInvoice>, kBands> rows;
        bool kept = false;
        // Asked: a kept read leaves the bands' pages to be read as they are
        // shown (a page of the kept documents costs an index's step), so
        // that the read is the figures. Told: whether `rows` were read.
        bool keptWhenShown = false;
        bool read = false;
        // The customers' summary: its first page, or the whole list.
        AgingSummaryRows::Found summary;
        QList<AgingInvoice>& operator[](size_t band) { return rows[band]; }
        auto begin() const { return rows.begin(); }
        auto end() const { return rows.end(); }
    };
    // asOfDate "yyyy-MM-dd"; none means today. With firstRows, each band's
    // first page (SqlRowPages::kPageSize rows, as bandRows lists them) is
    // read by the same statement as the figures, and the customers' summary
    // goes there, not under "summary_by_customer".
    static QVariantMap figures(QSqlDatabase& db, bool customers, const std::optional<QString>& asOfDate,
                               FirstRows* firstRows = nullptr);
    // One band's open invoices (band: 0 current ... 4 over 120) as of the
    // date, in party name then date order; each row's key is its invoice's
    // id (a fixed asset bought on credit: below zero). Read by readBandRow.
    // With `kept` (the figures' first rows were kept ones), the rows are a
    // range of the kept documents' days, read through their indexes (which
    // one by the band's count, from the figures).
    static SqlRowsQuery bandRows(bool customers, const QString& asOfDate, int band, bool kept = false,
                                 qsizetype count = 0);
    static AgingInvoice bandRow(const QSqlQuery& q, int from);
    static AgingInvoice readBandRow(const QSqlQuery& q) { return bandRow(q, 0); }
    static qint64 bandRowKey(const AgingInvoice& r) { return r.key; }

    // The figures and, under "aged_invoices", every open invoice of each
    // band as a map: for checks over a few invoices, never a screen's read.
    static QVariantMap withEveryInvoice(QSqlDatabase& db, bool customers, const std::optional<QString>& asOfDate);
    static QVariantMap getCustomersAging(QSqlDatabase& db, const std::optional<QString>& asOfDate);
    static QVariantMap getSuppliersAging(QSqlDatabase& db, const std::optional<QString>& asOfDate);

    static QString bandOf(int days);
    // The parties with open credit invoices as of the date, by their
    // balance (ties by the party's number), from the invoices themselves.
    static QVariantList customerSummary(QSqlDatabase& db, const QString& asOfDate);
    // The summary's steps, in this order, on its rows and the totals. With
    // `moves`, the parties' rows are read from the kept tally a page at a
    // time (AgingSummaryRows): their moves go there and `summary` holds only
    // the rows the steps add.
    static void applyOpeningBalances(QSqlDatabase& db, QVariantList& summary, QVariantMap& totals,
                                     AgingSummaryRows::Moves* moves = nullptr);
    static void applyGeneralWriteOffs(const QString& asOfDate, QSqlDatabase& db, QVariantList& summary, QVariantMap& totals,
                                      AgingSummaryRows::Moves* moves = nullptr);
    static void applyUnderAccountPayments(const QString& asOfDate, QSqlDatabase& db, QVariantList& summary,
                                          QVariantMap& totals, AgingSummaryRows::Moves* moves = nullptr);
    static void applyReturns(const QString& asOfDate, QSqlDatabase& db, QVariantList& summary, QVariantMap& totals,
                             AgingSummaryRows::Moves* moves = nullptr);
    enum class AgingSide { Customers, Suppliers };
    static QVariantMap riskAnalysis(const QVariantMap& totals, AgingSide side = AgingSide::Customers);

    static const QStringList& bandKeys();
    // Today's local date, "yyyy-MM-dd".
    static QString today();
    // The day after date, as the upper (excluded) bound of "on or before date".
    static QString dayAfter(const QString& date);
};
