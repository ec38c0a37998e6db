/*
 * Turns one row of a list reply into an ItemsModel directly from the reader's fields, without a
 * map for the whole item. read() applies one of a few field rules to each key, and itemRowList()
 * walks the nested units and add-ons with a reader for each kind of entry. Errors travel as
 * RecordReadError: one inside a nested list is caught there and empties that list, while one in
 * the item's own fields reaches read() and drops the item. The hint slots live in the object and
 * are passed again for the same key on the next row.
 */
#include "data/data_source/remote/items_data/online_items_rows.h"

#include "core/functions/json_read.h"

#include <QVariantMap>

namespace {

// The enumerators index both itemRowKeys() and m_hints, so their order must match the key array
// exactly: kItemId is 0 for "items_id" and kAddons is 18 for "addons". A new key needs its
// enumerator and its text at the same position, the array size of 19 raised, and an index below
// the 24 hint slots.
enum ItemRowKey {
    kItemId, kNameAr, kNameEn, kDescAr, kDescEn, kImage, kItemCategory, kCategoryId, kCategoryAr, kCategoryEn,
    kBranchId, kBranchAr, kBranchEn, kLocationAr, kLocationEn, kBranchDate, kBarcode, kUnits, kAddons,
};

const std::array<QLatin1StringView, 19>& itemRowKeys() {
    static const std::array<QLatin1StringView, 19> keys = {
        QLatin1StringView("items_id"),           QLatin1StringView("items_name_ar"),
        QLatin1StringView("items_name_en"),      QLatin1StringView("items_description_ar"),
        QLatin1StringView("items_description_en"), QLatin1StringView("items_image"),
        QLatin1StringView("items_categories_id"), QLatin1StringView("categories_id"),
        QLatin1StringView("categories_name_ar"), QLatin1StringView("categories_name_en"),
        QLatin1StringView("branch_id"),          QLatin1StringView("branches_name_ar"),
        QLatin1StringView("branches_name_en"),   QLatin1StringView("branches_location_ar"),
        QLatin1StringView("branches_location_en"), QLatin1StringView("branches_date"),
        QLatin1StringView("items_barcode"),      QLatin1StringView("units"),
        QLatin1StringView("addons"),
    };
    return keys;
}

// JsonRead's "text" rule: a string as it is, any other value in its text
// form, a missing key or null as "null".
QString itemRowText(const CrudListReader::Row& row, QLatin1StringView key, int* hint, bool shared = true) {
    const CrudListReader::Row::Field* f = row.find(key, hint);
    // The dereference relies on the kind test before it: textOrNull() returns an optional, and it
    // is unwrapped only for a field known to be a string.
    if (f && f->kind == 's') return *row.textOrNull(key, hint, shared);
    return JsonRead::textOf(row.value(key, hint));
}

// JsonRead's "string" rule: text or null, anything else refuses the item.
std::optional<QString> itemRowString(const CrudListReader::Row& row, QLatin1StringView key, int* hint,
                                     bool shared = true) {
    const CrudListReader::Row::Field* f = row.find(key, hint);
    if (!f || f->kind == 'z') return std::nullopt;
    if (f->kind == 's') return row.textOrNull(key, hint, shared);
    // The one-key map is built only for a value of the wrong kind, such as a number where a name
    // belongs; ordinary texts and nulls have returned by now and cost no map.
    const QString k = key.toString();
    return JsonRead::string(QVariantMap{{k, row.value(key, hint)}}, k);  // throws with the shared wording
}

// JsonRead's "required string" rule: text that must be there.
QString itemRowRequired(const CrudListReader::Row& row, QLatin1StringView key) {
    const CrudListReader::Row::Field* f = row.find(key);
    if (f && f->kind == 's') return *row.textOrNull(key);
    const QString k = key.toString();
    return JsonRead::requiredString(QVariantMap{{k, row.value(key)}}, k);  // throws with the shared wording
}

// ItemUnit::fromJson and ItemAddons::fromJson by their own rules, read from
// the entry in place: a map per entry cost more than the rest of the item.
ItemUnit itemRowUnit(const CrudListReader::Row& e) {
    ItemUnit u;
    u.unitNameAr = itemRowRequired(e, QLatin1StringView("unit_name_ar"));
    u.unitNameEn = itemRowRequired(e, QLatin1StringView("unit_name_en"));
    const QString price = itemRowText(e, QLatin1StringView("unit_price"), nullptr);
    // The price text cannot tell a missing price from a given one, since both a missing key and
    // null read as "null", so the field itself is examined too. Zero is matched by its text:
    // "0.00" leaves unitPrice a null string, while "5.50" is kept as written.
    const CrudListReader::Row::Field* p = e.find(QLatin1StringView("unit_price"));
    const bool noFixedPrice = !p || p->kind == 'z' || price == QLatin1String("0") || price == QLatin1String("0.0") ||
                              price == QLatin1String("0.00");
    u.unitPrice = noFixedPrice ? QString() : price;
    u.quantity = itemRowText(e, QLatin1StringView("quantity"), nullptr);
    return u;
}

ItemAddons itemRowAddon(const CrudListReader::Row& e) {
    ItemAddons a;
    a.addonsNameAr = itemRowRequired(e, QLatin1StringView("addons_name_ar"));
    a.addonsNameEn = itemRowRequired(e, QLatin1StringView("addons_name_en"));
    // The zero rule of units does not apply to add-ons: a price of "0" stays "0".
    a.addonsPrice = itemRowText(e, QLatin1StringView("addons_price"), nullptr);
    a.quantity = itemRowText(e, QLatin1StringView("quantity"), nullptr);
    return a;
}

// A bad entry empties its list and says so; the item still reads.
template <typename T, typename Read>
QList<T> itemRowList(const CrudListReader::Row& row, QLatin1StringView key, Read readEntry, const QString& problem) {
    QList<T> out;
    int notObjects = 0;
    try {
        // An exception from readEntry leaves forEachObject() and lands in the catch below, so
        // entries already appended to out are thrown away with the bad one.
        const bool isList = row.forEachObject(
            key, [&out, &readEntry](const CrudListReader::Row& entry) { out.append(readEntry(entry)); }, &notObjects);
        // A value that is not a list gives an empty result without a console line.
        if (!isList) return {};
        // Judged after the walk and thrown, so that it shares the catch below. With two objects
        // and one bare number, both objects are read, notObjects is 1, and the whole list is still
        // emptied.
        if (notObjects > 0)
            throw JsonRead::RecordReadError(QStringLiteral("\"%1\": an entry is not an object").arg(key.toString()));
    } catch (const JsonRead::RecordReadError& e) {
        JsonRead::console(problem + e.message());
        return {};
    }
    return out;
}

}  // namespace

std::optional<ItemsModel> OnlineItemsRows::read(const CrudListReader::Row& row) {
    const auto& keys = itemRowKeys();
    // These helpers tie a key to its own hint slot, so the two cannot be mixed up in the
    // assignments below.
    const auto text = [&](ItemRowKey k) { return itemRowText(row, keys[k], &m_hints[size_t(k)]); };
    const auto string = [&](ItemRowKey k) { return itemRowString(row, keys[k], &m_hints[size_t(k)]); };
    // Each item's own names and codes seldom repeat: not worth a look-up.
    const auto own = [&](ItemRowKey k) { return itemRowString(row, keys[k], &m_hints[size_t(k)], false); };
    try {
        ItemsModel r;
        // The id follows the "text" rule, so an item without one is not refused; its id becomes
        // the text "null".
        r.itemsId = itemRowText(row, keys[kItemId], &m_hints[kItemId], false);
        r.itemsNameAr = own(kNameAr);
        r.itemsNameEn = own(kNameEn);
        r.itemsDescriptionAr = string(kDescAr);
        r.itemsDescriptionEn = string(kDescEn);
        r.itemsImage = own(kImage);
        r.itemsCategoriesId = text(kItemCategory);
        r.categoriesId = text(kCategoryId);
        r.categoriesNameAr = string(kCategoryAr);
        r.categoriesNameEn = string(kCategoryEn);
        r.branchId = text(kBranchId);
        r.branchesNameAr = string(kBranchAr);
        r.branchesNameEn = string(kBranchEn);
        r.branchesLocationAr = string(kLocationAr);
        r.branchesLocationEn = string(kLocationEn);
        r.branchesDate = string(kBranchDate);
        r.itemsBarcode = own(kBarcode);
        // Bad units or add-ons are settled inside itemRowList() and do not reach the catch below,
        // so the item survives with that list empty.
        r.units = itemRowList<ItemUnit>(row, keys[kUnits], itemRowUnit, QStringLiteral("❌ خطأ في قراءة الوحدات: "));
        r.addons = itemRowList<ItemAddons>(row, keys[kAddons], itemRowAddon, QStringLiteral("❌ خطأ في قراءة الاضافات : "));
        return r;
    } catch (const JsonRead::RecordReadError& e) {
        // One malformed item must not cost the user the whole list.
        JsonRead::console(QStringLiteral("❌ item skipped: ") + e.message());
        return std::nullopt;
    }
}
