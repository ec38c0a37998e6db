/*
 * Applies stock movements to the stock table and records each applied one in stock_adjustments,
 * and tells how much of an item could be taken. A move enters through updateStock, which wraps it
 * in its own unit of work, or through updateStockInGuardedUnit, which relies on a unit the caller
 * already holds. Both lead to _move, which finds the row, decides the new quantity, then writes
 * the row before its log entry. availableToTake uses the same row search and the same limit, so
 * its answer follows the rule _move applies while negative stock is not allowed.
 */
#include "data/domain/stock/local_stock_functions.h"

#include "core/services/my_services.h"
#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite/local_clock.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "core/functions/json_read.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace {

// A document moves stock once per line: its statements are kept prepared.
SqlStatementCache& stockStatements() {
    static SqlStatementCache cache;
    return cache;
}

// Hands back a reference to a query the cache keeps, not a copy. Callers read what they need and
// then call finish(), so that a prepared SELECT does not stay active between moves.
QSqlQuery& runStockStatement(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    return stockStatements().run(db, sql, values);
}

// Item ids arrive as text or number; the stock columns hold integers.
QVariant stockItemKey(const QVariant& itemId) {
    bool ok = false;
    // Text such as " 42 " becomes the integer 42, while "4.5" or "abc" does not parse and is
    // passed on unchanged. Converting an already converted key gives the same key, so methods that
    // call each other may each do it.
    const qint64 id = itemId.toString().trimmed().toLongLong(&ok);
    return ok ? QVariant(id) : itemId;
}

// A missing or empty user is bound as a typed SQL NULL rather than as empty text; a user id of 0
// is kept.
QVariant stockUserValue(const QVariant& userId) {
    if (userId.isNull() || !userId.isValid() || userId.toString().isEmpty()) return QVariant(QMetaType::fromType<qint64>());
    return userId;
}

// A stored quantity must be a number (an empty one is none); anything else
// stops the write.
double stockNumber(const QVariant& v) {
    if (JsonRead::isNull(v)) return 0.0;
    const std::optional<double> d = JsonRead::realOrNull(v);
    if (!d) throw SqlRunner::Error(QStringLiteral("stored quantity is not a number: ") + v.toString());
    return *d;
}

// Carries the row's own unit as well, because the row found may be in another unit than the one
// asked for.
struct FoundStockRow {
    qint64 id = 0;
    double quantity = 0;
    QString unit;
};

// Tries the exact unit first and then takes the item's lowest-id row in whatever unit it has. With
// rows for "box" and "piece", asking for "carton" gives whichever of the two has the lower id.
// Empty only when the item has no stock row at all.
std::optional<FoundStockRow> findStockRow(const QSqlDatabase& db, const QVariant& item, const QString& unit) {
    // Where several rows could answer, the lowest id does, every time.
    QSqlQuery& exact = runStockStatement(
        db, QStringLiteral("SELECT id, quantity, unit_name FROM stock WHERE items_id = ? AND unit_name = ? ORDER BY id LIMIT 1"),
        {item, unit});
    if (exact.next()) {
        // The values are copied out before finish(), which ends the result set they are read from.
        FoundStockRow r{exact.value(0).toLongLong(), stockNumber(exact.value(1)), exact.value(2).toString()};
        exact.finish();
        return r;
    }
    exact.finish();
    QSqlQuery& any = runStockStatement(
        db, QStringLiteral("SELECT id, quantity, unit_name FROM stock WHERE items_id = ? ORDER BY id LIMIT 1"), {item});
    if (any.next()) {
        FoundStockRow r{any.value(0).toLongLong(), stockNumber(any.value(1)), any.value(2).toString()};
        any.finish();
        return r;
    }
    any.finish();
    return std::nullopt;
}

// What a decreasing move may take while negative stock is not allowed: the
// row's quantity (none without a row) and, to cover a shortage, the
// catalogue's unit quantity when above 0.
double takeable(std::optional<double> rowQuantity, double fallback) {
    return rowQuantity.value_or(0) + (fallback > 0 ? fallback : 0);
}

}  // namespace

// Does not look at the allow_negative_stock setting. A row holding 3 with a catalogue quantity of
// 12 gives 15. A read that throws here gives 0, so an unreadable quantity offers nothing to take.
double LocalStockFunctions::availableToTake(const QSqlDatabase& db, const QVariant& itemId, const QString& unitName) {
    QString unit = unitName.trimmed();
    if (unit.isEmpty()) unit = QStringLiteral("default");
    const QVariant item = stockItemKey(itemId);
    try {
        const std::optional<FoundStockRow> row = findStockRow(db, item, unit);
        // The catalogue is then asked about the unit of the row that was found, as _move does, so
        // both reach the same limit.
        if (row) unit = row->unit;
        return takeable(row ? std::optional<double>(row->quantity) : std::nullopt, _getFallbackQuantity(db, item, unit));
    } catch (const std::exception& e) {
        qDebug().noquote() << "stock: quantity unreadable:" << e.what();
        return 0;
    }
}

// The types held to the stock limit in _move. The comparison is exact and case-sensitive; a type
// not listed here is not checked against the limit when a row exists.
bool LocalStockFunctions::isDecreasing(const QString& t) {
    return t == QLatin1String("sale") || t == QLatin1String("sale_edit") || t == QLatin1String("return_purchase") ||
           t == QLatin1String("manual_decrease");
}

QString LocalStockFunctions::nowText() { return LocalClock::nowText(); }

// Looks for the unit under its Arabic or English name first, then for the item's largest unit
// quantity. A unit found with a quantity of 0 or less also goes on to the second search. Errors
// are logged and read as 0, which means no cover for a shortage, so they do not stop the move by
// themselves.
double LocalStockFunctions::_getFallbackQuantity(const QSqlDatabase& txn, const QVariant& itemId, const QString& unit) {
    try {
        const QVariant item = stockItemKey(itemId);
        QSqlQuery& own = runStockStatement(
            txn,
            QStringLiteral("SELECT quantity FROM items_units WHERE items_id = ? AND (unit_name_ar = ? OR unit_name_en = ?) "
                           "ORDER BY id LIMIT 1"),
            {item, unit, unit});
        if (own.next()) {
            const double q = JsonRead::safeDouble(own.value(0));
            own.finish();
            if (q > 0) return q;
        }
        own.finish();
        QSqlQuery& largest = runStockStatement(
            txn, QStringLiteral("SELECT quantity FROM items_units WHERE items_id = ? ORDER BY quantity DESC, id LIMIT 1"),
            {item});
        if (largest.next()) {
            const double q = JsonRead::safeDouble(largest.value(0));
            largest.finish();
            if (q > 0) return q;
        }
        largest.finish();
    } catch (const std::exception& e) {
        qDebug().noquote() << "stock: fallback quantity unreadable:" << e.what();
    }
    return 0;
}

void LocalStockFunctions::_updateStockRecord(const QSqlDatabase& txn, qint64 stockId, const QString& movementType,
                                             double newQuantity, double unitPrice, const QString& now) {
    // Only a purchase or its edit with a price above 0 replaces last_purchase_price; other moves
    // leave the stored price as it was.
    const bool newPrice = (movementType == QLatin1String("purchase") || movementType == QLatin1String("purchase_edit")) &&
                          unitPrice > 0;
    if (newPrice)
        runStockStatement(txn,
                          QStringLiteral("UPDATE stock SET quantity = ?, last_updated = ?, last_purchase_price = ? WHERE id = ?"),
                          {newQuantity, now, unitPrice, stockId});
    else
        runStockStatement(txn, QStringLiteral("UPDATE stock SET quantity = ?, last_updated = ? WHERE id = ?"),
                          {newQuantity, now, stockId});
}

void LocalStockFunctions::_logStockAdjustment(const QSqlDatabase& txn, qint64 stockId, const QString& movementType,
                                              const QVariant& userId, const QString& notes, double oldQuantity,
                                              double newQuantity, double difference, const QString& now) {
    runStockStatement(txn,
                      QStringLiteral("INSERT INTO stock_adjustments (stock_id, old_quantity, new_quantity, difference, "
                                     "reason, notes, user_id, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                      {stockId, oldQuantity, newQuantity, difference, movementType, notes, stockUserValue(userId), now});
}

// The returned id comes from the insert just run and is what _move needs to tie the log entry to
// the new row.
qint64 LocalStockFunctions::_createStockRecord(const QSqlDatabase& txn, const QVariant& itemId, const QString& unit,
                                               double quantity, double unitPrice, const QString& now) {
    QSqlQuery& q = runStockStatement(
        txn,
        QStringLiteral("INSERT INTO stock (items_id, unit_name, quantity, last_purchase_price, last_updated) VALUES (?, ?, ?, ?, ?)"),
        {stockItemKey(itemId), unit, quantity, unitPrice, now});
    return q.lastInsertId().toLongLong();
}

// Returns false only before anything is written, so a refusal leaves the tables untouched;
// failures during the writes come out as exceptions.
bool LocalStockFunctions::_move(const QSqlDatabase& txn, const QVariant& itemId, const QString& unitName,
                                const QString& movementType, const QVariant& userId, const QString& notes,
                                double change, double unitPrice) {
    QString unit = unitName.trimmed();
    if (unit.isEmpty()) unit = QStringLiteral("default");
    const bool allowNegative = prefs().getBool(QStringLiteral("allow_negative_stock"), false);
    const bool decreasing = isDecreasing(movementType);
    const QVariant item = stockItemKey(itemId);
    const QString now = nowText();

    if (const std::optional<FoundStockRow> row = findStockRow(txn, item, unit)) {
        unit = row->unit;
        const double oldQ = row->quantity;
        double newQ = oldQ + change;
        // With 2 in the row, a sale of 5 and a catalogue quantity of 12, 2 - 5 is below 0 but 14 -
        // 5 is not, so the row becomes 9. A sale of 15 is refused. With negative stock allowed,
        // this block is skipped and the sale of 5 leaves -3.
        if (newQ < 0 && decreasing && !allowNegative) {
            const double f = _getFallbackQuantity(txn, item, unit);
            if (takeable(oldQ, f) + change < 0) return false;
            newQ = f + oldQ + change;
        }
        _updateStockRecord(txn, row->id, movementType, newQ, unitPrice, now);
        _logStockAdjustment(txn, row->id, movementType, userId, notes, oldQ, newQ, change, now);
        return true;
    }

    double created = change;
    // Without a row, only a decreasing type may carry a negative change. With a catalogue quantity
    // of 12, a change of -5 creates a row of 7. With none, it is refused, or creates a row of -5
    // when negative stock is allowed.
    if (change < 0) {
        if (!decreasing) return false;
        const double f = _getFallbackQuantity(txn, item, unit);
        if (!allowNegative && takeable(std::nullopt, f) + change < 0) return false;
        if (f > 0) created = f + change;
    }
    const qint64 id = _createStockRecord(txn, item, unit, created, unitPrice, now);
    // A new row is logged as going from 0 to the quantity it was created with, so the difference
    // is that quantity and not the change asked for.
    _logStockAdjustment(txn, id, movementType, userId, notes, 0, created, created, now);
    return true;
}

// False means the move was not applied: no unit could be opened, the stock did not suffice, a step
// failed or the commit did not succeed. A closed-period refusal is thrown on instead, so the
// caller can tell it from a shortage.
bool LocalStockFunctions::updateStock(const QSqlDatabase& txn, const QVariant& itemId, const QString& unitName,
                                      const QString& movementType, const QVariant& userId, const QString& notes,
                                      double change, double unitPrice) {
    UnitOfWork move(txn);
    if (!move.isOpen()) {
        qDebug().noquote() << "stock: no transaction for the move:" << move.lastError();
        return false;
    }
    try {
        if (!_move(txn, itemId, unitName, movementType, userId, notes, change, unitPrice)) return false;
        return move.commit();
    } catch (const SqlRunner::Error& e) {
        // The savepoint takes the row write back with the failed step.
        if (ClosedPeriodGuard::isRefusal(e.message())) throw;
        qDebug().noquote() << "stock: move failed:" << e.what();
        return false;
    } catch (const std::exception& e) {
        qDebug().noquote() << "stock: move failed:" << e.what();
        return false;
    }
}

bool LocalStockFunctions::updateStockInGuardedUnit(const QSqlDatabase& txn, const QVariant& itemId,
                                                   const QString& unitName, const QString& movementType,
                                                   const QVariant& userId, const QString& notes, double change,
                                                   double unitPrice) {
    // Outside a unit there is nobody to roll back a half-done move, so it goes through updateStock
    // and gets a unit of its own. Inside one, no savepoint is taken here: if the log insert fails
    // after the row update, false comes back with the new quantity still in place. The caller must
    // therefore roll its unit back on false rather than carry on and commit.
    if (!UnitOfWork::isInsideUnit(txn))
        return updateStock(txn, itemId, unitName, movementType, userId, notes, change, unitPrice);
    try {
        return _move(txn, itemId, unitName, movementType, userId, notes, change, unitPrice);
    } catch (const SqlRunner::Error& e) {
        // What the move wrote stays until the caller's unit rolls back.
        if (ClosedPeriodGuard::isRefusal(e.message())) throw;
        qDebug().noquote() << "stock: move failed:" << e.what();
        return false;
    } catch (const std::exception& e) {
        qDebug().noquote() << "stock: move failed:" << e.what();
        return false;
    }
}
