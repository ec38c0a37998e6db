#include "core/excel/items_excel_reader.h"

#include "core/excel/items_excel_format.h"
#include "core/excel/items_excel_texts.h"
#include "data/model/json_read.h"


namespace {

QHash<QString, int> headerOfSheet(const XlsxSheet& sheet) {
    if (sheet.rows.size() <= ItemsExcelFormat::kKeyRow) return {};
    return ItemsExcelReader::_excelHeaderMap(sheet.rows[ItemsExcelFormat::kKeyRow]);
}

// The trimmed text of the row's cell in column (-1: no such column).
QString excelCellAt(const QVariantList& row, int column) {
    if (column < 0 || column >= row.size()) return QString();
    return XlsxSheet::cellText(row[column]).trimmed();
}

// Number cells are taken as they are; only text is parsed (a workbook of a
// hundred thousand units otherwise formats and re-reads every price).
void readUnitNumbers(const QVariantList& row, int priceColumn, int quantityColumn, ItemsExcelUnitRow& unit,
                     const QString& sheetName, QList<ItemsExcelNote>* notes) {
    const QVariant priceCell = priceColumn >= 0 && priceColumn < row.size() ? row[priceColumn] : QVariant();
    if (priceCell.typeId() == QMetaType::LongLong || priceCell.typeId() == QMetaType::Double) {
        unit.unitPrice = priceCell.toDouble();
    } else {
        const QString price = XlsxSheet::cellText(priceCell).trimmed();
        const std::optional<double> p = JsonRead::finiteOrNull(price);
        unit.unitPrice = p.value_or(0.0);
        if (!price.isEmpty() && !p && notes)
            notes->append({sheetName, unit.sheetRow, ItemsExcelReader::priceNotNumberReason(price)});
    }
    const QVariant quantityCell = quantityColumn >= 0 && quantityColumn < row.size() ? row[quantityColumn] : QVariant();
    if (quantityCell.typeId() == QMetaType::LongLong) {
        unit.quantity = quantityCell.toLongLong();
        return;
    }
    const QString quantity = XlsxSheet::cellText(quantityCell).trimmed();
    bool ok = false;
    const qint64 q = quantity.toLongLong(&ok);
    unit.quantity = ok ? q : 0;
    if (!quantity.isEmpty() && !ok && notes)
        notes->append({sheetName, unit.sheetRow, ItemsExcelReader::quantityNotWholeReason(quantity)});
}

}  // namespace

QList<QList<int>> ItemsExcelContent::unitsPerItem() const {
    QHash<QString, QList<int>> byName;
    for (int i = 0; i < units.size(); ++i) byName[units[i].itemNameAr].append(i);
    QList<QList<int>> out;
    out.reserve(items.size());
    for (const ItemsExcelItemRow& item : items) out.append(byName.value(item.nameAr));
    return out;
}

QHash<QString, int> ItemsExcelReader::_excelHeaderMap(const QVariantList& keyRow) {
    QHash<QString, int> map;
    for (int c = 0; c < keyRow.size(); ++c) {
        const QString key = XlsxSheet::cellText(keyRow[c]).trimmed().toLower();
        if (!key.isEmpty() && !map.contains(key)) map.insert(key, c);
    }
    return map;
}

QString ItemsExcelReader::_excelCell(const QVariantList& row, const QHash<QString, int>& map, const QString& key) {
    const auto it = map.constFind(key.toLower());
    if (it == map.constEnd() || *it >= row.size()) return QString();
    return XlsxSheet::cellText(row[*it]).trimmed();
}

bool ItemsExcelReader::_excelRowEmpty(const QVariantList& row) {
    for (const QVariant& cell : row) {
        if (cell.isNull()) continue;
        if (cell.typeId() != QMetaType::QString) return false;  // a number or a boolean is a value
        if (!cell.toString().trimmed().isEmpty()) return false;
    }
    return true;
}

QString ItemsExcelReader::missingKey(const XlsxSheet& sheet, const char* requiredKey) {
    const QString key = QString::fromLatin1(requiredKey);
    return headerOfSheet(sheet).contains(key) ? QString() : key;
}

QString ItemsExcelReader::emptyNameReason() { return ItemsExcelTexts::pick("الاسم العربي فارغ", "empty Arabic name"); }

QString ItemsExcelReader::priceNotNumberReason(const QString& text) {
    return ItemsExcelTexts::pick("السعر ليس رقماً، حُفظ 0: ", "price is no number, stored as 0: ") + text;
}

QString ItemsExcelReader::quantityNotWholeReason(const QString& text) {
    return ItemsExcelTexts::pick("الكمية ليست عدداً صحيحاً، حُفظت 0: ", "quantity is no whole number, stored as 0: ") +
           text;
}

QList<ItemsExcelItemRow> ItemsExcelReader::readItems(const XlsxSheet& sheet, const BarcodeSource& newBarcode,
                                                     QList<ItemsExcelNote>* notes) {
    const QHash<QString, int> map = headerOfSheet(sheet);
    // Columns looked up once: a shop's sheet is a hundred thousand rows.
    const auto column = [&map](const char* key) { return map.value(QString::fromLatin1(key), -1); };
    const int nameAr = column("name_ar"), nameEn = column("name_en"), descAr = column("description_ar"),
              descEn = column("description_en"), image = column("image"), barcode = column("barcode");
    const QString sheetName = QString::fromLatin1(ItemsExcelFormat::kItemsSheet);
    QList<ItemsExcelItemRow> out;
    out.reserve(qMax(0, int(sheet.rows.size()) - ItemsExcelFormat::kFirstDataRow));
    for (int r = ItemsExcelFormat::kFirstDataRow; r < sheet.rows.size(); ++r) {
        const QVariantList& row = sheet.rows[r];
        if (_excelRowEmpty(row)) continue;
        ItemsExcelItemRow item;
        item.sheetRow = r + 1;
        item.nameAr = excelCellAt(row, nameAr);
        if (item.nameAr.isEmpty()) {
            if (notes) notes->append({sheetName, item.sheetRow, emptyNameReason()});
            continue;
        }
        item.nameEn = excelCellAt(row, nameEn);
        item.descriptionAr = excelCellAt(row, descAr);
        item.descriptionEn = excelCellAt(row, descEn);
        item.image = excelCellAt(row, image);
        item.barcode = excelCellAt(row, barcode);
        if (item.barcode.isEmpty() && newBarcode) item.barcode = newBarcode();
        out.append(std::move(item));
    }
    return out;
}

QList<ItemsExcelUnitRow> ItemsExcelReader::readUnits(const XlsxSheet& sheet, QList<ItemsExcelNote>* notes) {
    const QHash<QString, int> map = headerOfSheet(sheet);
    const auto column = [&map](const char* key) { return map.value(QString::fromLatin1(key), -1); };
    const int itemName = column("item_name_ar"), unitAr = column("unit_name_ar"), unitEn = column("unit_name_en"),
              priceColumn = column("unit_price"), quantityColumn = column("quantity");
    const QString sheetName = QString::fromLatin1(ItemsExcelFormat::kUnitsSheet);
    QList<ItemsExcelUnitRow> out;
    for (int r = ItemsExcelFormat::kFirstDataRow; r < sheet.rows.size(); ++r) {
        const QVariantList& row = sheet.rows[r];
        if (_excelRowEmpty(row)) continue;
        ItemsExcelUnitRow unit;
        unit.sheetRow = r + 1;
        unit.itemNameAr = excelCellAt(row, itemName);
        if (unit.itemNameAr.isEmpty()) {
            if (notes) notes->append({sheetName, unit.sheetRow, emptyNameReason()});
            continue;
        }
        unit.unitNameAr = excelCellAt(row, unitAr);
        unit.unitNameEn = excelCellAt(row, unitEn);
        readUnitNumbers(row, priceColumn, quantityColumn, unit, sheetName, notes);
        out.append(std::move(unit));
    }
    return out;
}
