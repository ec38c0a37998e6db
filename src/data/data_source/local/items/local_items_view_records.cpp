/*
 * Reads items joined to their category from one SQLite query straight into ItemsModel records.
 * read() hands a new list to readInto(), which runs the query, sizes the list and fills one record
 * per row by column position. Two helpers turn cells into text: one refuses a cell that is not
 * text, the other remembers the text of ids already met during the same read.
 */
#include "data/data_source/local/items/local_items_view_records.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/functions/json_read.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// NULL becomes an empty optional rather than an error; key serves only to name the field in the
// thrown message.
std::optional<QString> itemsViewString(const QVariant& v, const char* key) {
    if (JsonRead::isNull(v)) return std::nullopt;
    if (v.typeId() == QMetaType::QString) return v.toString();
    throw JsonRead::RecordReadError(QStringLiteral("\"%1\" is not text").arg(QLatin1String(key)));
}

// Category ids repeat on every row: their text is made once per id.
class ItemsViewIdTexts {
public:
    // A cell that is not an integer, NULL included, bypasses the hash, which is keyed by the
    // integer.
    QString textOf(const QVariant& v) {
        if (v.typeId() != QMetaType::LongLong) return JsonRead::textOf(v);
        const qint64 n = v.toLongLong();
        auto it = m_texts.constFind(n);
        if (it == m_texts.constEnd()) it = m_texts.insert(n, JsonRead::textOf(v));
        return *it;
    }

private:
    QHash<qint64, QString> m_texts;
};

}  // namespace

namespace LocalItemsViewRecords {

QList<ItemsModel> read(const QSqlDatabase& db, std::optional<qint64> categoryId) {
    QList<ItemsModel> out;
    readInto(db, categoryId, out);
    return out;
}

void readInto(const QSqlDatabase& db, std::optional<qint64> categoryId, QList<ItemsModel>& out) {
    out.clear();
    // The LEFT JOIN keeps an item whose category row is missing. The loop reads cells by position,
    // so this column order and the indexes 0 to 10 must change together.
    QString sql = QStringLiteral(
        "SELECT i.id, i.name_ar, i.name_en, i.description_ar, i.description_en, i.image, i.categories_id, i.barcode, "
        "c.id, c.name_ar, c.name_en FROM items i LEFT JOIN categories c ON i.categories_id = c.id");
    if (categoryId) sql += QStringLiteral(" WHERE i.categories_id = ?");
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, categoryId ? QVariantList{*categoryId} : QVariantList());

    ItemsViewIdTexts ids;
    const QString noBranch = QStringLiteral("null");
    // The count covers the whole table, so it would reserve too much for a single category.
    if (!categoryId) out.reserve(SqlRunner::scalar(db, QStringLiteral("SELECT COUNT(*) FROM items")).toLongLong());
    while (q.next()) {
        ItemsModel& r = out.emplaceBack();
        r.itemsId = JsonRead::textOf(q.value(0));
        r.itemsNameAr = itemsViewString(q.value(1), "items_name_ar");
        r.itemsNameEn = itemsViewString(q.value(2), "items_name_en");
        r.itemsDescriptionAr = itemsViewString(q.value(3), "items_description_ar");
        r.itemsDescriptionEn = itemsViewString(q.value(4), "items_description_en");
        r.itemsImage = itemsViewString(q.value(5), "items_image");
        r.itemsCategoriesId = ids.textOf(q.value(6));
        r.itemsBarcode = itemsViewString(q.value(7), "items_barcode");
        r.categoriesId = ids.textOf(q.value(8));
        r.categoriesNameAr = itemsViewString(q.value(9), "categories_name_ar");
        r.categoriesNameEn = itemsViewString(q.value(10), "categories_name_en");
        r.branchId = noBranch;
        r.units = QList<ItemUnit>{};
        r.addons = QList<ItemAddons>{};
    }
    // A step that failed part way ends the loop like the last row would.
    if (q.lastError().isValid()) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), sql);
}

}  // namespace LocalItemsViewRecords
