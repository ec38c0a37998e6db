#pragma once

#include "core/table/sql_paged_rows.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class QSqlQuery;

// Every customer or supplier row with its derived balance under "balance".
namespace LocalPartyRows {
QVariantList customers();
QVariantList suppliers();

// Which side of zero a derived balance is kept on.
enum class BalanceSide { Any, AboveZero, BelowZero, Zero };

// A list's filters, run in SQL: the name holds `name` (letter case aside),
// the balance is on `side`, and the pickers' `search` is held by the name or
// the number. What is empty keeps every row.
struct Filter {
    QString name{};
    BalanceSide side = BalanceSide::Any;
    QString search{};
};

// The rows in the table's order (oldest first) as SqlPagedRows reads them:
// the party's columns without a balance (a balance side reads the parties
// on that side from their kept balances, not their documents).
SqlRowsQuery customerRows(const QSqlDatabase& db, const Filter& filter);
SqlRowsQuery supplierRows(const QSqlDatabase& db, const Filter& filter);
// The balance of one party as a row on screen needs it, from the party's
// kept balance (the figure DerivedBalanceHelper derives, to the halala).
// Throws SqlRunner::Error.
double customerBalance(const QSqlDatabase& db, qint64 id);
double supplierBalance(const QSqlDatabase& db, qint64 id);
}  // namespace LocalPartyRows
