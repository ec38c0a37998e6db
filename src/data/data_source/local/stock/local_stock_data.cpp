/*
 * Reads the stock list and the adjustment log, and carries out a manual quantity change. getData
 * and getRecords run the same list query and differ in the form of the rows: maps, or records
 * filled by column position. updateStockQuantity writes to the stock row, the matching catalogue
 * unit and the log between opening a UnitOfWork and committing it. It reports through a map with
 * "status" and "message", while the reads let their exceptions pass to the caller.
 */
#include "data/data_source/local/stock/local_stock_data.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/open_local_database.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "core/functions/json_read.h"
#include "data/domain/stock/local_stock_functions.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <array>

// The price is the catalogue unit's, matched by item and Arabic unit name, then that of the latest
// purchase line with the same item and unit, then 0. COALESCE moves on at NULL alone, so a
// catalogue price of 0 stands even if a purchase price exists. The LEFT JOINs keep stock rows
// whose item or category no longer exists.
QString LocalStockData::listSql() {
    // The price comes from scalar lookups rather than joins: an item with two
    // catalogue units of one Arabic name would otherwise list its row twice.
    return QStringLiteral(
        "SELECT s.id, s.items_id, s.unit_name, s.quantity, s.last_updated, s.last_purchase_price, "
        "0 AS branch_id, NULL AS branch_name_ar, NULL AS branch_name_en, "
        "i.name_ar AS item_name_ar, i.name_en AS item_name_en, i.barcode AS barcode, "
        "i.categories_id AS items_categories_id, c.id AS categories_id, "
        "c.name_ar AS categories_name_ar, c.name_en AS categories_name_en, "
        "COALESCE((SELECT u.unit_price FROM items_units u WHERE u.items_id = s.items_id "
        "AND u.unit_name_ar = s.unit_name ORDER BY u.id LIMIT 1), "
        "(SELECT p.unit_price FROM purchases_invoice_details p WHERE CAST(p.product_id AS INTEGER) = s.items_id "
        "AND p.unit = s.unit_name ORDER BY p.id DESC LIMIT 1), 0) AS unit_price "
        "FROM stock s LEFT JOIN items i ON i.id = s.items_id LEFT JOIN categories c ON c.id = i.categories_id "
        "ORDER BY s.last_updated DESC, i.name_ar ASC, s.id ASC");
}

QList<QVariantMap> LocalStockData::getData() const {
    QSqlQuery q(openLocalDatabase());
    SqlRunner::runForward(q, listSql());
    return SqlRunner::rows(q);
}

QList<StockModel> LocalStockData::getRecords(int* skipped) const {
    QSqlQuery q(openLocalDatabase());
    SqlRunner::runForward(q, listSql());
    const QSqlRecord rec = q.record();
    std::array<int, StockModel::kKeyCount> columns{};
    // The positions are looked up once, before the loop, so no name is searched per row. indexOf
    // gives -1 for a key the query doesn't return, and the loop below then fills in an invalid
    // QVariant. The shared array keeps no value of an earlier row, since each slot is written
    // anew.
    for (int i = 0; i < StockModel::kKeyCount; ++i) columns[size_t(i)] = rec.indexOf(StockModel::keys().at(i));
    QList<StockModel> out;
    std::array<QVariant, StockModel::kKeyCount> values;
    int bad = 0;
    while (q.next()) {
        for (int i = 0; i < StockModel::kKeyCount; ++i)
            values[size_t(i)] = columns[size_t(i)] >= 0 ? q.value(columns[size_t(i)]) : QVariant();
        if (std::optional<StockModel> m = StockModel::fromValues(values))
            out.append(std::move(*m));
        else
            ++bad;
    }
    if (skipped) *skipped = bad;
    return out;
}

QList<QVariantMap> LocalStockData::getAdjustmentsHistory(qint64 stockId) const {
    QSqlQuery q(openLocalDatabase());
    // The LEFT JOINs keep log rows whose stock row, item or user has since been deleted, with NULL
    // for the names. The id settles the order of changes logged with the same time.
    SqlRunner::runForward(
        q,
        QStringLiteral("SELECT a.*, i.name_ar AS item_name_ar, i.name_en AS item_name_en, i.barcode AS barcode, "
                       "m.name AS user_name "
                       "FROM stock_adjustments a LEFT JOIN stock s ON s.id = a.stock_id "
                       "LEFT JOIN items i ON i.id = s.items_id LEFT JOIN myadmin m ON m.id = a.user_id "
                       "WHERE a.stock_id = ? ORDER BY a.created_at DESC, a.id DESC LIMIT ?"),
        {stockId, kHistoryLimit});
    return SqlRunner::rows(q);
}

QVariantMap LocalStockData::updateStockQuantity(const QString& notes, const QString& reason, qint64 stockId,
                                                const QVariant& userId, double newQuantity) const {
    const auto fail = [](const QString& why) {
        return QVariantMap{{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), why}};
    };
    try {
        const QSqlDatabase db = openLocalDatabase();
        // Opened before the old quantity is read, so that the reading and the three writes belong
        // to one unit of work. The early returns below leave without a commit.
        UnitOfWork work(db);
        if (!work.isOpen()) return fail(work.lastError());
        QSqlQuery q(db);
        SqlRunner::runForward(q, QStringLiteral("SELECT quantity, items_id, unit_name FROM stock WHERE id = ?"),
                              {stockId});
        if (!q.next()) return fail(kMissingRow);
        const double oldQ = JsonRead::safeDouble(q.value(0));
        const QVariant itemId = q.value(1);
        const QString unit = q.value(2).toString();
        // The values are copied out before finish(), which releases the read statement so that q
        // can run the update.
        q.finish();
        // One time is taken for both the stock row and its log entry, so the two match exactly.
        const QString now = LocalStockFunctions::nowText();
        SqlRunner::runForward(q, QStringLiteral("UPDATE stock SET quantity = ?, last_updated = ? WHERE id = ?"),
                              {newQuantity, now, stockId});
        // The difference is signed: going from 10 to 7 gives -3.
        const double diff = newQuantity - oldQ;
        // The unit may match by its Arabic or its English name, and the lowest id wins. If none
        // matches, the catalogue is left alone and the change is still logged.
        SqlRunner::runForward(q,
                              QStringLiteral("SELECT id, quantity FROM items_units WHERE items_id = ? "
                                             "AND (unit_name_ar = ? OR unit_name_en = ?) ORDER BY id LIMIT 1"),
                              {itemId, unit, unit});
        if (q.next()) {
            const qint64 unitId = q.value(0).toLongLong();
            // The catalogue quantity is moved by the difference, not set to the new stock figure,
            // and is held at 0: with 2 on the unit and a difference of -3 it becomes 0, while the
            // log keeps -3.
            const double unitQ = std::max(0.0, JsonRead::safeDouble(q.value(1)) + diff);
            q.finish();
            SqlRunner::runForward(q, QStringLiteral("UPDATE items_units SET quantity = ? WHERE id = ?"),
                                  {unitQ, unitId});
        }
        q.finish();
        // An unknown user is stored as a NULL of integer type, not as empty text or 0. Null notes,
        // by contrast, are stored as empty text.
        const bool noUser = userId.isNull() || !userId.isValid() || userId.toString().isEmpty();
        SqlRunner::runForward(
            q,
            QStringLiteral("INSERT INTO stock_adjustments (stock_id, old_quantity, new_quantity, difference, "
                           "reason, notes, user_id, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {stockId, oldQ, newQuantity, diff, reason, notes.isNull() ? QStringLiteral("") : notes,
             noUser ? QVariant(QMetaType::fromType<qint64>()) : userId, now});
        if (!work.commit()) return fail(work.lastError());
        return {{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("message"), kUpdated}};
    } catch (const SqlRunner::Error& e) {
        // SqlRunner::Error is caught first because its own message() supplies the text; other
        // exceptions give their what().
        return fail(e.message());
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
}
