/*
 * Keeps the warehouse's categories, items, in and out vouchers and stock reports in the local
 * database. Reads return rows as maps, or as typed records for vouchers. Writes that take several
 * steps open a unit of work, check everything that can be refused, write, and commit last;
 * returning or throwing earlier leaves the unit uncommitted. An item's stock starts at 0, is moved
 * by adding a voucher and moved back by deleting it. Expected refusals come back as a failure map
 * with a message, while SQL errors and unreadable voucher lines are thrown as SqlRunner::Error and
 * have to be caught by the caller.
 */
#include "data/data_source/local/warehouse/local_warehouse_data.h"

#include "core/functions/app_clock.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/open_local_database.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/local_row_columns.h"
#include "core/functions/json_read.h"
#include "data/model/warehouse_json_read.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

QSqlQuery runWarehouseSql(const QString& sql, const QVariantList& values = {}) {
    return SqlRunner::forwardQuery(openLocalDatabase(), sql, values);
}

// Reads the column names once and builds each row's map from them. Two columns of the same name
// would share one key and the later would win, so joined queries need aliases.
QVariantList warehouseRows(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q = runWarehouseSql(sql, values);
    const QSqlRecord rec = q.record();
    const int n = rec.count();
    QStringList names;
    for (int i = 0; i < n; ++i) names.append(rec.fieldName(i));
    QVariantList out;
    while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < n; ++i) row.insert(names[i], q.value(i));
        out.append(std::move(row));
    }
    return out;
}

// Inserts the map's keys that name a column of the table; the keys come
// from this data source, the values go in bound.
qint64 insertWarehouseRow(const QString& table, const QStringList& columns, const QVariantMap& row) {
    const LocalRowColumns written = LocalRowColumns::of(row, columns);
    QSqlQuery q = runWarehouseSql(written.insertSql(table), written.values);
    return q.lastInsertId().toLongLong();
}

// The "message" key is present only when there is a text; callers that read it get an empty value
// otherwise.
QVariantMap warehouseStatus(bool ok, const QString& message = QString()) {
    QVariantMap m{{QStringLiteral("status"), ok ? QStringLiteral("success") : QStringLiteral("failure")}};
    if (!message.isEmpty()) m.insert(QStringLiteral("message"), message);
    return m;
}

// Turns a refused commit into an exception, so that no method goes on to answer success for work
// that was not stored.
void commitWarehouseWork(UnitOfWork& work) {
    if (!work.commit()) throw SqlRunner::Error(work.lastError());
}

// Called right after a unit is made: without an open unit the following statements would not be
// held together, so the method stops before its first one.
UnitOfWork& checkOpen(UnitOfWork& work) {
    if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
    return work;
}

// For numbers that must be readable before stock is compared or moved. A stored "abc" throws
// "stock is not a number: abc" instead of counting as 0.
double warehouseNumber(const QVariant& value, const QString& what) {
    const std::optional<double> d = JsonRead::realOrNull(value);
    if (!d) throw SqlRunner::Error(QStringLiteral("%1 is not a number: %2").arg(what, JsonRead::textOf(value)));
    return *d;
}

// Keeps the stored value beside the parsed one, because a quantity that is absent and one that is
// not a number are treated differently when a voucher is deleted.
struct VoucherLine {
    QString itemId;
    QVariant raw;                   // the quantity as stored
    std::optional<double> quantity;  // absent when it is no number
    QString text() const { return JsonRead::isNull(raw) ? QString() : JsonRead::textOf(raw); }
};

// Reads a voucher's items text, such as [{"item_id": "7", "quantity": 3}], into lines. Anything
// that is not text, not a JSON array, or has an element that is not an object throws, so callers
// get all lines or none. A missing item_id becomes empty text, and quantities are not judged here.
QList<VoucherLine> voucherLines(const QVariant& items) {
    if (items.typeId() != QMetaType::QString) throw SqlRunner::Error(QStringLiteral("voucher lines must be text"));
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(items.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        throw SqlRunner::Error(QStringLiteral("voucher lines are not a JSON array"));
    QList<VoucherLine> out;
    for (const QJsonValue& v : doc.array()) {
        if (!v.isObject()) throw SqlRunner::Error(QStringLiteral("a voucher line is not an object"));
        const QVariantMap line = v.toObject().toVariantMap();
        out.append({WarehouseJsonRead::idText(line, QStringLiteral("item_id")).value_or(QString()),
                    line.value(QStringLiteral("quantity")), JsonRead::realOrNull(line, QStringLiteral("quantity"))});
    }
    return out;
}

}  // namespace

// Pads to four digits and lets longer numbers grow: 7 with prefix ABC gives ABC-0007, 10000 gives
// ABC-10000.
QString LocalWarehouseData::codeFor(const QString& prefix, qint64 number) {
    return prefix + QLatin1Char('-') + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

// Returns active categories only; equal sort orders fall back to the Arabic name.
QVariantList LocalWarehouseData::getCategories() const {
    return warehouseRows(QStringLiteral(
        "SELECT * FROM warehouse_categories WHERE is_active = 1 ORDER BY sort_order ASC, name_ar ASC"));
}

// The LEFT JOIN keeps an item whose category row is gone, with NULL category fields. The aliases
// keep the category's names from overwriting the item's own name_ar and name_en in the row map.
QVariantList LocalWarehouseData::getItems() const {
    return warehouseRows(QStringLiteral(
        "SELECT i.*, c.name_ar AS category_name_ar, c.name_en AS category_name_en, "
        "c.prefix AS category_prefix, c.color AS category_color "
        "FROM warehouse_items i LEFT JOIN warehouse_categories c ON c.id = i.category_id "
        "ORDER BY i.created_at DESC"));
}

QVariantList LocalWarehouseData::getTransactions() const {
    return warehouseRows(QStringLiteral("SELECT * FROM warehouse_transactions ORDER BY date DESC, created_at DESC"));
}

// Reads the same vouchers in the same order as getTransactions, but straight into models without a
// map per row. Values are taken by position, so the SELECT list and the indexes 0 to 6 must change
// together.
QList<WarehouseTransactionModel> LocalWarehouseData::getTransactionRecords() const {
    QSqlQuery q = runWarehouseSql(QStringLiteral(
        "SELECT id, type, invoice_number, date, items, notes, created_at FROM warehouse_transactions "
        "ORDER BY date DESC, created_at DESC"));
    using namespace WarehouseJsonRead;
    static const QString kType = QStringLiteral("type"), kNumber = QStringLiteral("invoice_number"),
                         kDate = QStringLiteral("date"), kNotes = QStringLiteral("notes"),
                         kCreated = QStringLiteral("created_at");
    QList<WarehouseTransactionModel> out;
    while (q.next()) {
        WarehouseTransactionModel t;
        t.id = idTextValue(q.value(0));
        t.type = optionalTextValue(q.value(1), kType).value_or(QStringLiteral("in"));
        t.invoiceNumber = optionalTextValue(q.value(2), kNumber).value_or(QString());
        if (std::optional<QDateTime> d = dateTimeValue(q.value(3), kDate)) t.date = *d;
        else t.date = AppClock::now();
        t.items = WarehouseTransactionModel::readLines(q.value(4));
        t.notes = optionalTextValue(q.value(5), kNotes);
        t.createdAt = dateTimeValue(q.value(6), kCreated);
        out.append(std::move(t));
    }
    return out;
}

QVariantList LocalWarehouseData::getInventoryReports() const {
    return warehouseRows(QStringLiteral("SELECT * FROM warehouse_inventory_reports ORDER BY created_at DESC"));
}

// Takes the lines as they were stored with the report, not from the items table, so they show the
// stock of that moment.
QVariantList LocalWarehouseData::getInventoryReportItems(qint64 reportId) const {
    return warehouseRows(
        QStringLiteral("SELECT * FROM warehouse_inventory_report_items WHERE report_id = ? ORDER BY code ASC"),
        {reportId});
}

// Refuses a prefix that is already in use, since item codes are built from it and two categories
// would then share one number series. The check and the insert are in the same unit.
QVariantMap LocalWarehouseData::addCategory(QVariantMap category) const {
    UnitOfWork work(openLocalDatabase());
    checkOpen(work);
    const QString prefix = category.value(QStringLiteral("prefix")).toString();
    // The query selects the constant 1, so a valid result means that a row was found.
    if (SqlRunner::scalar(openLocalDatabase(), QStringLiteral("SELECT 1 FROM warehouse_categories WHERE prefix = ?"), {prefix})
            .isValid())
        return warehouseStatus(false, kPrefixUsed);
    const QVariant maxSort =
        SqlRunner::scalar(openLocalDatabase(), QStringLiteral("SELECT MAX(sort_order) as max_sort FROM warehouse_categories"));
    // Puts the new category last: a highest order of 4 gives 5, and an empty table, where MAX is
    // NULL, gives 1. A sort_order sent by the caller is overwritten.
    category.insert(QStringLiteral("sort_order"), (maxSort.isNull() ? 0 : maxSort.toLongLong()) + 1);
    category.insert(QStringLiteral("created_at"), WarehouseJsonRead::nowText());
    category.insert(QStringLiteral("updated_at"), WarehouseJsonRead::nowText());
    static const QStringList kColumns = {"name_ar", "name_en", "prefix", "color", "icon",
                                         "is_active", "sort_order", "created_at", "updated_at"};
    insertWarehouseRow(QStringLiteral("warehouse_categories"), kColumns, category);
    commitWarehouseWork(work);
    return warehouseStatus(true);
}

// Gives the item its code from the category's prefix and the highest number already used with it,
// then returns that code in the answer. The number is read and used inside one unit.
QVariantMap LocalWarehouseData::addItem(QVariantMap item) const {
    UnitOfWork work(openLocalDatabase());
    checkOpen(work);
    const QVariant prefixValue = SqlRunner::scalar(
        openLocalDatabase(), QStringLiteral("SELECT prefix FROM warehouse_categories WHERE id = ?"),
        {item.value(QStringLiteral("category_id"))});
    // An invalid value means that no category has this id; without a prefix no code can be formed.
    if (!prefixValue.isValid()) return warehouseStatus(false, kCategoryMissing);
    // For prefix ABC the head is "ABC-", 4 characters long, so the number starts at position 5.
    // With ABC-0012 as the highest, CAST gives 12 and the new code is ABC-0013. The GLOB passes
    // only codes with a digit right after the head. Codes are matched by their text and not by
    // category_id, so an item moved to another category still holds its number.
    const QString head = prefixValue.toString() + QLatin1Char('-');
    // By the number's value, not the code's text: after ABC-10000 text order
    // would still put ABC-9999 highest and propose ABC-10000 again. substr
    // compares the prefix literally, so "_" or "%" in it match only themselves.
    const QVariant highest = SqlRunner::scalar(
        openLocalDatabase(),
        QStringLiteral("SELECT MAX(CAST(substr(code, ?) AS INTEGER)) FROM warehouse_items "
                       "WHERE substr(code, 1, ?) = ? AND substr(code, ?) GLOB '[0-9]*'"),
        {head.size() + 1, head.size(), head, head.size() + 1});
    // MAX over no matching code is NULL, which makes the first item number 1.
    const qint64 next = (highest.isNull() ? 0 : highest.toLongLong()) + 1;
    const QString code = codeFor(prefixValue.toString(), next);
    item.insert(QStringLiteral("code"), code);
    // Overwrites whatever stock the caller sent: a new item starts empty and gets its stock from
    // vouchers.
    item.insert(QStringLiteral("current_stock"), 0.0);
    item.insert(QStringLiteral("created_at"), WarehouseJsonRead::nowText());
    item.insert(QStringLiteral("updated_at"), WarehouseJsonRead::nowText());
    static const QStringList kColumns = {"code", "name_ar", "name_en", "category_id",
                                         "current_stock", "created_at", "updated_at"};
    insertWarehouseRow(QStringLiteral("warehouse_items"), kColumns, item);
    commitWarehouseWork(work);
    QVariantMap ok = warehouseStatus(true);
    ok.insert(QStringLiteral("code"), code);
    return ok;
}

// Changes names and category only. The code stays even when the category changes, and the stock is
// not touched.
QVariantMap LocalWarehouseData::updateItem(QVariantMap item) const {
    QSqlQuery q = runWarehouseSql(
        QStringLiteral("UPDATE warehouse_items SET name_ar = ?, name_en = ?, category_id = ?, updated_at = ? WHERE id = ?"),
        {item.value(QStringLiteral("name_ar")), item.value(QStringLiteral("name_en")),
         item.value(QStringLiteral("category_id")), WarehouseJsonRead::nowText(), item.value(QStringLiteral("id"))});
    // SQLite counts the rows matched, even when the new values equal the old, so saving without a
    // change still succeeds. An id that matches nothing gives a failure without a message.
    return warehouseStatus(q.numRowsAffected() > 0);
}

// A single statement needs no unit of work; the affected row count tells whether the id existed.
QVariantMap LocalWarehouseData::deleteItem(const QString& id) const {
    QSqlQuery q = runWarehouseSql(QStringLiteral("DELETE FROM warehouse_items WHERE id = ?"), {id});
    return warehouseStatus(q.numRowsAffected() > 0);
}

// Stores a voucher and moves the stock of its items. It passes through three stages: number and
// quantities, then existence and available stock, then the writes. A refusal in the first two
// returns a message with nothing written. Any type other than "in" takes stock out.
QVariantMap LocalWarehouseData::addTransaction(QVariantMap voucher) const {
    UnitOfWork work(openLocalDatabase());
    checkOpen(work);
    const QString number = voucher.value(QStringLiteral("invoice_number")).toString();
    if (SqlRunner::scalar(openLocalDatabase(), QStringLiteral("SELECT 1 FROM warehouse_transactions WHERE invoice_number = ?"),
                          {number})
            .isValid())
        return warehouseStatus(false, kNumberUsed);
    const QList<VoucherLine> lines = voucherLines(voucher.value(QStringLiteral("items")));
    const bool in = voucher.value(QStringLiteral("type")).toString() == QLatin1String("in");

    // Everything is checked before the first write. An out voucher is held
    // against the stock per item, so two lines of one item count together.
    QHash<QString, double> requested;
    QStringList order;
    for (const VoucherLine& line : lines) {
        // Written as "not greater than zero" so that NaN is refused along with zero and negative
        // numbers.
        if (!line.quantity || !(*line.quantity > 0)) return warehouseStatus(false, kBadQuantity + line.text());
        if (!requested.contains(line.itemId)) order.append(line.itemId);
        requested[line.itemId] += *line.quantity;
    }
    for (const QString& itemId : order) {
        const QVariantList found = warehouseRows(
            QStringLiteral("SELECT current_stock, name_ar, code FROM warehouse_items WHERE id = ?"), {itemId});
        if (found.isEmpty()) return warehouseStatus(false, kItemMissing);
        // An in voucher only needs its items to exist; the current stock does not limit it.
        if (in) continue;
        const QVariantMap row = found.first().toMap();
        const double available = warehouseNumber(row.value(QStringLiteral("current_stock")), QStringLiteral("stock"));
        // With 10 in stock, lines of 6 and 5 for one item ask for 11 and are refused, though each
        // would pass alone. Asking for exactly 10 is allowed and leaves 0.
        if (available < requested.value(itemId))
            return warehouseStatus(false, QStringLiteral("كمية غير كافية: ") + row.value(QStringLiteral("code")).toString() +
                                              QStringLiteral(" - ") + row.value(QStringLiteral("name_ar")).toString() +
                                              QStringLiteral("\nمتاح: ") + JsonRead::realText(available) +
                                              QStringLiteral(" | مطلوب: ") +
                                              JsonRead::realText(requested.value(itemId)));
    }

    voucher.insert(QStringLiteral("created_at"), WarehouseJsonRead::nowText());
    static const QStringList kColumns = {"type", "invoice_number", "date", "items", "notes", "created_at"};
    // The items text is stored as it was received, because deleteTransaction reads it again to
    // know what to move back.
    insertWarehouseRow(QStringLiteral("warehouse_transactions"), kColumns, voucher);
    const QString move = in ? QStringLiteral("current_stock + ?") : QStringLiteral("current_stock - ?");
    // Only the sign is put into the SQL text, chosen from two fixed pieces; amounts and ids are
    // bound. The database does the arithmetic on the stored value, so two lines of one item add
    // up: 10 less 6 less 4 ends at 0.
    SqlRunner::Batch update(openLocalDatabase(),
                            QStringLiteral("UPDATE warehouse_items SET current_stock = %1, updated_at = ? WHERE id = ?")
                                .arg(move));
    // Each quantity is present here, since the first loop returned on any line without one.
    for (const VoucherLine& line : lines) update.run({*line.quantity, WarehouseJsonRead::nowText(), line.itemId});
    commitWarehouseWork(work);
    return warehouseStatus(true);
}

// Moves the voucher's stock back and removes the voucher in one unit. The lines have to be read
// before the row is deleted, as they exist only in its items column.
QVariantMap LocalWarehouseData::deleteTransaction(const QString& id) const {
    UnitOfWork work(openLocalDatabase());
    checkOpen(work);
    const QVariantList found =
        warehouseRows(QStringLiteral("SELECT type, items FROM warehouse_transactions WHERE id = ?"), {id});
    if (found.isEmpty()) return warehouseStatus(false, kVoucherMissing);
    const QVariantMap row = found.first().toMap();
    const bool in = row.value(QStringLiteral("type")).toString() == QLatin1String("in");
    const QList<VoucherLine> lines = voucherLines(row.value(QStringLiteral("items")));
    // The opposite of the sign used when adding: deleting an in voucher of 5 takes 5 off the
    // stock, deleting an out voucher of 5 puts 5 back.
    const QString undo = in ? QStringLiteral("current_stock - ?") : QStringLiteral("current_stock + ?");
    SqlRunner::Batch update(openLocalDatabase(),
                            QStringLiteral("UPDATE warehouse_items SET current_stock = %1 WHERE id = ?").arg(undo));
    for (const VoucherLine& line : lines) {
        if (JsonRead::isNull(line.raw)) continue;  // a line without a quantity moved nothing
        // A quantity that is present but not a number throws, which leaves the unit uncommitted:
        // the voucher stays and none of its lines is undone.
        update.run({warehouseNumber(line.raw, QStringLiteral("quantity")), line.itemId});
    }
    runWarehouseSql(QStringLiteral("DELETE FROM warehouse_transactions WHERE id = ?"), {id});
    commitWarehouseWork(work);
    return warehouseStatus(true);
}

// Stores a report header with its counts, then one row per line holding a copy of the item's code
// and names, so the report does not change when an item is renamed later.
QVariantMap LocalWarehouseData::saveInventoryReport(const QVariantList& lines, const QString& notes) const {
    QList<double> stocks;
    int inStock = 0, low = 0, out = 0;
    for (const QVariant& v : lines) {
        // A stock that is missing or not a number counts as 0. The parsed value is kept in stocks
        // and stored below, so the counts and the lines rest on the same numbers.
        const double stock = JsonRead::realOrNull(v.toMap(), QStringLiteral("stock_at_report")).value_or(0.0);
        stocks.append(stock);
        // The tests run in this order and each line lands in exactly one group, so the three
        // counts add up to total_items.
        if (isInStock(stock)) ++inStock;
        else if (isLowStock(stock)) ++low;
        else ++out;
    }
    UnitOfWork work(openLocalDatabase());
    checkOpen(work);
    const QString now = WarehouseJsonRead::nowText();
    // The header goes first because each line needs its id. The report date is the part of the
    // time text before "T", so it agrees with created_at.
    const qint64 reportId = insertWarehouseRow(
        QStringLiteral("warehouse_inventory_reports"),
        {"report_date", "notes", "total_items", "in_stock", "low_stock", "out_of_stock", "created_at"},
        {{"report_date", now.section(QLatin1Char('T'), 0, 0)},
         {"notes", notes},
         {"total_items", lines.size()},
         {"in_stock", inStock},
         {"low_stock", low},
         {"out_of_stock", out},
         {"created_at", now}});
    SqlRunner::Batch insert(openLocalDatabase(),
                            QStringLiteral("INSERT INTO warehouse_inventory_report_items (report_id, item_id, code, "
                                           "name_ar, name_en, category_name_ar, category_name_en, stock_at_report) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QVariantMap line = lines[i].toMap();
        const auto orEmpty = [&line](const char* key) {
            const QVariant v = line.value(QLatin1String(key));
            // An empty text, not NULL: the line says the item had no department.
            return JsonRead::isNull(v) ? QVariant(QStringLiteral("")) : v;
        };
        // The item's "id" in the line becomes item_id; stocks[i] belongs to lines[i] because both
        // were filled in the same order.
        insert.run({reportId, line.value(QStringLiteral("id")), line.value(QStringLiteral("code")),
                    line.value(QStringLiteral("name_ar")), line.value(QStringLiteral("name_en")),
                    orEmpty("category_name_ar"), orEmpty("category_name_en"), stocks[i]});
    }
    commitWarehouseWork(work);
    QVariantMap ok = warehouseStatus(true);
    ok.insert(QStringLiteral("report_id"), reportId);
    return ok;
}

// Deletes the lines before the header they refer to, both in one unit, so no lines remain without
// their report. An id that matches nothing also answers success, unlike deleteItem.
QVariantMap LocalWarehouseData::deleteInventoryReport(qint64 reportId) const {
    UnitOfWork work(openLocalDatabase());
    checkOpen(work);
    runWarehouseSql(QStringLiteral("DELETE FROM warehouse_inventory_report_items WHERE report_id = ?"), {reportId});
    runWarehouseSql(QStringLiteral("DELETE FROM warehouse_inventory_reports WHERE id = ?"), {reportId});
    commitWarehouseWork(work);
    return warehouseStatus(true);
}
