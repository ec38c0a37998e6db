#pragma once

#include "core/functions/money.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <stdexcept>

// A failure of the closure data source: its text is a translated heading
// ("693", "694", "699") followed by the cause.
class ClosureError : public std::runtime_error {
public:
    explicit ClosureError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// The figures of one shift window, keyed as the closure record's columns.
struct ShiftTotals {
    double cashSales = 0, networkSales = 0, deferredSales = 0, exchangeSales = 0;
    double cashReturns = 0, exchangeReturns = 0;
    qint64 cashCount = 0, networkCount = 0, deferredCount = 0, exchangeCount = 0;
    qint64 cashReturnsCount = 0, exchangeReturnsCount = 0;
    qint64 salesCount = 0;
    double discount = 0;

    // The sums in halalas: rows kept by older versions may hold fractions.
    ShiftTotals inHalalas() const {
        ShiftTotals t = *this;
        for (double* v : {&t.cashSales, &t.networkSales, &t.deferredSales, &t.exchangeSales, &t.cashReturns,
                          &t.exchangeReturns, &t.discount})
            *v = Money::round(*v);
        return t;
    }
};

// A shift's window: every open document of the user created from start to end.
struct ShiftWindow {
    QString start;
    QString end;
};

// What a closing did: the new closure and, when it was asked to post the
// closure's journal, whether that journal stands and what it left unposted.
struct ClosingOutcome {
    qint64 closureId = 0;
    bool journalAsked = false;
    bool journalPosted = false;
    QString journalError{};      // why the journal was rolled back (the closure stands)
    QStringList journalNotes{};  // kinds of documents left unposted, with why
};

// The local system's cashier shift closure: the summary of a user's open
// shift, the closing (closure row, the documents' stamps and, when asked,
// the closure's journal in ONE transaction), and a closure read back.
//
// A shift is every open document (closure_id NULL, 0 or '') of the user;
// its window starts at the user's earliest open sale or return, or at the
// end of the user's last closure when nothing is open, and ends now.
class LocalCashierClosureData {
public:
    // The closure summary; throws ClosureError ("693" + cause).
    QVariantMap getCashierSummaryByUser(const QString& userId) const;
    // Closes the shift; the new id. Throws ClosureError ("694" + cause) after
    // nothing was written.
    qint64 closeCashierAccount(const QVariantMap& request) const;
    // The same closing; with postJournal the closure's journal is written in
    // the same transaction under a savepoint, whose failure undoes the
    // journal alone.
    ClosingOutcome closeShift(const QVariantMap& request, bool postJournal) const;
    // {closure_info: row}; throws ClosureError ("699" + cause, "698" for no row).
    QVariantMap getClosureDetails(qint64 closureId) const;

    static ShiftTotals _calculateSalesData(const QSqlDatabase& db, const QString& userId, const ShiftWindow& window);
    static QVariantMap _calculateCurrentSalesData(const ShiftTotals& totals);
    static ShiftWindow _shiftWindow(const QSqlDatabase& db, const QString& userId, const QString& now);
    // The window from the earliest open document's time, the last closure's
    // end (either may be null) and now.
    static ShiftWindow _windowOf(const QVariant& earliestOpen, const QVariant& lastEnd, const QString& now);
    static void _updateInvoicesWithClosureId(const QSqlDatabase& db, const QString& userId,
                                             const ShiftWindow& window, qint64 closureId);
    static QString _formatDate(const QString& text);
    static qint64 safeToInt(const QVariant& value);

    // The SQL test of an open document (of the statement's table `table`,
    // when given: a join names whose closure it reads).
    static QString openCondition(const QString& table = {});

    // Tests and benchmarks: the moment taken as "now" ("" = the clock).
    static void setNowForTesting(const QString& now);
};
