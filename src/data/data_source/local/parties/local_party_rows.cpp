#include "data/data_source/local/parties/local_party_rows.h"

#include "core/services/sqlite/open_local_database.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite_service.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/derived_balance_helper.h"

#include <QSqlQuery>

namespace {

QVariantList asPartyVariantList(const QList<QVariantMap>& rows) {
    QVariantList out;
    out.reserve(rows.size());
    for (const QVariantMap& r : rows) out.append(r);
    return out;
}

// The statements run once per row on screen, prepared once.
SqlStatementCache& balanceStatements() {
    static SqlStatementCache cache;
    return cache;
}

double balanceOf(const QSqlDatabase& db, const QString& sql, qint64 id) {
    QSqlQuery& q = balanceStatements().run(db, sql, {id});
    const double balance = q.next() ? JsonRead::safeDouble(q.value(0)) : 0.0;
    q.finish();
    return balance;
}

// `table`, `balances` (the kept balances of its parties) and `sides` (their
// count by side) are fixed in the code.
SqlRowsQuery partyRows(const QSqlDatabase& db, const QString& table, const char* balances, const char* sides,
                       const LocalPartyRows::Filter& f) {
    SqlRowsQuery q;
    q.columns = QStringLiteral("p.*");
    q.from = QStringLiteral("FROM ") + table + QStringLiteral(" p");
    q.key = QStringLiteral("p.id");
    q.newestFirst = false;
    QStringList where;
    appendTextContains(db, where, q.values, {QStringLiteral("p.name")}, f.name);
    appendTextContains(db, where, q.values, {QStringLiteral("p.name"), QStringLiteral("CAST(p.id AS TEXT)")}, f.search);
    if (f.side != LocalPartyRows::BalanceSide::Any) {
        // The side of the balance as shown, to the halala (a balance that
        // shows 0.00 is zero), kept for every party beside its balance: the
        // rows are the side's index entries, already in the parties' order
        // (walked, never sorted), each joined to its party; a side alone is
        // counted from its tally.
        const int side = f.side == LocalPartyRows::BalanceSide::AboveZero   ? 1
                         : f.side == LocalPartyRows::BalanceSide::BelowZero ? -1
                                                                            : 0;
        const QString b = QLatin1String(balances);
        q.from = QStringLiteral("FROM ") + b + QStringLiteral(" b JOIN ") + table + QStringLiteral(" p ON p.id = b.party_id");
        q.key = QStringLiteral("b.party_id");
        q.filtersIndexed = false;
        if (where.isEmpty())
            q.countSql = QStringLiteral("SELECT COALESCE((SELECT row_count FROM ") + QLatin1String(sides) +
                         QStringLiteral(" WHERE tally = ?), 0)");
        q.countValues = {side};
        where.append(QStringLiteral("b.side = ?"));
        q.values.append(side);
    }
    q.where = where.join(QStringLiteral(" AND "));
    return q;
}

}  // namespace

namespace LocalPartyRows {

QVariantList customers() { return asPartyVariantList(DerivedBalanceHelper::customersWithBalance(openLocalDatabase())); }

QVariantList suppliers() { return asPartyVariantList(DerivedBalanceHelper::suppliersWithBalance(openLocalDatabase())); }

SqlRowsQuery customerRows(const QSqlDatabase& db, const Filter& filter) {
    return partyRows(db, QStringLiteral("customers"), SchemaAdditions::kCustomerBalancesTable,
                     SchemaAdditions::kCustomerBalanceSidesTable, filter);
}

SqlRowsQuery supplierRows(const QSqlDatabase& db, const Filter& filter) {
    return partyRows(db, QStringLiteral("supplier"), SchemaAdditions::kSupplierBalancesTable,
                     SchemaAdditions::kSupplierBalanceSidesTable, filter);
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
