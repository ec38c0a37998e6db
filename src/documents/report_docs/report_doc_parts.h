#pragma once

// Pieces the accounting report documents share: their colours, the heading
// row on the report blue and the plain text of a record value.

#include "documents/print/print_blocks.h"

#include "documents/print/print_helper.h"

#include <QColor>
#include <QHash>
#include <QStringList>
#include <QVariant>

namespace ReportDocParts {

QColor lineGrey();    // table lines (Material grey 400)
QColor red();         // negative amounts (Material red 500)
QColor headerBlue();  // KitPalette::Tailwind::blue700
// One header cell per text on the report blue.
Print::TableRow headerRow(const QStringList& texts, const Print::PrintFont& font);
// Text as stored, any other value in its plain text form, absent as empty text.
QString plainText(const QVariant& value);

// One column's table cells by text: a long list repeats its dates, types and
// amounts, and a shared cell is shaped once for the whole document.
class CellCache {
public:
    CellCache(const Print::PrintFont& font, ReportCellOptions options) : m_font(font), m_options(options) {}
    Print::BlockPtr operator()(const QString& text);

private:
    Print::PrintFont m_font;
    ReportCellOptions m_options;
    QHash<QString, Print::BlockPtr> m_cells;
};

}  // namespace ReportDocParts
