#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The aging of open credit invoices as of a date, from the local database:
// customers' (sales, receivables) and suppliers' (purchases, payables). The
// result is the aging map every aging screen, controller and document reads:
// "as_of_date", "aged_invoices" (five bands), "totals", "risk_analysis" and,
// for customers, "summary_by_customer". Reads only; a failing query throws
// SqlRunner::Error and no partial result is given.
//
// Dates are compared as text ranges ("created_at < the next day") so that
// the indexed columns are searched, never wrapped in DATE().
//
// Each band holds what is still due on its invoices, net of their payments,
// write-offs and returns; an invoice settled beyond its amount is a credit
// beside the bands, with the payments on account.
class LocalAgingReportsHelper {
public:
    // asOfDate "yyyy-MM-dd"; none means today.
    static QVariantMap getCustomersAging(QSqlDatabase& db, const std::optional<QString>& asOfDate);
    static QVariantMap getSuppliersAging(QSqlDatabase& db, const std::optional<QString>& asOfDate);

    struct Bands {
        QVariantMap agedInvoices;  // band key -> list of invoice rows
        QVariantMap totals;        // the five bands and grand_total
    };
    static QString bandOf(int days);
    static QVariantList customerSummary(QSqlDatabase& db, const QString& asOfDate);
    static void applyOpeningBalances(QSqlDatabase& db, QVariantList& summary, QVariantMap& totals);
    static void applyGeneralWriteOffs(const QString& asOfDate, QSqlDatabase& db, QVariantList& summary, QVariantMap& totals);
    static void applyUnderAccountPayments(const QString& asOfDate, QSqlDatabase& db, QVariantList& summary,
                                          QVariantMap& totals);
    static void applyReturns(const QString& asOfDate, QSqlDatabase& db, QVariantList& summary, QVariantMap& totals);
    enum class AgingSide { Customers, Suppliers };
    static QVariantMap riskAnalysis(const QVariantMap& totals, AgingSide side = AgingSide::Customers);

    static const QStringList& bandKeys();
    // Today's local date, "yyyy-MM-dd".
    static QString today();
    // The day after date, as the upper (excluded) bound of "on or before date".
    static QString dayAfter(const QString& date);
};
