/*
 * Reads and writes purchase orders in SQLite, spread over the order rows, their item lines and the
 * tax-inclusive flag rows. List reads take two passes under one filter, orders first and lines
 * second, and join them in memory by order id. Adds and edits accept lines as maps or as records;
 * both kinds meet in addOrder and editOrder through a writer callback, which runs after the header
 * and the flag inside the same unit of work. Cached statements come back by reference and outlive
 * the call, so they are finished after use.
 */
#include "data/data_source/local/purchase_orders/local_purchase_orders_data.h"

#include "data/data_source/local/purchase_orders/purchase_order_raw_rows.h"
#include "data/data_source/local/purchase_orders/purchase_order_sql.h"

#include "core/services/sqlite/local_clock.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/functions/json_read.h"
#include "data/data_source/local/items/line_catalogue_names.h"
#include "data/data_source/local/local_row_columns.h"
#include "data/data_source/local/sales/sales_store_sql.h"

#include <QHash>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace {

using namespace PurchaseOrderSql;
using namespace PurchaseOrderRows;

// The columns a map may write; any other key is left out.
const QStringList& orderColumns() {
    // The id and tax_inclusive are absent here. An edit uses the id only in its WHERE clause, and
    // the flag is stored in its own table by writeFlag. A new column of the order table has to be
    // added to this list before a map can write it.
    static const QStringList list = {
        QStringLiteral("order_number"),     QStringLiteral("supplier_id"),
        QStringLiteral("supplier_name"),    QStringLiteral("order_date"),
        QStringLiteral("expected_delivery_date"), QStringLiteral("status"),
        QStringLiteral("total_amount"),     QStringLiteral("tax_percent"),
        QStringLiteral("tax_amount"),       QStringLiteral("discount_percent"),
        QStringLiteral("discount_amount"),  QStringLiteral("final_amount"),
        QStringLiteral("notes"),            QStringLiteral("created_by"),
        QStringLiteral("converted_to_invoice_id"), QStringLiteral("created_at"),
        QStringLiteral("updated_at")};
    return list;
}

const QStringList& lineColumns() {
    // Here the id is listed, so a line map that carries one is written back under the same id.
    static const QStringList list = {
        QStringLiteral("id"),        QStringLiteral("order_id"),  QStringLiteral("product_id"),
        QStringLiteral("product_name"), QStringLiteral("unit"),   QStringLiteral("quantity"),
        QStringLiteral("received_quantity"), QStringLiteral("unit_price"), QStringLiteral("total_price"),
        QStringLiteral("notes")};
    return list;
}

// The text is either empty or starts with " WHERE ", so callers append it directly to a FROM
// clause. The values hold one entry per placeholder, in the order the placeholders appear.
// Conditions may name only the alias o: the line and count queries reuse the text where no
// supplier or flag table is joined.
struct Filter {
    QString where;  // fixed text with placeholders
    QVariantList values;
};

Filter filterOf(const std::optional<QString>& status, const std::optional<QString>& from,
                const std::optional<QString>& to) {
    QStringList parts;
    Filter f;
    // An empty text counts as no filter, the same as an absent one, so a cleared field does not
    // search for an empty status.
    if (status && !status->isEmpty()) {
        parts.append(QStringLiteral("o.status = ?"));
        f.values.append(*status);
    }
    if (from && !from->isEmpty()) {
        parts.append(QStringLiteral("o.order_date >= ?"));
        f.values.append(*from);
    }
    // Both bounds are inclusive, and the comparison is SQLite's own on the bound text; nothing
    // here parses a date.
    if (to && !to->isEmpty()) {
        parts.append(QStringLiteral("o.order_date <= ?"));
        f.values.append(*to);
    }
    // A status and a start date give " WHERE o.status = ? AND o.order_date >= ?" with two values
    // in that order. With no condition the text stays empty and the queries read all orders.
    if (!parts.isEmpty()) f.where = QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
    return f;
}

// Both joins are LEFT joins, so an order whose supplier row is gone, or which has no flag row, is
// still listed. The leading space lets the text follow a column list directly.
const QString kOrderFrom = QStringLiteral(
    " FROM purchase_orders o LEFT JOIN supplier s ON s.id = o.supplier_id"
    " LEFT JOIN ext_purchase_order_flags f ON f.order_id = o.id");

// The lines of the filtered orders, in one read, ordered by order and line.
QString linesSql(const QString& columns, const Filter& f) {
    // The sort by order_id keeps an order's lines together, which recordsOf relies on to cut them
    // into runs; the sort by line id fixes their order within it.
    if (f.where.isEmpty())
        return QStringLiteral("SELECT %1 FROM purchase_order_items l ORDER BY l.order_id, l.id").arg(columns);
    // Both texts go in through one arg call, which replaces the two markers in a single pass, so a
    // percent sign inside either text is not expanded again. The filter's placeholders end up in
    // the subquery, so the caller binds the same values as for the order query.
    return QStringLiteral("SELECT %1 FROM purchase_order_items l WHERE l.order_id IN (SELECT o.id FROM "
                          "purchase_orders o%2) ORDER BY l.order_id, l.id")
        .arg(columns, f.where);
}

// The new row's id.
qint64 insertRow(const QSqlDatabase& db, const char* table, const QVariantMap& map, const QStringList& allowed) {
    // Table and column names come from the fixed lists above.
    const LocalRowColumns written = LocalRowColumns::of(map, allowed);
    // One statement per column set, prepared once: an order writes one per line.
    static SqlStatementCache statements;
    QSqlQuery& q = statements.run(db, written.insertOrDefaultSql(QLatin1String(table)), written.values);
    // The id is read before finish(), since Qt's SQLite driver gives no last insert id once the
    // query is inactive.
    const qint64 id = q.lastInsertId().toLongLong();
    q.finish();
    return id;
}

// The order id is put into a copy of each map and replaces any order_id the map came with, so
// lines copied from another order land under this one.
void writeLines(const QSqlDatabase& db, qint64 orderId, const QVariantList& lines) {
    for (const QVariant& l : lines) {
        QVariantMap line = l.toMap();
        line.insert(QStringLiteral("order_id"), orderId);
        insertRow(db, "purchase_order_items", line, lineColumns());
        passOrderPoint("line");
    }
}

// The form's lines through one statement bound straight on the handle: a
// long order's lines cost SQLite's inserts, not the driver's binding. The
// statement stays prepared between saves, and each text is bound from a
// buffer of its column, reused line after line.
void writeLineRecords(const QSqlDatabase& db, qint64 orderId, const QList<PurchaseOrderItemModel>& lines) {
    // The cache hands out a reference, kept here as a pointer because the try block has to end
    // before the statement is used.
    QSqlQuery* kept = nullptr;
    try {
        kept = &orderStatements().get(db, QStringLiteral("INSERT INTO purchase_order_items (id, order_id, product_id, "
                                                  "product_name, unit, quantity, received_quantity, unit_price, "
                                                  "total_price, notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    } catch (const SqlRunner::Error& e) {
        // Callers expect PurchaseOrderError for an operation that did not happen, so the runner's
        // error is turned into it with the same message.
        throw PurchaseOrderError(e.message());
    }
    // Declared before the statement: they outlive its last step.
    std::array<QByteArray, 3> texts;
    RawStatement insert(db, *kept);
    const auto integer = [&insert](int at, const std::optional<qint64>& v) {
        if (v)
            insert.bindInteger(at, *v);
        else
            insert.bindNull(at);
    };
    const auto text = [&insert](int at, const std::optional<QString>& v, QByteArray& buffer) {
        if (v)
            insert.bindText(at, *v, buffer);
        else
            insert.bindNull(at);
    };
    // The numbers follow the order of the ten placeholders in the INSERT, so a column added there
    // shifts the ones after it. An optional value is bound as null explicitly, because a reused
    // statement would otherwise keep the previous line's value.
    for (const PurchaseOrderItemModel& l : lines) {
        integer(1, l.id);
        // The order id comes from the argument, not from the line's own orderId, which a new
        // order's lines cannot know yet.
        insert.bindInteger(2, orderId);
        integer(3, l.productId);
        text(4, l.productName, texts[0]);
        text(5, l.unit, texts[1]);
        insert.bindReal(6, l.quantity);
        if (l.receivedQuantity)
            insert.bindReal(7, *l.receivedQuantity);
        else
            insert.bindNull(7);
        insert.bindReal(8, l.unitPrice);
        insert.bindReal(9, l.totalPrice);
        text(10, l.notes, texts[2]);
        insert.runWrite();
        passOrderPoint("line");
    }
}

// Only a tax-inclusive order has its flag row: no row reads as 0, so an
// order without the flag writes nothing there (an edit that turns it off
// takes the row away).
void writeFlag(const QSqlDatabase& db, qint64 orderId, const QVariantMap& order) {
    // A map without the key says nothing about the flag, so an edit that leaves it out keeps the
    // stored row.
    if (!order.contains(QStringLiteral("tax_inclusive"))) return;
    if (PurchaseOrderModel::readFlag(order.value(QStringLiteral("tax_inclusive"))))
        kept(db, QStringLiteral("INSERT OR REPLACE INTO ext_purchase_order_flags (order_id, tax_inclusive) VALUES (?, 1)"),
             {orderId})
            .finish();
    else
        kept(db, QStringLiteral("DELETE FROM ext_purchase_order_flags WHERE order_id = ?"), {orderId}).finish();
}

// "PO-" and the highest number + 1, at least 6 digits, as `db` sees it now.
QString nextOrderNumber(const QSqlDatabase& db) {
    // Ordered by the indexed expression, the highest is one index step away.
    qint64 highest = 0;
    try {
        QSqlQuery& q = SalesStoreSql::run(db, QStringLiteral("SELECT CAST(replace(order_number, 'PO-', '') AS INTEGER) "
                                                             "FROM purchase_orders WHERE order_number LIKE 'PO-%' ORDER BY "
                                                             "CAST(replace(order_number, 'PO-', '') AS INTEGER) DESC LIMIT 1"));
        // No matching row leaves 0, so the first number is PO-000001. SQLite's cast takes the
        // leading digits, so "PO-12A" counts as 12, and a text with no leading digits counts as 0.
        if (q.next()) highest = q.value(0).toLongLong();
        q.finish();
    } catch (const SqlRunner::Error& e) {
        throw PurchaseOrderError(e.message());
    }
    // The width of 6 is a minimum: 41 gives PO-000042, while 1234567 gives PO-1234568 and is not
    // cut.
    return QStringLiteral("PO-%1").arg(highest + 1, 6, 10, QLatin1Char('0'));
}

}  // namespace

// The pointer is only stored; the class does not own it.
LocalPurchaseOrdersData::LocalPurchaseOrdersData(MyServices* services) : m_services(services) {}

QList<QVariantMap> LocalPurchaseOrdersData::getData(const std::optional<QString>& status,
                                                   const std::optional<QString>& from,
                                                   const std::optional<QString>& to) const {
    const QSqlDatabase db = orderDb();
    const Filter f = filterOf(status, from, to);
    QList<QVariantMap> orders;
    // Maps an order's id to its position in the list, so a line finds its order without a search
    // through the list.
    QHash<qint64, qsizetype> at;
    {
        QSqlQuery q = prepared(db,
                               QStringLiteral("SELECT o.*, s.name AS supplier_name, COALESCE(f.tax_inclusive, 0) AS "
                                              "tax_inclusive") +
                                   kOrderFrom + f.where + QStringLiteral(" ORDER BY o.created_at DESC, o.id DESC"),
                               f.values);
        const SqlRunner::RowReader reader(q);
        while (q.next()) {
            QVariantMap row = reader.read(q);
            row.insert(QStringLiteral("items"), QVariantList());
            at.insert(row.value(QStringLiteral("id")).toLongLong(), orders.size());
            orders.append(row);
        }
    }
    // Lines are gathered in a list parallel to the orders and put into the maps once at the end.
    // Adding them one at a time to a map's value would mean taking the list out and putting it
    // back for each line.
    QList<QVariantList> lines(orders.size());
    {
        QSqlQuery q = prepared(db, linesSql(QStringLiteral("l.*"), f), f.values);
        const SqlRunner::RowReader reader(q);
        const int orderColumn = reader.indexOf(QStringLiteral("order_id"));
        while (q.next()) {
            const auto it = at.constFind(q.value(orderColumn).toLongLong());
            // The two reads are separate statements, so a line may belong to an order the first
            // one did not return; it is skipped.
            if (it != at.cend()) lines[*it].append(reader.read(q));
        }
    }
    for (qsizetype i = 0; i < orders.size(); ++i) orders[i].insert(QStringLiteral("items"), lines.at(i));
    return orders;
}

namespace {
QList<PurchaseOrderModel> recordsOf(const Filter& f);
}  // namespace

QList<PurchaseOrderModel> LocalPurchaseOrdersData::getRecords(const std::optional<QString>& status,
                                                             const std::optional<QString>& from,
                                                             const std::optional<QString>& to) const {
    return recordsOf(filterOf(status, from, to));
}

std::optional<PurchaseOrderModel> LocalPurchaseOrdersData::getRecord(qint64 id) const {
    // The same reader serves one order: the filter is an id condition with its single value, and
    // the result holds at most one record.
    QList<PurchaseOrderModel> one = recordsOf(Filter{QStringLiteral(" WHERE o.id = ?"), {id}});
    if (one.isEmpty()) return std::nullopt;
    PurchaseOrderModel order = one.takeFirst();
    // One order opened for its paper or its form: its lines name their item
    // and unit in the interface's language, as every line read for a screen
    // or a paper does (the register's list of every order keeps them as stored).
    QSqlQuery q = prepared(orderDb(),
                           QStringLiteral("SELECT l.id, l.product_name, l.unit, %1 FROM purchase_order_items l "
                                          "WHERE l.order_id = ?")
                               .arg(LineCatalogueNames::columns(QStringLiteral("l"))),
                           {id});
    QHash<qint64, QVariantMap> named;
    const SqlRunner::RowReader reader(q);
    while (q.next()) {
        QVariantMap row = reader.read(q);
        LineCatalogueNames::name(row);
        named.insert(row.value(QStringLiteral("id")).toLongLong(), row);
    }
    // The lines are matched by their own id, so the second query needs no ordering. A line without
    // an id, or one not found in the second read, keeps its stored texts.
    for (PurchaseOrderItemModel& line : order.items) {
        const auto it = line.id ? named.constFind(*line.id) : named.constEnd();
        if (it == named.constEnd()) continue;
        // A name or unit that was missing stays missing; only a stored text is replaced by the
        // catalogue's.
        if (line.productName) line.productName = it->value(QStringLiteral("product_name")).toString();
        if (line.unit) line.unit = it->value(QStringLiteral("unit")).toString();
    }
    return order;
}

SqlRowsQuery LocalPurchaseOrdersData::registerQuery(const std::optional<QString>& status,
                                                    const std::optional<QString>& from,
                                                    const std::optional<QString>& to) {
    Filter f = filterOf(status, from, to);
    // The column order is a contract with registerRow, which reads by position, and it is the same
    // order recordsOf selects. The count leaves the joins out: they are LEFT joins that drop no
    // order, and the filter uses only the order table.
    return {.columns = QStringLiteral("o.id, o.order_number, o.supplier_id, s.name, o.order_date, "
                                      "o.expected_delivery_date, o.status, o.total_amount, o.tax_amount, "
                                      "o.discount_amount, o.final_amount, o.tax_percent, o.discount_percent, "
                                      "COALESCE(f.tax_inclusive, 0), o.notes, o.created_by, o.created_at, o.updated_at, "
                                      "o.converted_to_invoice_id"),
            .from = kOrderFrom.trimmed(),
            .countFrom = QStringLiteral("FROM purchase_orders o"),
            .key = QStringLiteral("o.id"),
            .where = f.where.isEmpty() ? QString() : f.where.mid(QStringLiteral(" WHERE ").size()),
            .values = f.values,
            .order = QStringLiteral("o.created_at")};
}

// Positions 0 to 18 follow registerQuery's column list; a column inserted in the middle there
// moves the indexes after it here. The items stay empty, since the paged query reads no lines.
PurchaseOrderModel LocalPurchaseOrdersData::registerRow(const QSqlQuery& q) {
    // As a full read takes each cell (records()): NULL is missing.
    const auto text = [&q](int i) -> std::optional<QString> {
        if (q.isNull(i)) return std::nullopt;
        const QVariant v = q.value(i);
        return v.typeId() == QMetaType::QString ? v.toString() : PurchaseOrderModel::readText(v);
    };
    const auto id = [&q](int i) { return q.isNull(i) ? std::nullopt : PurchaseOrderModel::readId(q.value(i)); };
    const auto amount = [&q](int i) { return q.isNull(i) ? 0.0 : JsonRead::safeDouble(q.value(i)); };
    PurchaseOrderModel m;
    m.id = id(0);
    m.orderNumber = text(1);
    m.supplierId = text(2);
    m.supplierName = text(3);
    m.orderDate = text(4);
    m.expectedDeliveryDate = text(5);
    // A NULL status is shown as a draft, as in recordsOf.
    m.status = text(6).value_or(QStringLiteral("draft"));
    m.totalAmount = amount(7);
    m.taxAmount = amount(8);
    m.discountAmount = amount(9);
    m.finalAmount = amount(10);
    m.taxPercent = amount(11);
    m.discountPercent = amount(12);
    m.taxInclusive = q.value(13).toLongLong() == 1;
    m.notes = text(14);
    m.createdBy = text(15);
    m.createdAt = text(16);
    m.updatedAt = text(17);
    m.convertedToInvoiceId = text(18);
    return m;
}

namespace {

// The orders that pass the filter as records, with their lines.
QList<PurchaseOrderModel> recordsOf(const Filter& f) {
    const QSqlDatabase db = orderDb();
    // Sized once: a record moved on every growth of a long list costs more
    // than this count.
    qsizetype expected = 0;
    {
        QSqlQuery count = prepared(db, QStringLiteral("SELECT COUNT(*) FROM purchase_orders o") + f.where, f.values);
        // The count only sizes the reservation. If the table changes before the next read, the
        // list grows or stays partly unused, and the result is still right.
        if (count.next()) expected = qsizetype(count.value(0).toLongLong());
    }
    QList<PurchaseOrderModel> orders;
    OrderPositions at;
    OrderTextPool pool;
    orders.reserve(expected);
    {
        RawStatement q(
            db,
            QStringLiteral("SELECT o.id, o.order_number, o.supplier_id, s.name, o.order_date, o.expected_delivery_date, "
                           "o.status, o.total_amount, o.tax_amount, o.discount_amount, o.final_amount, o.tax_percent, "
                           "o.discount_percent, COALESCE(f.tax_inclusive, 0), o.notes, o.created_by, o.created_at, "
                           "o.updated_at, o.converted_to_invoice_id") +
                kOrderFrom + f.where + QStringLiteral(" ORDER BY o.created_at DESC, o.id DESC"),
            f.values);
        while (q.next()) {
            // The reference is used only until the next emplaceBack, which could move the records
            // if the list has to grow.
            PurchaseOrderModel& m = orders.emplaceBack();
            m.id = idAt(q, 0);
            m.orderNumber = textAt(q, 1);
            // Texts that tend to repeat from order to order, such as supplier, date and status, go
            // through the pool. The order number, the creation time and the invoice id are read
            // directly.
            m.supplierId = pool.at(q, 2);
            m.supplierName = pool.at(q, 3);
            m.orderDate = pool.at(q, 4);
            m.expectedDeliveryDate = pool.at(q, 5);
            m.status = pool.at(q, 6).value_or(QStringLiteral("draft"));
            m.totalAmount = amountAt(q, 7);
            m.taxAmount = amountAt(q, 8);
            m.discountAmount = amountAt(q, 9);
            m.finalAmount = amountAt(q, 10);
            m.taxPercent = amountAt(q, 11);
            m.discountPercent = amountAt(q, 12);
            m.taxInclusive = q.value(13).toLongLong() == 1;
            m.notes = pool.at(q, 14);
            m.createdBy = pool.at(q, 15);
            m.createdAt = textAt(q, 16);
            m.updatedAt = pool.at(q, 17);
            m.convertedToInvoiceId = textAt(q, 18);
            // An order without a readable id gets no entry in the index, so it is returned without
            // lines.
            if (m.id) at.add(*m.id, orders.size() - 1);
        }
    }
    // All orders are added before this point, and the lookups in handOver come after it.
    at.seal();
    RawStatement q(db,
                           linesSql(QStringLiteral("l.id, l.order_id, l.product_id, l.product_name, l.unit, l.quantity, "
                                                   "l.received_quantity, l.unit_price, l.total_price, l.notes"),
                                    f),
                           f.values);
    // The lines come grouped by order: each order's run is handed over in
    // one list of its own size.
    OrderTextPool lineTexts;
    ItemNames names;
    std::vector<PurchaseOrderItemModel> run;
    // The buffer is reused: clear() keeps a vector's capacity, so it grows only when an order has
    // more lines than any before it.
    run.reserve(64);
    qint64 runOrder = -1;
    // Moves the collected lines to their order and empties the buffer. For lines of orders 7, 7,
    // 9, the first line of 9 hands two lines to order 7, and the call after the loop hands over
    // the last one. Lines whose order is not in the list are dropped.
    const auto handOver = [&] {
        if (run.empty()) return;
        const qsizetype it = at.find(runOrder);
        if (it >= 0)
            orders[it].items = QList<PurchaseOrderItemModel>(std::make_move_iterator(run.begin()),
                                                              std::make_move_iterator(run.end()));
        run.clear();
    };
    while (q.next()) {
        // An integer cell is read directly; any other storage type is converted through QVariant.
        const qint64 order = q.type(1) == SQLITE_INTEGER ? q.integer(1) : q.value(1).toLongLong();
        // On the first row the buffer is still empty, so handOver returns at once and only the
        // order id is taken.
        if (order != runOrder) {
            handOver();
            runOrder = order;
        }
        PurchaseOrderItemModel l;
        l.id = idAt(q, 0);
        l.orderId = order;
        l.productId = idAt(q, 2);
        // An item's name and a unit repeat over the lines: one copy of each.
        l.productName = names.at(q, 3, l.productId);
        l.unit = lineTexts.at(q, 4);
        l.quantity = amountAt(q, 5);
        l.receivedQuantity = amountAt(q, 6);
        l.unitPrice = amountAt(q, 7);
        l.totalPrice = amountAt(q, 8);
        l.notes = textAt(q, 9);
        run.push_back(std::move(l));
    }
    // No change of order follows the last line, so the final run has to be handed over here;
    // without this call the last order would have no lines.
    handOver();
    return orders;
}

}  // namespace

QVariantMap LocalPurchaseOrdersData::getStats() const {
    const QSqlDatabase db = orderDb();
    // From the tally the triggers keep: a shop's years of orders are not
    // counted at every opening. No order at all: the states' counts are null.
    const auto state = [](const char* name) {
        // Without an ELSE the outer CASE gives null when the sum is 0 or null. With 3 drafts and 2
        // sent, draft_count is 3, sent_count 2 and confirmed_count 0; with no orders all five are
        // null.
        return QStringLiteral("CASE WHEN SUM(row_count) > 0 THEN SUM(CASE WHEN tally = '%1' THEN row_count ELSE 0 END) "
                              "END AS %1_count, ")
            .arg(QLatin1String(name));
    };
    // The total sums the whole tally, so orders in a state not listed here still count in it. The
    // final arg applies only to the last literal, where it fills in the table name.
    QSqlQuery q = prepared(db, QStringLiteral("SELECT COALESCE(SUM(row_count), 0) AS total, ") + state("draft") +
                                   state("sent") + state("confirmed") + state("received") + state("cancelled") +
                                   QStringLiteral("COALESCE(SUM(amount), 0) AS total_amount FROM %1")
                                       .arg(QLatin1String(SchemaAdditions::kPurchaseOrdersTallyTable)));
    // An aggregate without GROUP BY gives one row even over an empty table, so the empty map is
    // only a fallback.
    if (!q.next()) return {};
    return SqlRunner::row(q);
}

// This reads the next number without reserving it: two calls with no save between them give the
// same one. addNumberedFromForm takes the number inside the save instead.
QString LocalPurchaseOrdersData::generateOrderNumber() const { return nextOrderNumber(orderDb()); }

qint64 LocalPurchaseOrdersData::addData(const QVariantList& lines, const QVariantMap& order) const {
    // The lines are captured by reference, which holds because addOrder runs the writer before it
    // returns.
    return addOrder(order, [&lines](const QSqlDatabase& db, qint64 id) { writeLines(db, id, lines); });
}

qint64 LocalPurchaseOrdersData::addFromForm(const QList<PurchaseOrderItemModel>& lines, const QVariantMap& order) const {
    return addOrder(order, [&lines](const QSqlDatabase& db, qint64 id) { writeLineRecords(db, id, lines); });
}

qint64 LocalPurchaseOrdersData::addNumberedFromForm(const QList<PurchaseOrderItemModel>& lines, QVariantMap order,
                                                   QString* number) const {
    return addOrder(
        order, [&lines](const QSqlDatabase& db, qint64 id) { writeLineRecords(db, id, lines); }, number);
}

void LocalPurchaseOrdersData::editData(const QVariantList& lines, const QVariantMap& order) const {
    editOrder(order, [&lines](const QSqlDatabase& db, qint64 id) { writeLines(db, id, lines); });
}

void LocalPurchaseOrdersData::editFromForm(const QList<PurchaseOrderItemModel>& lines, const QVariantMap& order) const {
    editOrder(order, [&lines](const QSqlDatabase& db, qint64 id) { writeLineRecords(db, id, lines); });
}

qint64 LocalPurchaseOrdersData::addOrder(const QVariantMap& given, const LineWriter& writeOrderLines,
                                        QString* number) const {
    const QSqlDatabase db = orderDb();
    return inUnit(db, [&] {
        // The number is taken inside the order's own write: no other save
        // can take the same one between the read and the insert.
        const QVariantMap* order = &given;
        QVariantMap numbered;
        // The map is copied only when a number is asked for, and the new number replaces any
        // order_number it carried. The caller's text is set before the insert, so it means a saved
        // order only when the call returns normally.
        if (number) {
            numbered = given;
            *number = nextOrderNumber(db);
            numbered.insert(QStringLiteral("order_number"), *number);
            order = &numbered;
        }
        // The header goes first because the flag and the lines need the id it returns.
        const qint64 id = insertRow(db, "purchase_orders", *order, orderColumns());
        writeFlag(db, id, *order);
        passOrderPoint("header");
        writeOrderLines(db, id);
        passOrderPoint("before_commit");
        return id;
    });
}

void LocalPurchaseOrdersData::editOrder(const QVariantMap& given, const LineWriter& writeOrderLines) const {
    const std::optional<qint64> id = PurchaseOrderModel::readId(given.value(QStringLiteral("id")));
    if (!id) throw PurchaseOrderError(QStringLiteral("أمر الشراء غير موجود"));
    QVariantMap order = given;
    // This replaces any updated_at the caller sent. It also means the SET list has at least one
    // column, even when the map carries nothing but the id.
    order.insert(QStringLiteral("updated_at"), LocalClock::nowText());
    const QSqlDatabase db = orderDb();
    inUnit(db, [&] {
        const LocalRowColumns written = LocalRowColumns::of(order, orderColumns());
        QVariantList values = written.values;
        // The id goes last because its placeholder stands in the WHERE clause, after the SET
        // columns.
        values.append(*id);
        // Column names come from the fixed list; a form writes the same set
        // each time, so its statement is kept.
        kept(db,
             QStringLiteral("UPDATE purchase_orders SET %1 WHERE id = ?")
                 .arg(written.assignments().join(QStringLiteral(", "))),
             values)
            .finish();
        writeFlag(db, *id, order);
        passOrderPoint("header");
        // The old lines go before the new ones are written. In the other order this DELETE would
        // take the new lines too, as they share the order id, and lines that keep their ids would
        // meet their own old rows.
        kept(db, QStringLiteral("DELETE FROM purchase_order_items WHERE order_id = ?"), {*id}).finish();
        writeOrderLines(db, *id);
        passOrderPoint("before_commit");
    });
}

void LocalPurchaseOrdersData::deleteData(qint64 id) const {
    const QSqlDatabase db = orderDb();
    inUnit(db, [&] {
        // The status is read inside the unit that deletes, so the check and the deletes belong to
        // one piece of work.
        QSqlQuery q = prepared(db, QStringLiteral("SELECT status FROM purchase_orders WHERE id = ?"), {id});
        if (!q.next()) throw PurchaseOrderError(QStringLiteral("أمر الشراء غير موجود"));
        const QString status = q.value(0).toString();
        q.finish();
        // Only the exact text "draft" passes. A NULL status reads as an empty text here and is
        // refused, and the throw comes before anything is deleted.
        if (status != QLatin1String("draft"))
            throw PurchaseOrderError(QStringLiteral("لا يمكن حذف أمر شراء إلا إذا كان في حالة مسودة"));
        // The lines and the flag go before the order row, so no statement leaves them pointing at
        // an order that is already gone.
        execute(db, QStringLiteral("DELETE FROM purchase_order_items WHERE order_id = ?"), {id});
        execute(db, QStringLiteral("DELETE FROM ext_purchase_order_flags WHERE order_id = ?"), {id});
        execute(db, QStringLiteral("DELETE FROM purchase_orders WHERE id = ?"), {id});
    });
}

void LocalPurchaseOrdersData::updateStatus(qint64 id, const QString& status) const {
    const QSqlDatabase db = orderDb();
    // The status is written as given, without a look at the current one, so the caller decides
    // which changes are allowed. A single statement needs no unit of work around it.
    execute(db, QStringLiteral("UPDATE purchase_orders SET status = ?, updated_at = ? WHERE id = ?"),
            {status, LocalClock::nowText(), id});
}

std::optional<QVariantMap> LocalPurchaseOrdersData::getById(qint64 id) const {
    const QSqlDatabase db = orderDb();
    QVariantMap order;
    {
        QSqlQuery& q = kept(db,
                            QStringLiteral("SELECT o.*, s.name AS supplier_name, COALESCE(f.tax_inclusive, 0) AS "
                                           "tax_inclusive") +
                                kOrderFrom + QStringLiteral(" WHERE o.id = ?"),
                            {id});
        if (!q.next()) {
            // The cached statement lives on after this call, so it is finished on the early return
            // as well; left open, it would keep its read going.
            q.finish();
            return std::nullopt;
        }
        order = SqlRunner::row(q);
        q.finish();
    }
    // The LEFT JOIN keeps a line whose item was deleted or that names no item; its two item names
    // are then null.
    QSqlQuery& q = kept(db,
                        QStringLiteral("SELECT l.*, i.name_ar AS item_name_ar, i.name_en AS item_name_en FROM "
                                       "purchase_order_items l LEFT JOIN items i ON i.id = l.product_id WHERE "
                                       "l.order_id = ? ORDER BY l.id"),
                        {id});
    order.insert(QStringLiteral("items"), SqlRunner::rowList(q));
    q.finish();
    return order;
}

std::optional<QVariantMap> LocalPurchaseOrdersData::getPurchaseInvoiceById(qint64 id) const {
    const QSqlDatabase db = orderDb();
    QVariantMap invoice;
    {
        // This query is a local object and is released when the block ends, so the early return
        // needs no finish().
        QSqlQuery q = prepared(db,
                               QStringLiteral("SELECT p.*, s.name AS supplier_name FROM purchases_invoices p LEFT JOIN "
                                              "supplier s ON s.id = p.supplier_id WHERE p.id = ?"),
                               {id});
        if (!q.next()) return std::nullopt;
        invoice = SqlRunner::row(q);
    }
    // As with orders, details without a matching item stay in the list with null names, sorted by
    // their own id.
    QSqlQuery q = prepared(db,
                           QStringLiteral("SELECT d.*, i.name_ar AS name_ar, i.name_en AS name_en FROM "
                                          "purchases_invoice_details d LEFT JOIN items i ON i.id = d.product_id WHERE "
                                          "d.invoice_id = ? ORDER BY d.id"),
                           {id});
    invoice.insert(QStringLiteral("items"), SqlRunner::rowList(q));
    return invoice;
}
