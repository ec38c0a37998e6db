#pragma once

// The customers' or suppliers' aging as the local calculation and the
// company server write it ("totals", "risk_analysis", "summary_by_customer"
// and "aged_invoices"), read once for the paper. Reading never fails: a
// part that is not what it should be reads as empty.

#include "data/model/report_figures.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <optional>

struct AgingInvoice {
    QString invoiceNumber;
    QString partyName;  // the customer's, else the supplier's
    QString invoiceDate;
    double balance = 0;
    double daysOutstanding = 0;
    qint64 key = 0;  // the row's key where it was read a page at a time
    double invoiceAmount = 0;
    double paid = 0;
};

// One age band's invoices, under the band's key: all of them, or the first
// ones of `count`.
struct AgingBand {
    QString key;
    QList<AgingInvoice> invoices;
    qsizetype count = 0;  // the band's invoices; fewer than invoices: invoices' size
};

// A party's summary row, each amount to the halala, so that its columns add
// up: invoiced + previous balance - paid - returns = balance. "Paid" is what
// settled the party's debt besides its returns (payments on its invoices
// and on account, write-offs), worked out from the row's other figures.
struct AgingParty {
    QString name;
    double invoiceCount = 0;
    double totalInvoiced = 0;
    double previousBalance = 0;
    double totalPaid = 0;
    double returns = 0;
    double maxDaysOutstanding = 0;
    double balance = 0;

    // One row of a summary list ("summary_by_customer"), the party named by
    // nameKey ("customer_name" or "supplier_name"): the paper's and the
    // screen's one reading of it.
    static AgingParty of(const QVariantMap& row, const QString& nameKey);
};

// The totals' lines, each to the halala: the five bands, the previous
// balance, what was paid on account or is the parties' credit (taken off),
// and the grand total. The lines add to the total: what rounding each line
// leaves over goes to the largest line.
struct AgingTotals {
    std::array<double, 5> bands{};
    double previousBalance = 0;
    double onAccount = 0;
    double total = 0;

    static AgingTotals of(const QVariantMap& totals);
};

struct AgingRiskFigure {
    QString key;
    QString text;  // the value as written ("high")
    double amount = 0;  // the value as a number (not a number: 0)
};

struct AgingRisk {
    // Every key but the recommendations, in print order.
    QList<AgingRiskFigure> figures;
    // The recommendations that say something, one a line.
    QStringList recommendations;
};

struct AgingReport {
    AgingTotals totals{};
    // None when the data has no risk analysis (or an empty one).
    std::optional<AgingRisk> risk;
    QList<AgingParty> summary;
    // The bands in print order; a band may have no invoices.
    QList<AgingBand> bands;

    // customers: the parties' names are "customer_name", else "supplier_name".
    static AgingReport fromJson(const QVariantMap& data, bool customers);
};

// A recommendation of the risk analysis as the interface shows it: the
// aging's own advice (written in Arabic, by this program or the company
// server) in the interface's language; any other text as given.
QString agingAdviceText(const QString& advice);
