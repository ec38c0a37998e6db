#pragma once

#include "core/excel/items_excel_rows.h"
#include "core/excel/xlsx_sheet.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <functional>

// Reads the two sheets of an items workbook by their key row, wherever the
// columns stand: keys are trimmed and case-blind, the leftmost of a repeated
// key wins, rows 4 and 5 are never read and blank rows are skipped. Shared by
// the local and the online import.
class ItemsExcelReader {
public:
    using BarcodeSource = std::function<QString()>;

    // Key -> zero-based column of the sheet's row 3.
    static QHash<QString, int> _excelHeaderMap(const QVariantList& keyRow);
    // The trimmed text of the cell under key; empty when there is none.
    static QString _excelCell(const QVariantList& row, const QHash<QString, int>& map, const QString& key);
    static bool _excelRowEmpty(const QVariantList& row);

    // The key the sheet cannot do without when its row 3 lacks it, else empty.
    static QString missingKey(const XlsxSheet& sheet, const char* requiredKey);

    // Item rows with an Arabic name; a row without one goes to notes. A row
    // whose Arabic name the item form refuses is kept refused; other values
    // the form refuses, and formulas never calculated, are left empty, each
    // with its note. An empty barcode takes a new one from newBarcode.
    static QList<ItemsExcelItemRow> readItems(const XlsxSheet& sheet, const BarcodeSource& newBarcode,
                                              QList<ItemsExcelNote>* notes);
    // Unit rows with an item name, of an item row when itemNames are given;
    // a price or quantity that is no number is read as 0 and noted; a price
    // below zero or never calculated refuses the row, with its note, and
    // its sheet row goes to refusedRows under its item name.
    static QList<ItemsExcelUnitRow> readUnits(const XlsxSheet& sheet, QList<ItemsExcelNote>* notes,
                                              const QSet<QString>* itemNames = nullptr,
                                              QHash<QString, QList<int>>* refusedRows = nullptr);

    // Texts of the summary's reasons.
    static QString emptyNameReason();
    static QString priceNotNumberReason(const QString& text);
    static QString quantityNotWholeReason(const QString& text);
    static QString negativePriceReason(const QString& text);
    static QString unitWithoutItemReason(const QString& itemName);
};
