/*
 * Converts an item with its units and add-ons to and from a map. The item's own columns are read
 * directly, and an error there reaches the caller; the two nested lists go through guardedList,
 * which catches read errors itself. Writing mirrors this, with each nested entry turning itself
 * into a map.
 */
#include "data/model/items_model.h"

#include "core/functions/json_read.h"

namespace {

// The two lists never fail an item: a bad entry empties its list and says so
// on the console, and the rest of the item still reads.
template <typename T>
QList<T> guardedList(const QVariantMap& json, const QString& key, const QString& problem) {
    // T needs a static fromJson that takes a QVariantMap and reports a bad entry by throwing
    // RecordReadError.
    const QVariant value = json.value(key);
    // A missing key ends here too, without a console message.
    if (!JsonRead::isList(value)) return {};
    QList<T> out;
    // The try surrounds the whole loop, so the list is all or nothing: if the third of three units
    // has no name, the result is empty, not the first two. Only RecordReadError is caught; any
    // other exception passes through.
    try {
        for (const QVariant& element : value.toList()) {
            // Checked before toMap, which returns an empty map for a value of another type; the
            // message would then blame a missing field instead of the entry itself.
            if (element.typeId() != QMetaType::QVariantMap && element.typeId() != QMetaType::QVariantHash)
                throw JsonRead::RecordReadError(QStringLiteral("\"%1\": an entry is not an object").arg(key));
            out.append(T::fromJson(element.toMap()));
        }
    } catch (const JsonRead::RecordReadError& e) {
        JsonRead::console(problem + e.message());
        return {};
    }
    return out;
}

}  // namespace

ItemsModel ItemsModel::fromJson(const QVariantMap& json) {
    ItemsModel r;
    // Ids go through text, so a numeric 7 is held as "7". A missing id is held as the text "null",
    // so has_value() does not tell whether the record had one.
    r.itemsId = JsonRead::text(json, QStringLiteral("items_id"));
    r.itemsNameAr = JsonRead::string(json, QStringLiteral("items_name_ar"));
    r.itemsNameEn = JsonRead::string(json, QStringLiteral("items_name_en"));
    r.itemsDescriptionAr = JsonRead::string(json, QStringLiteral("items_description_ar"));
    r.itemsDescriptionEn = JsonRead::string(json, QStringLiteral("items_description_en"));
    r.itemsImage = JsonRead::string(json, QStringLiteral("items_image"));
    r.itemsCategoriesId = JsonRead::text(json, QStringLiteral("items_categories_id"));
    r.categoriesId = JsonRead::text(json, QStringLiteral("categories_id"));
    r.categoriesNameAr = JsonRead::string(json, QStringLiteral("categories_name_ar"));
    r.categoriesNameEn = JsonRead::string(json, QStringLiteral("categories_name_en"));
    r.branchId = JsonRead::text(json, QStringLiteral("branch_id"));
    r.branchesNameAr = JsonRead::string(json, QStringLiteral("branches_name_ar"));
    r.branchesNameEn = JsonRead::string(json, QStringLiteral("branches_name_en"));
    r.branchesLocationAr = JsonRead::string(json, QStringLiteral("branches_location_ar"));
    r.branchesLocationEn = JsonRead::string(json, QStringLiteral("branches_location_en"));
    r.branchesDate = JsonRead::string(json, QStringLiteral("branches_date"));
    r.itemsBarcode = JsonRead::string(json, QStringLiteral("items_barcode"));
    // The result always fills the optional, so an item that was read writes "units" back even when
    // the list is empty.
    r.units = guardedList<ItemUnit>(json, QStringLiteral("units"), QStringLiteral("❌ خطأ في قراءة الوحدات: "));
    r.addons = guardedList<ItemAddons>(json, QStringLiteral("addons"), QStringLiteral("❌ خطأ في قراءة الاضافات : "));
    return r;
}

QVariantMap ItemsModel::toJson() const {
    QVariantMap m;
    m.insert(QStringLiteral("items_id"), JsonRead::value(itemsId));
    m.insert(QStringLiteral("items_name_ar"), JsonRead::value(itemsNameAr));
    m.insert(QStringLiteral("items_name_en"), JsonRead::value(itemsNameEn));
    m.insert(QStringLiteral("items_description_ar"), JsonRead::value(itemsDescriptionAr));
    m.insert(QStringLiteral("items_description_en"), JsonRead::value(itemsDescriptionEn));
    m.insert(QStringLiteral("items_image"), JsonRead::value(itemsImage));
    m.insert(QStringLiteral("items_categories_id"), JsonRead::value(itemsCategoriesId));
    m.insert(QStringLiteral("categories_id"), JsonRead::value(categoriesId));
    m.insert(QStringLiteral("categories_name_ar"), JsonRead::value(categoriesNameAr));
    m.insert(QStringLiteral("categories_name_en"), JsonRead::value(categoriesNameEn));
    m.insert(QStringLiteral("branch_id"), JsonRead::value(branchId));
    m.insert(QStringLiteral("branches_name_ar"), JsonRead::value(branchesNameAr));
    m.insert(QStringLiteral("branches_name_en"), JsonRead::value(branchesNameEn));
    m.insert(QStringLiteral("branches_location_ar"), JsonRead::value(branchesLocationAr));
    m.insert(QStringLiteral("branches_location_en"), JsonRead::value(branchesLocationEn));
    m.insert(QStringLiteral("branches_date"), JsonRead::value(branchesDate));
    m.insert(QStringLiteral("items_barcode"), JsonRead::value(itemsBarcode));
    // An absent list leaves the key out, while an empty one writes an empty list; a reader of the
    // map can tell the two apart.
    if (units) {
        QVariantList list;
        for (const ItemUnit& u : *units) list.append(u.toJson());
        m.insert(QStringLiteral("units"), list);
    }
    if (addons) {
        QVariantList list;
        for (const ItemAddons& a : *addons) list.append(a.toJson());
        m.insert(QStringLiteral("addons"), list);
    }
    return m;
}
