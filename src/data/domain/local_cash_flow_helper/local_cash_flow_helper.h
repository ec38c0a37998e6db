#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

// The cash-flow statement of a period by the indirect method, from the local
// journal: net income, depreciation and the change of receivables,
// inventory, payables, VAT and any other account (operating); the cash paid
// for assets and received for them (investing); capital and drawings
// (financing); then the real movement of the cash accounts. Each line
// carries the sign its section's total gives it, and as every posted entry
// balances the sections add up to the change in cash: the reconciliation
// difference is 0 unless an entry is unbalanced. Every sum is taken in SQL.
// A failing query throws SqlRunner::Error.
//
// A journal line counts in the period when its entry is posted, dated from
// start to end (both included, compared as "yyyy-MM-dd" text) and is neither
// an opening entry (its reference type contains "opening"; those count in
// the beginning cash whatever their date) nor a period closing (nor its
// reversal), which would empty the period's net income into retained
// earnings.
class LocalCashFlowHelper {
public:
    // The cash is that of ShopCashAccounts.
    static QVariantMap calculateCashFlow(QSqlDatabase& db, const QString& startDate, const QString& endDate);
};
