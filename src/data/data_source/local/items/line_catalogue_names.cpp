#include "data/data_source/local/items/line_catalogue_names.h"

#include "core/localization/my_translation.h"

namespace LineCatalogueNames {

namespace {

const QString kItemAr = QStringLiteral("line_catalogue_item_ar");
const QString kItemEn = QStringLiteral("line_catalogue_item_en");
const QString kUnitAr = QStringLiteral("line_catalogue_unit_ar");
const QString kUnitEn = QStringLiteral("line_catalogue_unit_en");

// A stored text that is one of the catalogue's two names is written as the
// interface's one; any other text (a name typed on the line, a name of either
// language the catalogue lacks) stands as stored.
void nameFrom(QVariantMap& row, const QString& key, const QString& arKey, const QString& enKey) {
    const QString ar = row.take(arKey).toString().trimmed();
    const QString en = row.take(enKey).toString().trimmed();
    const QString stored = row.value(key).toString().trimmed();
    if (ar.isEmpty() || en.isEmpty() || (stored != ar && stored != en)) return;
    row.insert(key, translateDatabase(ar, en));
}

}  // namespace

QString columns(const QString& line) {
    const QString unitOf = QStringLiteral("(SELECT u.%2 FROM items_units u WHERE u.items_id = CAST(%1.product_id AS INTEGER) "
                                          "AND (u.unit_name_ar = %1.unit OR u.unit_name_en = %1.unit) ORDER BY u.id LIMIT 1)");
    const QString itemOf =
        QStringLiteral("(SELECT i.%2 FROM items i WHERE i.id = CAST(%1.product_id AS INTEGER))");
    return itemOf.arg(line, QStringLiteral("name_ar")) + QStringLiteral(" AS ") + kItemAr + QStringLiteral(", ") +
           itemOf.arg(line, QStringLiteral("name_en")) + QStringLiteral(" AS ") + kItemEn + QStringLiteral(", ") +
           unitOf.arg(line, QStringLiteral("unit_name_ar")) + QStringLiteral(" AS ") + kUnitAr + QStringLiteral(", ") +
           unitOf.arg(line, QStringLiteral("unit_name_en")) + QStringLiteral(" AS ") + kUnitEn;
}

void name(QVariantMap& row) {
    nameFrom(row, QStringLiteral("product_name"), kItemAr, kItemEn);
    nameFrom(row, QStringLiteral("unit"), kUnitAr, kUnitEn);
}

}  // namespace LineCatalogueNames
