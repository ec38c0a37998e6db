#pragma once

#include <QHash>
#include <QList>
#include <QString>

// What the import reads from an items workbook, before anything is written.
// sheetRow is the row number a spreadsheet shows, for the summary.
struct ItemsExcelItemRow {
    int sheetRow = 0;
    QString nameAr;
    QString nameEn;
    QString descriptionAr;
    QString descriptionEn;
    QString image;
    QString barcode;
    // The reading refused the row and listed why: the run counts it as
    // skipped and writes nothing of it.
    bool refused = false;
};

struct ItemsExcelUnitRow {
    int sheetRow = 0;
    QString itemNameAr;
    QString unitNameAr;
    QString unitNameEn;
    double unitPrice = 0;
    qint64 quantity = 0;
};

// A row skipped or changed on the way in, with the reason in the interface
// language; column is the key of the value refused or changed, when one is.
struct ItemsExcelNote {
    QString sheet;
    int sheetRow = 0;
    QString reason;
    QString column = {};
};

struct ItemsExcelContent {
    QList<ItemsExcelItemRow> items;
    QList<ItemsExcelUnitRow> units;
    QList<ItemsExcelNote> notes;

    // The sheet rows of the unit rows the reading refused (a price below
    // zero, one never calculated), by the item name they carry.
    QHash<QString, QList<int>> refusedUnitRows;

    // Positions in units of the rows whose item name is exactly the item's
    // Arabic name, in sheet order; every item of that name gets them all.
    QList<QList<int>> unitsPerItem() const;
    // Refuses, with its note, each item that had unit rows and kept none:
    // added, it would sell with no unit and no price. An item the sheet
    // gave no unit row is still added as it is.
    void refuseItemsThatLostEveryUnit();
};
