#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The one routine through which local documents move item stock. It works
// inside the caller's open transaction: each move is a savepoint of it, so a
// stock row and its log row are written together or not at all, and a
// caller that rolls its document back takes every move with it.
class LocalStockFunctions {
public:
    static bool isDecreasing(const QString& movementType);

    // Applies change to the stock row of itemId and unitName (creating it when
    // the item has none), by the negative-stock rule for the decreasing types,
    // and logs the move. False when the move was refused or failed; nothing
    // of it is written then. A move the closed period refuses (its log row
    // is dated) throws that refusal's SqlRunner::Error, so that the user
    // reads the period, not a failed stock move; nothing else throws.
    static bool updateStock(const QSqlDatabase& txn, const QVariant& itemId, const QString& unitName,
                            const QString& movementType, const QVariant& userId, const QString& notes,
                            double change, double unitPrice = 0);

    // The same move for a caller that gives up its whole unit of work when a
    // move fails (it throws on false): the move opens no savepoint of its own,
    // because that unit's rollback already takes a half-written move back.
    // Outside any unit of work it is updateStock.
    static bool updateStockInGuardedUnit(const QSqlDatabase& txn, const QVariant& itemId, const QString& unitName,
                                         const QString& movementType, const QVariant& userId, const QString& notes,
                                         double change, double unitPrice = 0);

    // What a decreasing move (a sale) of itemId in unitName may take while
    // negative stock is not allowed: beyond it updateStock refuses the move.
    // The row's quantity and the catalogue's unit quantity that covers a
    // shortage; 0 when unreadable.
    static double availableToTake(const QSqlDatabase& db, const QVariant& itemId, const QString& unitName);

    // Local time as the stock tables store it ("2024-03-05T07:08:00.000").
    static QString nowText();

    // The item's unit quantity kept by the catalogue: the unit's own when above
    // 0, else the largest of the item's units, else 0.
    static double _getFallbackQuantity(const QSqlDatabase& txn, const QVariant& itemId, const QString& unit);

private:
    // The move's reads and writes; false when refused. Throws on SQL failure.
    static bool _move(const QSqlDatabase& txn, const QVariant& itemId, const QString& unitName,
                      const QString& movementType, const QVariant& userId, const QString& notes, double change,
                      double unitPrice);
    static void _updateStockRecord(const QSqlDatabase& txn, qint64 stockId, const QString& movementType,
                                   double newQuantity, double unitPrice, const QString& now);
    static void _logStockAdjustment(const QSqlDatabase& txn, qint64 stockId, const QString& movementType,
                                    const QVariant& userId, const QString& notes, double oldQuantity,
                                    double newQuantity, double difference, const QString& now);
    static qint64 _createStockRecord(const QSqlDatabase& txn, const QVariant& itemId, const QString& unit,
                                     double quantity, double unitPrice, const QString& now);
};
