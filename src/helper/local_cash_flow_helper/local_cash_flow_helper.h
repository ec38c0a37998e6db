#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

// The cash-flow statement of a period by the indirect method, from the local
// journal, the depreciation register and the fixed-asset register: net
// income, depreciation and the change of receivables, inventory, payables and
// VAT (operating); asset purchases and disposals (investing); capital and
// drawings (financing); then the real movement of the cash accounts and how
// far the two views differ. Every sum is taken in SQL. A failing query
// throws SqlRunner::Error.
//
// A journal line counts in the period when its entry is posted, dated from
// start to end (both included, compared as "yyyy-MM-dd" text) and is neither
// an opening entry (its reference type contains "opening"; those count in
// the beginning cash whatever their date) nor a period closing, which would
// empty the period's net income into retained earnings.
class LocalCashFlowHelper {
public:
    static QVariantMap calculateCashFlow(QSqlDatabase& db, const QString& startDate, const QString& endDate);
    // The change of the account with code over the period, signed by its nature.
    static double _calculateAccountChange(QSqlDatabase& db, const QString& code, const QString& startDate,
                                          const QString& endDate);
    // The ids of the cash accounts (1111, 1112 and asset accounts named as
    // cash, box, treasury or bank) and the sum of their opening balances.
    struct CashAccounts {
        QList<qint64> ids;
        double opening = 0;
    };
    static CashAccounts cashAccounts(QSqlDatabase& db);
};
