/*
 * Turns the rows of both sheets into item rows, unit rows and notes, then joins units to items by
 * the Arabic name. readItems() and readUnits() look up their columns once from the key row and go
 * down the data rows, testing a cell for an uncalculated formula before reading its text. A bad
 * key value drops or refuses the whole row, while a bad secondary value is emptied or read as 0
 * and the row stays. The content methods work on the finished lists:
 * refuseItemsThatLostEveryUnit() needs items, units and refusedUnitRows filled first.
 */
#include "core/excel/items_excel_reader.h"

#include "core/excel/items_excel_format.h"
#include "core/excel/items_excel_texts.h"
#include "core/functions/item_field_rules.h"
#include "core/functions/json_read.h"
#include "core/functions/latin_digits.h"

#include <optional>

namespace {

// A sheet of fewer than three rows gives an empty map, so missingKey() reports its key and every
// column lookup gives -1.
QHash<QString, int> headerOfSheet(const XlsxSheet& sheet) {
    if (sheet.rows.size() <= ItemsExcelFormat::kKeyRow) return {};
    return ItemsExcelReader::_excelHeaderMap(sheet.rows[ItemsExcelFormat::kKeyRow]);
}

// The trimmed text of the row's cell in column (-1: no such column).
QString excelCellAt(const QVariantList& row, int column) {
    // A row can hold fewer cells than the key row, so a column found there may lie past this row's
    // end; it then reads as empty, like -1.
    if (column < 0 || column >= row.size()) return QString();
    return XlsxSheet::cellText(row[column]).trimmed();
}

// The formula of the row's cell in column when it was never calculated.
std::optional<QString> uncalculatedAt(const QVariantList& row, int column) {
    // A column that does not exist also gives nullopt, and callers go on to the ordinary reading,
    // which takes it as an empty cell.
    if (column < 0 || column >= row.size() || !XlsxSheet::isUncalculated(row[column])) return std::nullopt;
    return XlsxSheet::formulaOf(row[column]);
}

QString excelUncalculatedText(const QString& formula) {
    return ItemsExcelTexts::pick("صيغة بلا قيمة محفوظة (=%1)؛ افتح الملف في Excel واحفظه ثم استورده",
                                 "a formula without a saved value (=%1); open the file in Excel, save it and import again")
        .arg(formula);
}

// Prefix for a row dropped whole; excelStoredEmptyText() marks a single value dropped from a row
// that stays.
QString excelRefusedText(const QString& why) { return ItemsExcelTexts::pick("رُفض: ", "refused: ") + why; }

QString excelStoredEmptyText(const QString& why) {
    return why + ItemsExcelTexts::pick("، حُفظ فارغاً", "; stored empty");
}

// Why a text is refused by the item form's rule: its length against the
// rule's own limit, or the rule's message when the length is not the fault.
QString excelRuleText(const QString& text, const QString& ruleMessage, int maxLength) {
    // Were the limit 100, a refused text of 120 would be told "120 characters; the item form takes
    // at most 100", while one of 80 broke another rule and keeps that rule's message. A limit of 0
    // or less also keeps the message. size() counts UTF-16 units, so an emoji counts as two or
    // more.
    if (maxLength <= 0 || text.size() <= maxLength) return ruleMessage;
    return ItemsExcelTexts::pick("%1 حرفاً، ونموذج الصنف يقبل %2 على الأكثر", "%1 characters; the item form takes at most %2")
        .arg(text.size())
        .arg(maxLength);
}

using ItemTextRule = std::optional<QString> (*)(const QString&);

// Number cells are taken as they are; only text is parsed (a workbook of a
// hundred thousand units otherwise formats and re-reads every price). False
// when the unit row is refused: its price is unknown or below zero.
bool readUnitNumbers(const QVariantList& row, int priceColumn, int quantityColumn, ItemsExcelUnitRow& unit,
                     const QString& sheetName, QList<ItemsExcelNote>* notes) {
    // Reads unit.sheetRow, which the caller must set before calling.
    const auto note = [&](const char* key, const QString& reason) {
        if (notes) notes->append({sheetName, unit.sheetRow, reason, QString::fromLatin1(key)});
    };
    // Comes before the parsing because the outcome differs: a formula without a value refuses the
    // row, while text that is no number only falls back to 0.
    if (const auto formula = uncalculatedAt(row, priceColumn)) {
        note("unit_price", excelRefusedText(excelUncalculatedText(*formula)));
        return false;
    }
    const QVariant priceCell = priceColumn >= 0 && priceColumn < row.size() ? row[priceColumn] : QVariant();
    if (priceCell.typeId() == QMetaType::LongLong || priceCell.typeId() == QMetaType::Double) {
        unit.unitPrice = JsonRead::safeDouble(priceCell);
    } else {
        // An empty or absent price becomes 0 without a note; a text such as "abc" becomes 0 with
        // one.
        const QString price = XlsxSheet::cellText(priceCell).trimmed();
        const std::optional<double> p = typedNumber(price);
        unit.unitPrice = p.value_or(0.0);
        if (!price.isEmpty() && !p) note("unit_price", ItemsExcelReader::priceNotNumberReason(price));
    }
    // Holds for number cells and parsed text alike: -5 refuses the row, 0 passes. A row refused
    // here or above returns before its quantity is looked at, so it gets no quantity note.
    if (unit.unitPrice < 0) {
        note("unit_price", ItemsExcelReader::negativePriceReason(XlsxSheet::cellText(priceCell).trimmed()));
        return false;
    }
    // From here on the row is kept whatever the quantity holds; a bad one costs a note and reads
    // as 0.
    if (const auto formula = uncalculatedAt(row, quantityColumn)) {
        unit.quantity = 0;
        note("quantity", excelUncalculatedText(*formula) + ItemsExcelTexts::pick("، قُرئت 0", "; read as 0"));
        return true;
    }
    const QVariant quantityCell = quantityColumn >= 0 && quantityColumn < row.size() ? row[quantityColumn] : QVariant();
    // Only an integer cell is taken directly. A Double goes through its text, so that
    // typedWholeNumber() decides whether it counts as whole.
    if (quantityCell.typeId() == QMetaType::LongLong) {
        unit.quantity = quantityCell.toLongLong();
        return true;
    }
    const QString quantity = XlsxSheet::cellText(quantityCell).trimmed();
    const std::optional<qint64> q = typedWholeNumber(quantity);
    unit.quantity = q.value_or(0);
    // An empty quantity is 0 without a note, like an empty price.
    if (!quantity.isEmpty() && !q) note("quantity", ItemsExcelReader::quantityNotWholeReason(quantity));
    return true;
}

}  // namespace

// Indexes the units by name in one pass instead of scanning them for each item. The result runs
// parallel to items: with units named A, B, A and items A, C it is [[0, 2], []]. An item without
// units still gets its empty list, since callers index by item position, and the positions hold
// only while units is left unchanged.
QList<QList<int>> ItemsExcelContent::unitsPerItem() const {
    QHash<QString, QList<int>> byName;
    for (int i = 0; i < units.size(); ++i) byName[units[i].itemNameAr].append(i);
    QList<QList<int>> out;
    out.reserve(items.size());
    for (const ItemsExcelItemRow& item : items) out.append(byName.value(item.nameAr));
    return out;
}

// Works from what unitsPerItem() finds and from refusedUnitRows, whose keys must be spelled as the
// trimmed item names that readUnits() files them under.
void ItemsExcelContent::refuseItemsThatLostEveryUnit() {
    if (refusedUnitRows.isEmpty()) return;
    const QList<QList<int>> kept = unitsPerItem();
    const QString rowWord = ItemsExcelTexts::pick("الصف", "row");
    for (int i = 0; i < items.size(); ++i) {
        ItemsExcelItemRow& item = items[i];
        const auto refused = refusedUnitRows.constFind(item.nameAr);
        // Left alone are items already refused, which have their own note, items with at least one
        // unit kept, and items that had no unit row refused. If unit rows 6 and 7 of an item were
        // both refused, the item goes and its note lists "6, 7"; had row 7 been kept, it would
        // stay.
        if (item.refused || !kept[i].isEmpty() || refused == refusedUnitRows.constEnd()) continue;
        QStringList rows;
        for (int row : *refused) rows.append(QString::number(row));
        item.refused = true;
        // Goes to the end of the list, after the notes gathered while reading, and not into sheet
        // order.
        notes.append({QString::fromLatin1(ItemsExcelFormat::kItemsSheet), item.sheetRow,
                      excelRefusedText(ItemsExcelTexts::pick("رُفضت كل وحدات الصنف (%1، %2 %3)، ولا يُضاف صنف بلا وحدة ولا سعر",
                                                             "every unit row of the item was refused (%1, %2 %3); "
                                                             "an item is not added without a unit and a price")
                                           .arg(QString::fromLatin1(ItemsExcelFormat::kUnitsSheet), rowWord,
                                                rows.join(QStringLiteral(", ")))),
                      QStringLiteral("name_ar")});
    }
}

QHash<QString, int> ItemsExcelReader::_excelHeaderMap(const QVariantList& keyRow) {
    QHash<QString, int> map;
    for (int c = 0; c < keyRow.size(); ++c) {
        // With " Barcode " in column 1 and "barcode" in column 4, both become the same key and the
        // map keeps 1. Blank header cells get no entry.
        const QString key = XlsxSheet::cellText(keyRow[c]).trimmed().toLower();
        if (!key.isEmpty() && !map.contains(key)) map.insert(key, c);
    }
    return map;
}

// The key is lowered to match the map's keys. This does a hash lookup per cell, which the two
// sheet readers avoid by resolving their columns once.
QString ItemsExcelReader::_excelCell(const QVariantList& row, const QHash<QString, int>& map, const QString& key) {
    const auto it = map.constFind(key.toLower());
    if (it == map.constEnd() || *it >= row.size()) return QString();
    return XlsxSheet::cellText(row[*it]).trimmed();
}

// A row of no cells, or of nulls and whitespace only, is empty; a single 0 or false makes it a
// data row.
bool ItemsExcelReader::_excelRowEmpty(const QVariantList& row) {
    for (const QVariant& cell : row) {
        if (cell.isNull()) continue;
        if (cell.typeId() != QMetaType::QString) return false;  // a number or a boolean is a value
        if (!cell.toString().trimmed().isEmpty()) return false;
    }
    return true;
}

// The map's keys are lower case and requiredKey is compared as given, so it must be passed in
// lower case.
QString ItemsExcelReader::missingKey(const XlsxSheet& sheet, const char* requiredKey) {
    const QString key = QString::fromLatin1(requiredKey);
    return headerOfSheet(sheet).contains(key) ? QString() : key;
}

QString ItemsExcelReader::emptyNameReason() { return ItemsExcelTexts::pick("الاسم العربي فارغ", "empty Arabic name"); }

QString ItemsExcelReader::priceNotNumberReason(const QString& text) {
    return ItemsExcelTexts::pick("السعر ليس رقماً، حُفظ 0: ", "price is no number, stored as 0: ") + text;
}

QString ItemsExcelReader::quantityNotWholeReason(const QString& text) {
    // Said as the note of every quantity the import leaves out: the stock starts at 0.
    return ItemsExcelTexts::pick("الكمية %1 لم تُستورد: ليست عدداً صحيحاً، يبدأ المخزون من 0",
                                 "the quantity %1 was not imported: it is no whole number; stock starts at 0")
        .arg(text);
}

// Carries the refusal prefix already; callers add none.
QString ItemsExcelReader::negativePriceReason(const QString& text) {
    return excelRefusedText(ItemsExcelTexts::pick("السعر أقل من صفر: ", "the price is below zero: ") + text);
}

QString ItemsExcelReader::unitWithoutItemReason(const QString& itemName) {
    return ItemsExcelTexts::pick("لا صنف بهذا الاسم في الورقة items، لم تُستورد الوحدة: ",
                                 "no row of sheet items has this item name; the unit was not imported: ") +
           itemName;
}

// Keeps refused rows in the result, so the list's size counts them, but leaves out rows without a
// name. notes may be null, and an empty newBarcode leaves missing barcodes empty.
QList<ItemsExcelItemRow> ItemsExcelReader::readItems(const XlsxSheet& sheet, const BarcodeSource& newBarcode,
                                                     QList<ItemsExcelNote>* notes) {
    const QHash<QString, int> map = headerOfSheet(sheet);
    // Columns looked up once: a shop's sheet is a hundred thousand rows.
    const auto column = [&map](const char* key) { return map.value(QString::fromLatin1(key), -1); };
    // A key the header lacks gives -1, which reads as an empty cell in every row, so a sheet
    // without an image column still imports.
    const int nameAr = column("name_ar"), nameEn = column("name_en"), descAr = column("description_ar"),
              descEn = column("description_en"), image = column("image"), barcode = column("barcode");
    // The limits serve only the wording of the notes; the rules themselves decide what is refused.
    const int nameArMax = ItemFieldRules::maxLength(&ItemFieldRules::nameAr);
    const int nameEnMax = ItemFieldRules::maxLength(&ItemFieldRules::nameEn);
    const int descriptionMax = ItemFieldRules::maxLength(&ItemFieldRules::description);
    const QString sheetName = QString::fromLatin1(ItemsExcelFormat::kItemsSheet);
    QList<ItemsExcelItemRow> out;
    // A sheet of three rows would give 3 - 5 = -2 here, hence the floor of 0.
    out.reserve(qMax(0, int(sheet.rows.size()) - ItemsExcelFormat::kFirstDataRow));
    for (int r = ItemsExcelFormat::kFirstDataRow; r < sheet.rows.size(); ++r) {
        const QVariantList& row = sheet.rows[r];
        if (_excelRowEmpty(row)) continue;
        ItemsExcelItemRow item;
        // Index 5, the first data row, is row 6 in a spreadsheet.
        item.sheetRow = r + 1;
        const auto note = [&](const char* key, const QString& reason) {
            if (notes) notes->append({sheetName, item.sheetRow, reason, QString::fromLatin1(key)});
        };
        // A row refused whole is still an item of the sheet: counted, skipped.
        const auto refuse = [&](const QString& why) {
            // Moves item into the result, so the caller must go on to the next row at once. A row
            // refused for an uncalculated name is kept with nameAr empty.
            note("name_ar", excelRefusedText(why));
            item.refused = true;
            out.append(std::move(item));
        };
        if (const auto formula = uncalculatedAt(row, nameAr)) {
            refuse(excelUncalculatedText(*formula));
            continue;
        }
        item.nameAr = excelCellAt(row, nameAr);
        if (item.nameAr.isEmpty()) {
            note("name_ar", emptyNameReason());
            continue;
        }
        if (const auto why = ItemFieldRules::nameAr(item.nameAr)) {
            refuse(excelRuleText(item.nameAr, *why, nameArMax));
            continue;
        }
        // A value the item form would refuse, or one never calculated, is
        // left out of an item that is otherwise good.
        const auto text = [&](int at, const char* key, ItemTextRule rule, int maxLength) {
            // Returning an empty string keeps the item and loses only this value.
            if (const auto formula = uncalculatedAt(row, at)) {
                note(key, excelStoredEmptyText(excelUncalculatedText(*formula)));
                return QString();
            }
            QString value = excelCellAt(row, at);
            if (rule) {
                if (const auto why = rule(value)) {
                    note(key, excelStoredEmptyText(excelRuleText(value, *why, maxLength)));
                    return QString();
                }
            }
            return value;
        };
        item.nameEn = text(nameEn, "name_en", &ItemFieldRules::nameEn, nameEnMax);
        item.descriptionAr = text(descAr, "description_ar", &ItemFieldRules::description, descriptionMax);
        item.descriptionEn = text(descEn, "description_en", &ItemFieldRules::description, descriptionMax);
        // No rule is applied to the image here; ItemsImportRun later hands it to the sink's
        // keptImage().
        item.image = text(image, "image", nullptr, 0);
        // An uncalculated barcode stays empty, so the line after this choice draws a new one, as
        // for a blank cell.
        if (const auto formula = uncalculatedAt(row, barcode))
            note("barcode", excelUncalculatedText(*formula) +
                                ItemsExcelTexts::pick("، أُعطي الصنف باركوداً جديداً", "; the item got a new barcode"));
        else
            item.barcode = latinDigits(excelCellAt(row, barcode));
        if (item.barcode.isEmpty() && newBarcode) item.barcode = newBarcode();
        out.append(std::move(item));
    }
    return out;
}

QList<ItemsExcelUnitRow> ItemsExcelReader::readUnits(const XlsxSheet& sheet, QList<ItemsExcelNote>* notes,
                                                     const QSet<QString>* itemNames,
                                                     QHash<QString, QList<int>>* refusedRows) {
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
        const auto note = [&](const char* key, const QString& reason) {
            if (notes) notes->append({sheetName, unit.sheetRow, reason, QString::fromLatin1(key)});
        };
        // Noted but not put in refusedRows, because there is no item name to file it under.
        if (const auto formula = uncalculatedAt(row, itemName)) {
            note("item_name_ar", excelRefusedText(excelUncalculatedText(*formula)));
            continue;
        }
        unit.itemNameAr = excelCellAt(row, itemName);
        if (unit.itemNameAr.isEmpty()) {
            note("item_name_ar", emptyNameReason());
            continue;
        }
        // The match is exact, case included; without itemNames any non-empty name passes.
        if (itemNames && !itemNames->contains(unit.itemNameAr)) {
            note("item_name_ar", unitWithoutItemReason(unit.itemNameAr));
            continue;
        }
        const auto text = [&](int at, const char* key) {
            if (const auto formula = uncalculatedAt(row, at)) {
                note(key, excelStoredEmptyText(excelUncalculatedText(*formula)));
                return QString();
            }
            return excelCellAt(row, at);
        };
        unit.unitNameAr = text(unitAr, "unit_name_ar");
        unit.unitNameEn = text(unitEn, "unit_name_en");
        if (!readUnitNumbers(row, priceColumn, quantityColumn, unit, sheetName, notes)) {
            // Only rows refused for their price are recorded, in the form
            // refuseItemsThatLostEveryUnit() reads: rows 6 and 7 of item A give A -> [6, 7].
            if (refusedRows) (*refusedRows)[unit.itemNameAr].append(unit.sheetRow);
            continue;
        }
        out.append(std::move(unit));
    }
    return out;
}
