/*
 * Holds the reading and unit-quantity rules used when purchases are written. raiseFirstUnitRow and
 * lowerFirstUnitRow find their row through firstPurchaseUnitRow, compute the new quantity here and
 * store it as a fixed value, so they count on nothing else changing the row between the read and
 * the update.
 */
#include "data/data_source/local/purchases/purchases_store_rules.h"

#include "core/functions/kill_points.h"
#include "core/services/my_services.h"
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"
#include "data/data_source/local/sales/sales_store_sql.h"
#include "core/functions/json_read.h"

#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

struct PurchaseUnitRow {
    qint64 id = 0;
    double quantity = 0;
};

std::optional<PurchaseUnitRow> firstPurchaseUnitRow(const QSqlDatabase& db, const QString& itemId,
                                                    const QString& unit) {
    // The statement is a reference to a cached one, so the values are copied out and it is
    // finished before the caller runs its update.
    QSqlQuery& q = SalesStoreSql::run(db,
                                      QStringLiteral("SELECT id, quantity FROM items_units WHERE items_id = ? "
                                                     "AND (unit_name_ar = ? OR unit_name_en = ?) ORDER BY id LIMIT 1"),
                                      {itemId, unit, unit});
    std::optional<PurchaseUnitRow> out;
    if (q.next()) out = PurchaseUnitRow{q.value(0).toLongLong(), JsonRead::safeDouble(q.value(1))};
    q.finish();
    return out;
}

}  // namespace

namespace PurchasesStoreRules {

bool allowNegativeBalance(MyServices* services) {
    // A null argument falls back to the shared instance; with no instance either, the answer is
    // false.
    MyServices* s = services ? services : MyServices::instance();
    return s && s->sharedPreferences().getBool(QStringLiteral("allow_negative_balance"), false);
}

QString storedText(const QVariant& value) {
    // Qt binds a null QString as SQL NULL, which a NOT NULL column refuses; QStringLiteral("") is
    // empty but not null.
    const QString text = value.toString();
    return text.isNull() ? QStringLiteral("") : text;
}

QString stockUnit(const QString& unit) { return unit.isEmpty() ? QStringLiteral("default") : unit; }

void raiseFirstUnitRow(const QSqlDatabase& db, const QString& itemId, const QString& unit, double quantity) {
    if (const std::optional<PurchaseUnitRow> u = firstPurchaseUnitRow(db, itemId, unit))
        SalesStoreSql::run(db, QStringLiteral("UPDATE items_units SET quantity = ? WHERE id = ?"),
                           {u->quantity + quantity, u->id});
}

void lowerFirstUnitRow(const QSqlDatabase& db, const QString& itemId, const QString& unit, double quantity) {
    // Taking 3 from a row that holds 2 stores 0, not -1.
    if (const std::optional<PurchaseUnitRow> u = firstPurchaseUnitRow(db, itemId, unit))
        SalesStoreSql::run(db, QStringLiteral("UPDATE items_units SET quantity = ? WHERE id = ?"),
                           {std::max(0.0, u->quantity - quantity), u->id});
}

void passPoint(const char* point) {
    KillPoints::pass(KillPoints::Store::Purchases, point);
}

}  // namespace PurchasesStoreRules
