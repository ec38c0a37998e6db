#include "data/data_source/local/parties/local_party_rows.h"

#include "core/services/sqlite/open_local_database.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite_service.h"
#include "helper/posting/derived_balance_helper.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QVariantList asPartyVariantList(const QList<QVariantMap>& rows) {
    QVariantList out;
    out.reserve(rows.size());
    for (const QVariantMap& r : rows) out.append(r);
    return out;
}

const QString kStoredBalance = QStringLiteral("balance");

// The statements run once per row on screen, prepared once.
SqlStatementCache& balanceStatements() {
    static SqlStatementCache cache;
    return cache;
}

double balanceOf(const QSqlDatabase& db, const QString& sql, qint64 id) {
    QSqlQuery& q = balanceStatements().run(db, sql, {id});
    const double balance = q.next() ? q.value(0).toDouble() : 0.0;
    q.finish();
    return balance;
}

// `table` and `balance` are fixed in the code.
SqlRowsQuery partyRows(const QSqlDatabase& db, const QString& table, const QString& balance,
                       const LocalPartyRows::Filter& f) {
    SqlRowsQuery q;
    q.columns = QStringLiteral("p.*");
    q.from = QStringLiteral("FROM ") + table + QStringLiteral(" p");
    q.key = QStringLiteral("p.id");
    q.newestFirst = false;
    QStringList where;
    appendTextContains(db, where, q.values, {QStringLiteral("p.name")}, f.name);
    appendTextContains(db, where, q.values, {QStringLiteral("p.name"), QStringLiteral("CAST(p.id AS TEXT)")}, f.search);
    // The side of the balance as shown, to the halala: a balance that shows
    // 0.00 is zero, whatever is left in the last bits of its sums.
    const QString shown = QStringLiteral("ROUND(") + balance + QStringLiteral(", 2)");
    switch (f.side) {
    case LocalPartyRows::BalanceSide::AboveZero: where.append(shown + QStringLiteral(" > 0")); break;
    case LocalPartyRows::BalanceSide::BelowZero: where.append(shown + QStringLiteral(" < 0")); break;
    case LocalPartyRows::BalanceSide::Zero: where.append(shown + QStringLiteral(" = 0")); break;
    case LocalPartyRows::BalanceSide::Any: break;
    }
    q.where = where.join(QStringLiteral(" AND "));
    return q;
}

}  // namespace

namespace LocalPartyRows {

QVariantList customers() { return asPartyVariantList(DerivedBalanceHelper::customersWithBalance(openLocalDatabase())); }

QVariantList suppliers() { return asPartyVariantList(DerivedBalanceHelper::suppliersWithBalance(openLocalDatabase())); }

SqlRowsQuery customerRows(const QSqlDatabase& db, const Filter& filter) {
    return partyRows(db, QStringLiteral("customers"), DerivedBalanceHelper::keptCustomerBalanceSql("p"), filter);
}

SqlRowsQuery supplierRows(const QSqlDatabase& db, const Filter& filter) {
    return partyRows(db, QStringLiteral("supplier"), DerivedBalanceHelper::keptSupplierBalanceSql("p"), filter);
}

QVariantMap rowMap(const QSqlQuery& q) {
    const QSqlRecord rec = q.record();
    QVariantMap row;
    // The stored balance is not trusted: the derived one comes per row.
    for (int i = 0; i < rec.count(); ++i)
        if (rec.fieldName(i) != kStoredBalance) row.insert(rec.fieldName(i), q.value(i));
    return row;
}

double customerBalance(const QSqlDatabase& db, qint64 id) {
    static const QString sql =
        QStringLiteral("SELECT ") + DerivedBalanceHelper::keptCustomerBalanceSql("p") + QStringLiteral(" FROM customers p WHERE p.id = ?");
    return balanceOf(db, sql, id);
}

double supplierBalance(const QSqlDatabase& db, qint64 id) {
    static const QString sql =
        QStringLiteral("SELECT ") + DerivedBalanceHelper::keptSupplierBalanceSql("p") + QStringLiteral(" FROM supplier p WHERE p.id = ?");
    return balanceOf(db, sql, id);
}

}  // namespace LocalPartyRows
