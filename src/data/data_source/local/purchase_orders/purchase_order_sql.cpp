#include "data/data_source/local/purchase_orders/purchase_order_sql.h"

#include "core/functions/kill_points.h"
#include "core/services/sqlite/bound_query.h"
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
    return SqlRunner::forwardQueryAs<PurchaseOrderError>(db, sql, values);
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
