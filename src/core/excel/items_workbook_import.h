#pragma once

#include "core/excel/items_excel_reader.h"
#include "core/excel/items_excel_rows.h"
#include "core/excel/xlsx_workbook_reader.h"

#include <QString>

// The reading half of an items import, in the stages the progress line
// shows: open the package, read "items", read "items_units". Each stage
// either adds to content() or stops with a reason; nothing is written. The
// local and the online import share it and differ only in where they write.
class ItemsWorkbookImport {
public:
    enum class Stop {
        None,
        NotAWorkbook,  // no xlsx package: a text file, a zip without a workbook, an old .xls
        NoItemsSheet,
        NoUnitsSheet,
        MissingKey,  // row 3 lacks the sheet's required key; detail() names sheet and key
        Failed,      // a part could not be read; detail() says why
    };

    explicit ItemsWorkbookImport(ItemsExcelReader::BarcodeSource newBarcode) : m_newBarcode(std::move(newBarcode)) {}

    // Opening also starts reading the units sheet in the background.
    Stop open(const QString& path);
    Stop readItems();
    Stop readUnits();

    QString detail() const { return m_detail; }
    // The sheet and the key of a MissingKey stop.
    QString missingSheet() const { return m_missingSheet; }
    ItemsExcelContent& content() { return m_content; }

private:
    Stop readSheet(const char* sheet, const char* requiredKey, Stop whenMissing, bool items);

    ItemsExcelReader::BarcodeSource m_newBarcode;
    XlsxWorkbookReader m_reader;
    ItemsExcelContent m_content;
    QString m_detail;
    QString m_missingSheet;
};
