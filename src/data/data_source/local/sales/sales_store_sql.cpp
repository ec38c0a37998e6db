/*
 * Holds the statement runners, reply maps and small rules shared by the sales store's code. run,
 * firstRow and rows go through one statement cache, so a query returned by run is the cache's own
 * and has to be used up before the same text runs again. The preference reads fall back to the
 * global MyServices when none is passed.
 */
#include "data/data_source/local/sales/sales_store_sql.h"

#include "core/functions/kill_points.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/open_local_database.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"
#include "core/functions/json_read.h"

#include <cmath>
#include <functional>

namespace {

SqlStatementCache& salesStatementCache() {
    // Built on first use and kept for the whole program, so every caller shares the prepared
    // statements.
    static SqlStatementCache cache;
    return cache;
}

Preferences* salesPreferences(MyServices* services) {
    MyServices* s = services ? services : MyServices::instance();
    // Null when there is neither a passed nor a global MyServices; both callers check for it.
    return s ? &s->sharedPreferences() : nullptr;
}

}  // namespace

namespace SalesStoreSql {

// The base class keeps a narrow copy for what(), while m_message keeps the QString for the reply.
Refusal::Refusal(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

QSqlDatabase database() { return openLocalDatabase(); }

QSqlQuery& run(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    return salesStatementCache().run(db, sql, values);
}

std::optional<QVariantMap> firstRow(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    return salesStatementCache().firstRow(db, sql, values);
}

QList<QVariantMap> rows(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    return salesStatementCache().rows(db, sql, values);
}

QVariantMap reply(const QString& status, const QString& message) {
    return {{QStringLiteral("status"), status}, {QStringLiteral("message"), message}};
}

QVariantMap failure(const QString& message) { return reply(QStringLiteral("error"), message); }

bool allowNegativeStock(MyServices* services) {
    Preferences* p = salesPreferences(services);
    // Without preferences the answer is false, so negative stock is not allowed by default.
    return p && p->getBool(QStringLiteral("allow_negative_stock"), false);
}

QString preferenceUserId(MyServices* services) {
    Preferences* p = salesPreferences(services);
    return p ? p->getString(QStringLiteral("id")) : QString();
}

QVariant nullableText(const QVariant& v) {
    // The NULL is typed as a string. Only a truly empty text counts: a single blank is kept as
    // text.
    if (v.isNull() || !v.isValid() || v.toString().isEmpty()) return QVariant(QMetaType::fromType<QString>());
    return v.toString();
}

// 2.5 gives 3 and -2.5 gives -3.
qint64 wholeUnits(double quantity) { return qint64(std::llround(quantity)); }

std::optional<UnitRow> findUnitRow(const QSqlDatabase& db, const QVariant& itemId, const QString& unit) {
    // If several units of the item match, the lowest row id wins, which keeps the choice the same
    // from call to call.
    QSqlQuery& q = run(db,
                       QStringLiteral("SELECT id, quantity FROM items_units WHERE items_id = ? "
                                      "AND (unit_name_ar = ? OR unit_name_en = ?) ORDER BY id LIMIT 1"),
                       {itemId, unit, unit});
    std::optional<UnitRow> out;
    // The values are copied into UnitRow before finish, since q is the shared cached query. A
    // stored quantity of 11.6 is returned as 12.
    if (q.next()) out = UnitRow{q.value(0).toLongLong(), qint64(std::llround(JsonRead::safeDouble(q.value(1))))};
    q.finish();
    return out;
}

void setUnitQuantity(const QSqlDatabase& db, qint64 unitRowId, qint64 quantity) {
    // Replaces the stored quantity rather than adding to it: to take 3 from 10, the caller passes
    // 7. An id without a row changes nothing and is not reported.
    run(db, QStringLiteral("UPDATE items_units SET quantity = ? WHERE id = ?"), {quantity, unitRowId});
}

void passPoint(const char* point) { KillPoints::pass(KillPoints::Store::Sales, point); }

}  // namespace SalesStoreSql
