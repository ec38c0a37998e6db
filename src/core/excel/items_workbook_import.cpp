/*
 * Takes an items workbook through stages that must run in order: open() starts the units sheet on
 * a worker, readItems() parses the items sheet on the calling thread meanwhile, and readUnits()
 * collects the worker's result. Both sheet stages go through readSheet(), which fills m_content or
 * turns a missing sheet, a missing key or a thrown read error into a Stop.
 */
#include "core/excel/items_workbook_import.h"

#include "core/excel/items_excel_format.h"

ItemsWorkbookImport::Stop ItemsWorkbookImport::open(const QString& path) {
    if (!m_reader.open(path)) {
        m_detail = m_reader.error();
        return Stop::NotAWorkbook;
    }
    m_reader.startReading({QString::fromLatin1(ItemsExcelFormat::kUnitsSheet)});
    return Stop::None;
}

ItemsWorkbookImport::Stop ItemsWorkbookImport::readItems() {
    return readSheet(ItemsExcelFormat::kItemsSheet, ItemsExcelFormat::kItemsRequiredKey, Stop::NoItemsSheet, true);
}

ItemsWorkbookImport::Stop ItemsWorkbookImport::readUnits() {
    return readSheet(ItemsExcelFormat::kUnitsSheet, ItemsExcelFormat::kUnitsRequiredKey, Stop::NoUnitsSheet, false);
}

ItemsWorkbookImport::Stop ItemsWorkbookImport::readSheet(const char* sheetName, const char* requiredKey,
                                                         Stop whenMissing, bool items) {
    // A unit row belongs to the item rows of its exact name; one of no item
    // row is listed, not quietly dropped.
    QSet<QString> itemNames;
    // Rests on the items that readItems() left in m_content; without that stage the unit rows
    // would be matched against an empty set of names.
    if (!items)
        for (const ItemsExcelItemRow& item : std::as_const(m_content.items))
            if (!item.nameAr.isEmpty()) itemNames.insert(item.nameAr);
    try {
        const auto sheet = m_reader.sheet(QString::fromLatin1(sheetName));
        if (!sheet) return whenMissing;
        const QString missing = ItemsExcelReader::missingKey(*sheet, requiredKey);
        if (!missing.isEmpty()) {
            m_missingSheet = QString::fromLatin1(sheetName);
            m_detail = missing;
            return Stop::MissingKey;
        }
        if (items) m_content.items = ItemsExcelReader::readItems(*sheet, m_newBarcode, &m_content.notes);
        else {
            m_content.units =
                ItemsExcelReader::readUnits(*sheet, &m_content.notes, &itemNames, &m_content.refusedUnitRows);
            // Needs the unit rows and the refused ones just read, so it comes last.
            m_content.refuseItemsThatLostEveryUnit();
        }
    } catch (const XlsxReadError& e) {
        // An error from the background read lands here too, because sheet() rethrows it.
        m_detail = e.message;
        return Stop::Failed;
    }
    return Stop::None;
}
