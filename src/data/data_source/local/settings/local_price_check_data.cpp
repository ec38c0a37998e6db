/*
 * Counts units and lists items that have no price, and turns either result into a verdict for the
 * settings screens. The two static queries return nothing on a database error, which keeps a
 * failure apart from a clean zero. The check methods run them at once and call done, if one was
 * given, before they return.
 */
#include "data/data_source/local/settings/local_price_check_data.h"

#include "core/services/error_log_service.h"
#include "core/services/sqlite_service.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariantMap>

namespace {

void logPriceCheckFailure(const QSqlQuery& q) {
    ErrorLogService::logError(QStringLiteral("Uncaught"), q.lastError().text());
}

QString textOrEmpty(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

std::optional<int> LocalPriceCheckData::countUnpricedUnits() {
    QSqlQuery q(SqliteService::db());
    if (!q.exec(QStringLiteral(
            "SELECT COUNT(*) AS count FROM items_units WHERE unit_price = 0 OR unit_price IS NULL"))) {
        logPriceCheckFailure(q);
        return std::nullopt;
    }
    // COUNT(*) yields one row even for an empty table, so the 0 after the colon is a mere
    // fallback.
    return q.next() ? q.value(0).toInt() : 0;
}

std::optional<QVariantList> LocalPriceCheckData::itemsWithoutPrice() {
    QSqlQuery q(SqliteService::db());
    // The join gives one row per unpriced unit; DISTINCT folds them, so an item with three such
    // units appears once.
    if (!q.exec(QStringLiteral("SELECT DISTINCT items.id, items.name_ar, items.name_en FROM items "
                               "INNER JOIN items_units ON items_units.items_id = items.id "
                               "WHERE items_units.unit_price = 0 OR items_units.unit_price IS NULL "
                               "ORDER BY items.id ASC"))) {
        logPriceCheckFailure(q);
        return std::nullopt;
    }
    QVariantList items;
    while (q.next()) {
        items.append(QVariantMap{{QStringLiteral("id"), textOrEmpty(q.value(0))},
                                 {QStringLiteral("name_ar"), textOrEmpty(q.value(1))},
                                 {QStringLiteral("name_en"), textOrEmpty(q.value(2))}});
    }
    return items;
}

void LocalPriceCheckData::checkUnpricedUnits(Done done) {
    const std::optional<int> n = countUnpricedUnits();
    PriceCheckVerdict v;
    // The verdict starts as Clear and a count of 0 leaves it so. With 3 unpriced units it becomes
    // Blocked with count 3 and no items.
    if (!n) v.outcome = PriceCheckVerdict::Outcome::Failed;
    else if (*n > 0) v = {PriceCheckVerdict::Outcome::Blocked, *n, {}};
    if (done) done(v);
}

void LocalPriceCheckData::checkItemsWithoutPrice(Done done) {
    const std::optional<QVariantList> items = itemsWithoutPrice();
    PriceCheckVerdict v;
    // Here count is the number of items, not of units, and the list itself goes along.
    if (!items) v.outcome = PriceCheckVerdict::Outcome::Failed;
    else if (!items->isEmpty()) v = {PriceCheckVerdict::Outcome::Blocked, int(items->size()), *items};
    if (done) done(v);
}
