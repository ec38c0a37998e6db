#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

// One worksheet as the reader gives it: rows[0] is the sheet's row 1. A row or
// cell that the package leaves out is an empty row or a null cell, so every
// value keeps the position a spreadsheet shows it at. A cell is a QString
// (text), a qlonglong (a number without fraction), a double, a bool, null,
// or an uncalculated formula.
struct XlsxSheet {
    QString name;
    QList<QVariantList> rows;

    // A formula cell that the program that saved the file never calculated
    // (scripts write them so): it has no value, only its formula. Its text
    // is "", yet it is no blank cell.
    static QVariant uncalculated(const QString& formula);
    static bool isUncalculated(const QVariant& cell);
    static QString formulaOf(const QVariant& cell);

    // The cell's value as text: whole numbers without fraction or exponent
    // (a 13-digit barcode stays its 13 digits), other numbers in their
    // shortest exact form, booleans as "true"/"false", null as "".
    static QString cellText(const QVariant& cell);
};

struct XlsxUncalculatedFormula {
    QString formula;
};
Q_DECLARE_METATYPE(XlsxUncalculatedFormula)
