/*
 * Prints the depreciation entries of one period as two total boxes and a table with a closing
 * total row. The request moves the entries into a callback together with the total, and
 * buildDepreciationPdf lays them out when that runs. The total comes from the caller and is not
 * summed from the entries, so the two must be kept in step before the request is made.
 */
#include "documents/report_docs/depreciation_document.h"

#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/report_docs/report_doc_parts.h"
#include "core/constant/kit_palette.h"

namespace {

const QColor kDepreciationGreen = KitPalette::Material::green500;

}  // namespace

// The period is appended as given. Online the title stays Arabic; locally it follows the interface
// language.
QString DepreciationDocument::title(const QString& period, bool online) {
    if (online) return QStringLiteral("تقرير الإهلاك - ") + period;
    return Print::arEn(QStringLiteral("تقرير الإهلاك - "), QStringLiteral("Depreciation Report - ")) + period;
}

// Without entries the count reads 0 and the table still prints its header and total row.
Print::Blocks DepreciationDocument::buildDepreciationPdf(const QList<DepreciationEntryModel>& entries, const Print::PrintFont& font,
                                                        double totalDepreciation) {
    using namespace Print;
    Blocks body;
    body.append(row(QList<RowItem>{
        {PrintHelper::buildTotalBox(QStringLiteral("عدد الأصول"), QString::number(entries.size()), font, KitPalette::hex(KitPalette::Tailwind::blue50)), 1},
        {hgap(8), 0},
        {PrintHelper::buildTotalBox(QStringLiteral("إجمالي الإهلاك"), money(totalDepreciation), font, KitPalette::hex(KitPalette::Tailwind::green50)), 1}}));
    body.append(gap(16));

    TableSpec spec;
    spec.readsFromTheLeft = true;
    // Five shares for five columns; the header, the entry rows and the total row each need five
    // cells in this order.
    spec.columnShares = {0.5, 3, 1.5, 2, 2};
    spec.borderWidth = 0.5;
    spec.borderColor = ReportDocParts::lineGrey();
    TableRow heading = ReportDocParts::headerRow({QStringLiteral("#"), QStringLiteral("الأصل"), QStringLiteral("رقم الأصل"),
                                                  QStringLiteral("قيمة الإهلاك"), QStringLiteral("القيمة الدفترية")},
                                                 font);
    heading.background = KitPalette::Tailwind::amber600;
    spec.headerRows = {heading};
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const DepreciationEntryModel& e = entries.at(i);
        TableRow r;
        // Missing values do not drop the row: an absent name or number prints as an empty cell, an
        // absent book value as zero.
        r.cells = {PrintHelper::buildTableCell(QString::number(i + 1), font),
                   PrintHelper::buildTableCell(e.asset->nameAr.value_or(QString()), font),
                   PrintHelper::buildTableCell(e.asset->assetNumber.value_or(QString()), font),
                   PrintHelper::buildTableCell(money(e.amountOr0()), font, {.color = kDepreciationGreen}),
                   PrintHelper::buildTableCell(money(e.netBookValue.value_or(0)), font)};
        // Every second row is grey, starting with the one numbered 2. The total row has its own
        // yellow and stays outside this pattern.
        if (i % 2 == 1) r.background = KitPalette::Tailwind::gray50;
        spec.rows.append(std::move(r));
    }
    // One blank cell block is built and placed three times in the total row, which needs a cell in
    // each column to keep the total under the depreciation amounts.
    const BlockPtr empty = PrintHelper::buildTableCell(QString(), font);
    spec.rows.append({{empty, PrintHelper::buildTableCell(arEn(QStringLiteral("الإجمالي"), QStringLiteral("Total")), font, {.bold = true}),
                       empty, PrintHelper::buildTableCell(money(totalDepreciation), font, {.bold = true, .color = kDepreciationGreen}),
                       empty},
                      KitPalette::Tailwind::yellow100});
    body.append(table(std::move(spec)));
    return body;
}

ReportPrintRequest DepreciationDocument::request(QList<DepreciationEntryModel> entries, const QString& period, double totalDepreciation,
                                                 bool online) {
    ReportPrintRequest r;
    r.title = title(period, online);
    // Works on a copy because period is still needed below with its hyphens. A period written as
    // yyyy-MM would appear in the name as yyyyMM.
    r.fileName = QStringLiteral("depreciation_") + QString(period).remove(QLatin1Char('-'));
    // Entries and total are both held by value, so the callback does not depend on the caller's
    // data staying alive.
    r.body = [entries = std::move(entries), totalDepreciation](const Print::PrintFont& font, const QImage&,
                                                                 const std::optional<QImage>&) {
        return buildDepreciationPdf(entries, font, totalDepreciation);
    };
    r.extras.startDate = period;
    return r;
}
