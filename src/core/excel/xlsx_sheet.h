#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

// One worksheet as the reader gives it: rows[0] is the sheet's row 1. A row or
// cell that the package leaves out is an empty row or a null cell, so every
// value keeps the position a spreadsheet shows it at. A cell is a QString
// (text), a qlonglong (a number without fraction), a double, a bool, or null.
struct XlsxSheet {
    QString name;
    QList<QVariantList> rows;

    // The cell's value as text: whole numbers without fraction or exponent
    // (a 13-digit barcode stays its 13 digits), other numbers in their
    // shortest exact form, booleans as "true"/"false", null as "".
    static QString cellText(const QVariant& cell);
};
