#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QVariantMap>

#include <optional>

// Balances of customers and suppliers derived from their documents (the
// stored `balance` column is not trusted): opening balance + credit invoices
// - payments - write-offs - returns settled to the account. Each document
// table is summed once, grouped by party (one customer: only its own
// documents). A database error throws PostingError.
class DerivedBalanceHelper {
public:
    // Every column of the party row, with `balance` the derived value.
    static QList<QVariantMap> customersWithBalance(const QSqlDatabase& db,
                                                   std::optional<qint64> customerId = std::nullopt);
    // 0 when no customer has that id.
    static double customerBalance(const QSqlDatabase& db, qint64 customerId);
    static QList<QVariantMap> suppliersWithBalance(const QSqlDatabase& db);

    // The same balance of the party row under `alias` (a customers or a
    // supplier row), read from the balance every write keeps for each party
    // in its own transaction: one key lookup, however many documents the
    // party has, equal to the derived figure to the halala.
    static QString keptCustomerBalanceSql(const char* alias);
    static QString keptSupplierBalanceSql(const char* alias);

    // Rows with `balance` taken from `derived_balance` (which is dropped).
    static QList<QVariantMap> _remap(const QList<QVariantMap>& rows);
};
