#pragma once

// The thirteen financial reports of the local system, computed on demand
// from the SQLite file with fixed read-only queries. Each operation answers
// one report map (see docs/architecture.md, "financial reports"):
//  - plain (profit and loss, sales, purchases, expenses): the map itself, or
//    {"error": text};
//  - enveloped (the other nine): {"status": "success", "data": map} or
//    {"status": "failure", "message": prefix + text}.
// A database that cannot be reached throws SqlRunner::Error (the caller's to
// catch); everything after that ends in the failure form.
//
// The connection is given at construction: the controllers run reports on a
// worker thread with that thread's read-only connection
// (SqliteService::readConnection()), so a long report never holds up a
// sale's commit. Each operation reads inside one read transaction, so all its
// figures come from the same moment of the file.
//
// Periods are "yyyy-MM-dd" texts, both ends inclusive. Timestamps are
// compared as stored text ranges (column >= from AND column < the day after
// to), never through DATE(column), so the date indexes serve every filter.

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

class LocalFinancialReportsData {
public:
    using OptText = std::optional<QString>;
    using Clock = std::function<QDateTime()>;

    // db: the connection to read; an invalid one means the interface
    // thread's SqliteService::db() (opened on first use).
    explicit LocalFinancialReportsData(QSqlDatabase db = QSqlDatabase());

    // The clock behind default dates and parseDate's fallback (tests).
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // The language items are named in (the paper's and the screen's).
    void setEnglishNames(bool english) { m_english = english; }

    QVariantMap getProfitLossReport(const OptText& from = {}, const OptText& to = {}) const;
    QVariantMap getSalesReport(const OptText& from = {}, const OptText& to = {}) const;
    QVariantMap getPurchasesReport(const OptText& from = {}, const OptText& to = {}) const;
    QVariantMap getExpensesReport(const OptText& from = {}, const OptText& to = {}) const;
    QVariantMap getSalariesReport(const QString& from, const QString& to) const;
    QVariantMap getReturnsReport(const QString& from, const QString& to) const;
    QVariantMap getCustomersReport(const std::optional<QDateTime>& from = {},
                                   const std::optional<QDateTime>& to = {}) const;
    QVariantMap getSuppliersReport(const std::optional<QDateTime>& from = {},
                                   const std::optional<QDateTime>& to = {}) const;
    QVariantMap getTopSellingItemsReport(const OptText& from = {}, const OptText& to = {}) const;
    QVariantMap getInventoryValuationReport() const;
    QVariantMap getTaxReport(const QString& from, const QString& to) const;
    QVariantMap getCashFlowReport(const QString& from, const QString& to) const;
    QVariantMap getEmployeePerformanceReport(const QString& from, const QString& to) const;

    // Lists only the printed documents show, read when printing rather than
    // with every load of the screen: the period's 20 newest invoices (sales or
    // purchases; from and to "yyyy-MM-dd", both ends inclusive) and up to 20
    // units out of stock. Throw SqlRunner::Error.
    QVariantList newestInvoices(bool purchases, const QString& from, const QString& to) const;
    QVariantList zeroStockItems() const;

    // "d/M/yyyy" or "yyyy-MM-dd" to "yyyy-MM-dd"; today for anything else.
    static QString parseDate(const QString& text, const QDate& today);
    QString parseDate(const QString& text) const { return parseDate(text, today()); }
    // (current − previous) / previous × 100 when previous > 0, else 0.
    static double growthRate(double current, double previous);
    // The label of a journal reference type in the cash-flow lists.
    static QString _cashFlowLabel(const QString& referenceType);

    // A period and the one of equal length just before it.
    struct Period {
        QString from;
        QString to;
        QString toNext;  // the day after `to`: the open end of a text range
        qint64 days = 0;
        QString previousFrom;
        QString previousTo;
        QString previousToNext;
        // The period's days and the previous period's, bound to
        // DocumentTime::inDaysSql.
        QVariantList range() const;
        QVariantList previousRange() const;
    };
    static Period periodOf(const QString& from, const QString& to);

private:
    QDate today() const;
    QString monthStart() const;
    QString monthEnd() const;
    QSqlDatabase connection() const;
    QVariantMap salesOrPurchases(bool purchases, const OptText& from, const OptText& to) const;
    // The sales report's keys for a period, its dates apart.
    static QVariantMap salesFigures(const QSqlDatabase& db, const Period& p, bool englishNames);
    // A plain report: body runs inside one read snapshot; a failure answers
    // {"error": errorPrefix + text}.
    QVariantMap plainReport(const QString& errorPrefix,
                            const std::function<QVariantMap(const QSqlDatabase&)>& body) const;
    // The period's keys of a report map: from_date, to_date, period_days.
    static void insertPeriod(QVariantMap& m, const Period& p);
    // A compared report's keys: current_period_total, previous_period_total
    // and the period's.
    static void insertComparedPeriod(QVariantMap& m, const Period& p, double current, double previous);

    QSqlDatabase m_db;
    Clock m_clock;
    bool m_english = false;
};
