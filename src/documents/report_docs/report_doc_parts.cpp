/*
 * Picks the report colours from the kit palette, builds heading rows through PrintHelper and keeps
 * each built table cell under its text.
 */
#include "documents/report_docs/report_doc_parts.h"

#include "data/model/report_figures.h"
#include "documents/print/print_helper.h"
#include "core/constant/kit_palette.h"

namespace ReportDocParts {

QColor lineGrey() { return KitPalette::Material::grey400; }
QColor red() { return KitPalette::Material::red500; }
QColor headerBlue() { return KitPalette::Tailwind::blue700; }

Print::TableRow headerRow(const QStringList& texts, const Print::PrintFont& font) {
    Print::TableRow r;
    for (const QString& t : texts) r.cells.append(PrintHelper::buildTableHeaderCell(t, font));
    r.background = headerBlue();
    return r;
}

QString plainText(const QVariant& value) { return ReportFigures::plainText(value); }

// The text alone is the key, so one cache serves one font and one set of cell options; a column
// with other options needs its own.
Print::BlockPtr CellCache::operator()(const QString& text) {
    auto it = m_cells.constFind(text);
    if (it != m_cells.constEnd()) return it.value();
    Print::BlockPtr cell = PrintHelper::buildTableCell(text, m_font, m_options);
    m_cells.insert(text, cell);
    return cell;
}

}  // namespace ReportDocParts
