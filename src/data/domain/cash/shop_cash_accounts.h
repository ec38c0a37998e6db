#pragma once

#include "data/data_source/local/treasury/cash_kind.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// Which accounts hold the shop's own cash. Money carried between two of
// them is no flow of cash, so every reader that asks "is this cash" (the
// cash-flow statement, the cash-flow report) reads this one set:
//  - every account a cash box or a bank is linked to, whatever it is named
//    (a second till drawer on an account of its own is cash);
//  - and the active asset accounts the chart marks as cash by code (1111
//    main cash, 1112 banks) or by name (Arabic "نقد", "خزنة", "خزينة",
//    "بنك", "صندوق"; English "cash", "bank", "treasury", in any case): a
//    shop whose boxes are linked to no account relies on these.
namespace ShopCashAccounts {

// The chart's account of a cash box (1111 main cash) or of a bank (1112
// banks): what a box or bank linked to no account posts against, and where
// a payment falls back to when no box or bank gives one. The one reader of
// these codes, in both systems.
QString chartCode(CashKind kind);

// A SELECT of the ids of the cash accounts, with no bound values, to put
// inside "IN (...)" of a larger statement.
QString idsSql();

// Whether an asset account is marked as cash by the chart (its code or its
// name): the whole rule where the cash boxes' links are not known (an
// account list the company server sends).
bool markedAsCash(const QString& code, const QString& nameAr, const QString& nameEn);

// The cash accounts' ids and the sum of their stored opening balances.
struct Found {
    QList<qint64> ids;
    double opening = 0;
};
// Throws SqlRunner::Error when the file cannot be read.
Found read(const QSqlDatabase& db);

}  // namespace ShopCashAccounts
