#pragma once

#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "data/data_source/local/purchase_orders/local_purchase_orders_data.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <type_traits>

class SqlStatementCache;

// The purchase orders' own ways to reach the file: every failure comes out
// as a PurchaseOrderError with the database's reason.
namespace PurchaseOrderSql {

// Tells the kill harness each named point a write passes.
void passOrderPoint(const char* point);

QSqlDatabase orderDb();
QSqlQuery prepared(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// Statements an order's reads, writes and conversion run each time, prepared once.
SqlStatementCache& orderStatements();
QSqlQuery& kept(const QSqlDatabase& db, const QString& sql, const QVariantList& values);
void execute(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// An order's supplier as stored text; empty for none.
QString storedSupplier(const QVariant& v);

template <typename Work>
auto inUnit(const QSqlDatabase& db, Work work) {
    UnitOfWork unit(db);
    if (!unit.isOpen()) throw PurchaseOrderError(unit.lastError());
    try {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            if (!unit.commit()) throw PurchaseOrderError(unit.lastError());
        } else {
            auto out = work();
            if (!unit.commit()) throw PurchaseOrderError(unit.lastError());
            return out;
        }
    } catch (const SqlRunner::Error& e) {
        throw PurchaseOrderError(e.message());
    }
}

}  // namespace PurchaseOrderSql
