#include "data/data_source/local/purchase_orders/purchase_order_sql.h"

#include "core/functions/kill_points.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite_service.h"

namespace PurchaseOrderSql {

void passOrderPoint(const char* point) {
    KillPoints::pass(KillPoints::Store::PurchaseOrders, point);
}

QSqlDatabase orderDb() {
    try {
        return SqliteService::db();
    } catch (const SqlRunner::Error& e) {
        throw PurchaseOrderError(e.message());
    }
}

QSqlQuery prepared(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw PurchaseOrderError(SqlRunner::describe(q.lastError()));
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) throw PurchaseOrderError(SqlRunner::describe(q.lastError()));
    return q;
}

// Statements an order's reads, writes and conversion run each time,
// prepared once.
SqlStatementCache& orderStatements() {
    static SqlStatementCache statements;
    return statements;
}

QSqlQuery& kept(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    try {
        return orderStatements().run(db, sql, values);
    } catch (const SqlRunner::Error& e) {
        throw PurchaseOrderError(e.message());
    }
}

void execute(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q = prepared(db, sql, values);
    q.finish();
}

QString storedSupplier(const QVariant& v) {
    if (v.isNull()) return {};
    return PurchaseOrderModel::readText(v).value_or(QString());
}

}  // namespace PurchaseOrderSql
