#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// The one reading of a closure record that the report screens, the
// histories and both printed layouts share: every figure read tolerantly
// (absent, unreadable or of another type: 0), derived totals computed once,
// amounts written with two decimals.
struct ClosureFigures {
    double cash = 0, network = 0, deferred = 0, exchange = 0;
    double cashReturns = 0, exchangeReturns = 0;
    double opening = 0, expected = 0, actual = 0, expectedNetwork = 0, difference = 0, closingBalance = 0;
    QString salesCount, returnsCount, exchangeCount;  // the stored texts, "0" when absent

    double totalSales() const { return cash + network + deferred + exchange; }
    double totalReturns() const { return cashReturns + exchangeReturns; }
    // "671": cash + network + exchange, less the returns.
    double netCashNetwork() const { return cash + network + exchange - totalReturns(); }
    // "672": all sales less the returns.
    double netAll() const { return totalSales() - totalReturns(); }
    bool shortage() const { return difference <= -0.005; }

    static ClosureFigures of(const QVariantMap& record);

    // Reading and writing single values.
    static QString count(const QVariant& value);
    // When the closure was made, "yyyy-MM-dd HH:mm", from its stored time
    // (created_at, else shift_end_date), so the report reads the same at
    // every redraw; the current time only for a record without either.
    static QString createdAt(const QVariantMap& record);
    // The difference as every report shows it: "+12.50", "0.00", "-5.00".
    static QString differenceText(double value);
};

// One closure as its paper prints it, read once from its stored or sent
// record: the figures and when it was made ("yyyy-MM-dd HH:mm", as
// ClosureFigures::createdAt reads it).
struct ClosureRecord {
    ClosureFigures figures{};
    QString createdAt{};

    static ClosureRecord of(const QVariantMap& record);
};

// One closure as a closures history prints it, read once from its row or
// the server's reply: every amount read as ClosureFigures reads them (0 for
// nothing or no number), the texts as given (empty for none).
struct ClosureHistoryRow {
    double cashDifference = 0, actualCash = 0, expectedCash = 0, totalReturns = 0;
    double deferredSales = 0, networkSales = 0, cashSales = 0, openingBalance = 0;
    QString cashierName{}, branchNameAr{}, branchNameEn{};
    QString shiftStart{}, shiftEnd{};  // as stored or sent

    static ClosureHistoryRow of(const QVariantMap& row);
};

// The totals over a closures history's loaded closures, read the same way.
struct ClosureHistoryTotals {
    double cashSales = 0, networkSales = 0, deferredSales = 0, returns = 0;
    double expectedCash = 0, actualCash = 0, cashDifference = 0;

    static ClosureHistoryTotals of(const QVariantMap& totals);
};
