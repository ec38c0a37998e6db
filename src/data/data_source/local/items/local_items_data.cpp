/*
 * Reads and writes the items tables through SqlRunner, and its errors pass through to the caller
 * uncaught. Whole-catalogue reads fetch items and child rows separately and join them in memory by
 * item id, while single-item reads go through prepared statements shared by the functions here. A
 * write opens a UnitOfWork, writes the item row, then its units and add-ons, and commits last, so
 * an exception on the way leaves the work uncommitted. An edit replaces the child rows instead of
 * updating them, so it first reads the quantities of the former rows and hands them to the new
 * rows by name.
 */
#include "data/data_source/local/items/local_items_data.h"

#include "data/data_source/local/items/local_items_records.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/open_local_database.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/local_row_columns.h"
#include "core/functions/json_read.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>


namespace {

// The joined item columns under the names the item records read.
const QString kItemSelect = QStringLiteral(
    "SELECT items.id AS items_id, items.name_ar AS items_name_ar, items.name_en AS items_name_en, "
    "items.description_ar AS items_description_ar, items.description_en AS items_description_en, "
    "items.image AS items_image, items.categories_id AS items_categories_id, items.barcode AS items_barcode, "
    "categories.id AS categories_id, categories.name_ar AS categories_name_ar, "
    "categories.name_en AS categories_name_en "
    "FROM items LEFT JOIN categories ON categories.id = items.categories_id");

// The only columns of `items` a write may name; keys of the caller's map
// select among them, they never become SQL themselves.
const QStringList kItemWritableColumns = {
    QStringLiteral("name_ar"), QStringLiteral("name_en"),       QStringLiteral("description_ar"),
    QStringLiteral("description_en"), QStringLiteral("image"),  QStringLiteral("categories_id"),
    QStringLiteral("barcode"),
};

// One kind of child row: units or add-ons.
struct ItemChildRows {
    QString table;
    // The key under which an item's map carries the list of these rows.
    QString listKey;
    // This name and the two after it serve twice: as columns of the table and as the keys read
    // from the caller's row maps, so both must stay spelled alike.
    QString nameAr;
    QString nameEn;
    QString price;
};

const ItemChildRows& unitRows() {
    static const ItemChildRows r{QStringLiteral("items_units"), QStringLiteral("units"), QStringLiteral("unit_name_ar"),
                                 QStringLiteral("unit_name_en"), QStringLiteral("unit_price")};
    return r;
}

const ItemChildRows& addonRows() {
    static const ItemChildRows r{QStringLiteral("items_addons"), QStringLiteral("addons"),
                                 QStringLiteral("addons_name_ar"), QStringLiteral("addons_name_en"),
                                 QStringLiteral("addons_price")};
    return r;
}

// Every row of a child table grouped by item id, each group in stored order.
QHash<qint64, QVariantList> childRowsByItem(const QSqlDatabase& db, const QString& table) {
    // One pass over the whole table replaces a query per item. Because the rows come sorted by id
    // and are appended as they come, each group ends up in id order without a sort of its own.
    QSqlQuery q(db);
    // The table name comes from the fixed pair above.
    SqlRunner::runForward(q, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY id"));
    const SqlRunner::RowReader reader(q);
    const int itemColumn = reader.indexOf(QStringLiteral("items_id"));
    QHash<qint64, QVariantList> out;
    while (q.next()) out[q.value(itemColumn).toLongLong()].append(reader.read(q));
    return out;
}

// A former row's names and the quantity the documents keep on it.
struct FormerChildRow {
    QString nameAr;
    QString nameEn;
    QVariant quantity;
    // Set once the quantity has been handed on, so that two new rows of one name cannot both
    // receive it.
    bool taken = false;
};

// Must run before the item's child rows are deleted, since the quantities are stored nowhere else
// that this code reads. The selected columns are read by position: Arabic name, English name,
// quantity.
QList<FormerChildRow> formerChildRows(const QSqlDatabase& db, const ItemChildRows& kind, qint64 itemId) {
    QSqlQuery q(db);
    SqlRunner::runForward(q,
                          QStringLiteral("SELECT %1, %2, quantity FROM %3 WHERE items_id = ? ORDER BY id")
                              .arg(kind.nameAr, kind.nameEn, kind.table),
                          {itemId});
    QList<FormerChildRow> out;
    while (q.next()) out.append({q.value(0).toString(), q.value(1).toString(), q.value(2)});
    return out;
}

// The quantity a rewritten row inherits: from the former row of the same
// Arabic name, else of the same English name; each former row gives once.
std::optional<QVariant> inheritedQuantity(QList<FormerChildRow>& former, const QString& nameAr, const QString& nameEn) {
    // Searches the former rows by whichever name field is passed and marks the one it uses. With
    // two former rows named "Box" holding 5 and 3, the first new "Box" gets 5, the second 3, and a
    // third finds nothing.
    const auto take = [&former](const QString& name, QString FormerChildRow::*field) -> std::optional<QVariant> {
        // Without this, a row lacking a name would match any former row that lacks it too, and
        // take an unrelated quantity.
        if (name.isEmpty()) return std::nullopt;
        for (FormerChildRow& f : former) {
            if (!f.taken && f.*field == name) {
                f.taken = true;
                return f.quantity;
            }
        }
        return std::nullopt;
    };
    // The test is on the optional, not on the value inside: a matched row whose quantity is NULL
    // still counts as found and does not fall through to the English name.
    if (auto q = take(nameAr, &FormerChildRow::nameAr)) return q;
    return take(nameEn, &FormerChildRow::nameEn);
}

// `former` is null for a new item. For an edit it points to the rows read before the delete, and
// matches are marked in it as they are used, so the order of `rows` decides who inherits first.
void insertChildRows(const QSqlDatabase& db, const ItemChildRows& kind, qint64 itemId, const QVariantList& rows,
                     QList<FormerChildRow>* former) {
    if (rows.isEmpty()) return;
    // The quantity column is left out rather than bound as NULL, because only an omitted column
    // receives its default.
    const QString plain = QStringLiteral("INSERT INTO %1 (items_id, %2, %3, %4) VALUES (?, ?, ?, ?)")
                              .arg(kind.table, kind.nameAr, kind.nameEn, kind.price);
    const QString withQuantity = QStringLiteral("INSERT INTO %1 (items_id, %2, %3, %4, quantity) VALUES (?, ?, ?, ?, ?)")
                                     .arg(kind.table, kind.nameAr, kind.nameEn, kind.price);
    for (const QVariant& v : rows) {
        const QVariantMap row = v.toMap();
        const QVariant nameAr = row.value(kind.nameAr);
        const QVariant nameEn = row.value(kind.nameEn);
        QVariantList values{itemId, nameAr, nameEn, row.value(kind.price)};
        std::optional<QVariant> quantity;
        if (former) quantity = inheritedQuantity(*former, nameAr.toString(), nameEn.toString());
        // Goes last, to meet the fifth placeholder of the longer statement.
        if (quantity) values.append(*quantity);
        QSqlQuery q(db);
        SqlRunner::runForward(q, quantity ? withQuantity : plain, values);
    }
}

// The reads that carts run at every pick, kept prepared.
SqlStatementCache& itemStatements() {
    // One cache for the functions of this file, built at first use. The query it returns is a
    // reference to a shared one, so each user copies its rows out and calls finish() before
    // leaving.
    static SqlStatementCache cache;
    return cache;
}

const QString kUnitsOfItemSql = QStringLiteral("SELECT * FROM items_units WHERE items_id = ? ORDER BY id");
const QString kAddonsOfItemSql = QStringLiteral("SELECT * FROM items_addons WHERE items_id = ? ORDER BY id");

// The rows are copied into the list before finish(), which discards the result set. An active read
// statement would keep SQLite's read lock and could hold up a later write or commit.
QVariantList childRowsOf(const QSqlDatabase& db, const QString& sql, const QVariant& id) {
    QSqlQuery& rows = itemStatements().run(db, sql, {id});
    QVariantList list = SqlRunner::rowList(rows);
    rows.finish();
    return list;
}

// The text "12" gives 12, while "12.5", "abc" or an absent id throws. editData calls it before
// opening its unit of work, so a bad id touches no row.
qint64 parsedItemId(const QVariant& raw) {
    bool ok = false;
    const qint64 id = raw.toString().toLongLong(&ok);
    if (!ok) throw SqlRunner::Error(QStringLiteral("the item id \"%1\" is not a whole number").arg(raw.toString()));
    return id;
}

// Turns a failed commit into the exception a refused statement raises, so callers have one error
// type to catch.
void commitItemWork(UnitOfWork& work) {
    if (!work.commit()) throw SqlRunner::Error(work.lastError());
}

}  // namespace

QVariantList LocalItemsData::getData() const {
    const QSqlDatabase db = openLocalDatabase();
    QSqlQuery items(db);
    SqlRunner::runForward(items, kItemSelect + QStringLiteral(" ORDER BY items.id"));
    QList<QVariantMap> rows = SqlRunner::rows(items);
    // The rows are already copied into `rows`, so the statement can be ended before the two child
    // tables are read.
    items.finish();

    const QHash<qint64, QVariantList> units = childRowsByItem(db, unitRows().table);
    const QHash<qint64, QVariantList> addons = childRowsByItem(db, addonRows().table);
    QVariantList out;
    out.reserve(rows.size());
    for (QVariantMap& row : rows) {
        const qint64 id = row.value(QStringLiteral("items_id")).toLongLong();
        // value() yields an empty list for an item without rows, so both keys are present in every
        // map.
        row.insert(unitRows().listKey, units.value(id));
        row.insert(addonRows().listKey, addons.value(id));
        // The row can be moved out because `rows` is not read again after this loop.
        out.append(std::move(row));
    }
    return out;
}

QList<ItemsModel> LocalItemsData::getItems() const { return LocalItemsRecords::readAll(openLocalDatabase()); }

// Builds the parts of a paged query without running it. The count reads `items` alone, so a
// condition added here may only name columns of that table, or the count would fail.
SqlRowsQuery LocalItemsData::listRows(const QString& search, const std::optional<QString>& categoryId,
                                      Searched searchedFields) const {
    const QSqlDatabase db = openLocalDatabase();
    SqlRowsQuery q;
    q.columns = LocalItemsRecords::rowColumns();
    q.from = LocalItemsRecords::rowFrom();
    // Every item has its category row (a foreign key): the count needs no join.
    q.countFrom = QStringLiteral("FROM items");
    q.key = QStringLiteral("items.id");
    q.newestFirst = false;
    QStringList where;
    // The number is digits only: a text with anything else is no part of it,
    // and a catalogue's search then reads no number text.
    QStringList searched{QStringLiteral("items.name_ar"), QStringLiteral("items.name_en")};
    // The text "12" is looked for in item numbers, "12a" is not. Only the ASCII digits count, as
    // the cast id contains no others.
    const bool digitsOnly = std::all_of(search.cbegin(), search.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (searchedFields == Searched::NamesAndBarcode)
        searched.append(QStringLiteral("items.barcode"));
    else if (digitsOnly)
        searched.append(QStringLiteral("CAST(items.id AS TEXT)"));
    // Placeholders are positional, so each condition and its values must be appended together and
    // in the same order: first the search, then the category.
    appendTextContains(db, where, q.values, searched, search);
    if (categoryId) {
        where.append(QStringLiteral("items.categories_id = ?"));
        q.values.append(*categoryId);
    }
    // With no condition the join gives an empty text.
    q.where = where.join(QStringLiteral(" AND "));
    // A search tests every name: no index serves it, so the page is read
    // along the key until it is full rather than all the matches sorted.
    q.filtersIndexed = search.isEmpty();
    return q;
}

// `code` is compared as given: only the stored side is trimmed in the SQL, so a code with spaces
// around it finds nothing.
std::optional<ItemsModel> LocalItemsData::itemWithBarcode(const QString& code) const {
    // The expression is the index's (ext_idx_items_barcode_trimmed). Every
    // scan asks: the statement is prepared once, its parsing cost as much as
    // the look-up.
    static const QString sql = QStringLiteral("SELECT ") + LocalItemsRecords::rowColumns() + QLatin1Char(' ') +
                               LocalItemsRecords::rowFrom() +
                               QStringLiteral(" WHERE TRIM(items.barcode) = ? ORDER BY items.id LIMIT 1");
    QSqlQuery& q = itemStatements().run(openLocalDatabase(), sql, {code});
    std::optional<ItemsModel> found;
    // The row has to be read before finish(), which leaves the query without a current row.
    if (q.next()) found = LocalItemsRecords::readRow(q);
    q.finish();
    return found;
}

// The subquery gives each category its lowest item id, which is NULL for a category without items,
// and those are dropped. If category 1 starts at item 9 and category 2 at item 4, the list is 2,
// then 1.
QList<LocalItemsData::ListedCategory> LocalItemsData::listedCategories() const {
    // The first item of each category through the category index, not a
    // pass over the catalogue.
    QSqlQuery q = SqlRunner::forwardQuery(
        openLocalDatabase(),
        QStringLiteral("SELECT c.id, c.name_ar, c.name_en FROM (SELECT id, name_ar, name_en, (SELECT MIN(i.id) FROM "
                       "items i WHERE i.categories_id = categories.id) AS first_item FROM categories) c "
                       "WHERE c.first_item IS NOT NULL ORDER BY c.first_item"));
    QList<ListedCategory> out;
    while (q.next())
        out.append({JsonRead::textOf(q.value(0)), q.value(1).toString(), q.value(2).toString()});
    return out;
}

qint64 LocalItemsData::addData(const QVariantMap& item, const QVariantList& units, const QVariantList& addons) const {
    const QSqlDatabase db = openLocalDatabase();
    UnitOfWork work(db);
    // Checked before the first write: without an open unit, each statement would be committed on
    // its own.
    if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
    const LocalRowColumns written = LocalRowColumns::of(item, kItemWritableColumns);
    QSqlQuery insert(db);
    SqlRunner::runForward(insert, written.insertSql(QStringLiteral("items")), written.values);
    // SQLite keeps the last row id per connection, so it must be read here, before the child
    // inserts replace it.
    const qint64 id = insert.lastInsertId().toLongLong();
    insertChildRows(db, unitRows(), id, units, nullptr);
    insertChildRows(db, addonRows(), id, addons, nullptr);
    commitItemWork(work);
    return id;
}

// The lists are the item's complete new state. A unit or add-on left out of them is removed along
// with its quantity, and an empty list removes them all.
qint64 LocalItemsData::editData(const QVariantMap& item, const QVariantList& units, const QVariantList& addons) const {
    const qint64 id = parsedItemId(item.value(QStringLiteral("id")));
    const QSqlDatabase db = openLocalDatabase();
    UnitOfWork work(db);
    if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
    // Both reads come before the delete below, which would leave no quantity to inherit.
    QList<FormerChildRow> formerUnits = formerChildRows(db, unitRows(), id);
    QList<FormerChildRow> formerAddons = formerChildRows(db, addonRows(), id);

    const LocalRowColumns written = LocalRowColumns::of(item, kItemWritableColumns);
    const QStringList sets = written.assignments();
    QVariantList values = written.values;
    // A map with none of the writable columns gives no assignments, and an UPDATE with an empty
    // SET is a syntax error. The units and add-ons are still rewritten in that case.
    if (!sets.isEmpty()) {
        // The id is bound last because the WHERE placeholder follows those of the assignments.
        values.append(id);
        QSqlQuery update(db);
        SqlRunner::runForward(
            update, QStringLiteral("UPDATE items SET %1 WHERE id = ?").arg(sets.join(QStringLiteral(", "))), values);
    }
    // Rows are deleted and inserted anew, without carrying over their row ids, so the name is the
    // only link between a former row and its successor.
    for (const ItemChildRows* kind : {&unitRows(), &addonRows()}) {
        QSqlQuery del(db);
        SqlRunner::runForward(del, QStringLiteral("DELETE FROM ") + kind->table + QStringLiteral(" WHERE items_id = ?"),
                              {id});
    }
    insertChildRows(db, unitRows(), id, units, &formerUnits);
    insertChildRows(db, addonRows(), id, addons, &formerAddons);
    commitItemWork(work);
    return id;
}

int LocalItemsData::deleteData(const QString& id) const {
    const QSqlDatabase db = openLocalDatabase();
    QSqlQuery del(db);
    SqlRunner::runForward(del, QStringLiteral("DELETE FROM items WHERE id = ?"), {id});
    // Gives 0 when no item has the id. SQLite does not count rows removed by foreign key actions,
    // so child rows never raise the number.
    return del.numRowsAffected();
}

std::optional<QVariantMap> LocalItemsData::getUnitsForItem(const QVariant& id) const { return itemWithRows(id, true); }

std::optional<QVariantMap> LocalItemsData::getAddonsForItem(const QVariant& id) const {
    return itemWithRows(id, false);
}

// The item's row is read first, so an unknown id gives nothing at all, whereas an item without
// units or add-ons gives its map with an empty list.
std::optional<QVariantMap> LocalItemsData::itemWithRows(const QVariant& id, bool units) const {
    const QSqlDatabase db = openLocalDatabase();
    static const QString itemSql = kItemSelect + QStringLiteral(" WHERE items.id = ?");
    QSqlQuery& item = itemStatements().run(db, itemSql, {id});
    if (!item.next()) {
        item.finish();
        return std::nullopt;
    }
    QVariantMap row = SqlRunner::row(item);
    // Ended before childRowsOf() runs another statement from the same cache.
    item.finish();

    const ItemChildRows& kind = units ? unitRows() : addonRows();
    row.insert(kind.listKey, childRowsOf(db, units ? kUnitsOfItemSql : kAddonsOfItemSql, id));
    return row;
}

// Does not look the item up, so empty lists do not tell whether it exists.
LocalItemsData::UnitsAndAddons LocalItemsData::getUnitsAndAddonsForItem(const QVariant& id) const {
    const QSqlDatabase db = openLocalDatabase();
    return {childRowsOf(db, kUnitsOfItemSql, id), childRowsOf(db, kAddonsOfItemSql, id)};
}
