/*
 * Builds the A4 paper for one warehouse voucher from the voucher model and the caller's display
 * options. build works from top to bottom: coloured header box, table of lines, optional notes
 * box, then a footer callback that numbers the pages at layout time. The voucher's type decides
 * title, fill and border, and the options decide language, branch line and the ready-formatted
 * date. The class keeps no state, so each call stands alone.
 */
#include "documents/warehouse_vouchers/warehouse_voucher_document.h"
#include "core/constant/kit_palette.h"

#include "data/domain/warehouse_vouchers/warehouse_voucher_form.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_helper.h"

// Only the exact text "in" counts as incoming; any other value, an empty one included, gets the
// outgoing look. borderOf and the title in build make the same test, so a new type has to be
// handled in all three.
QColor WarehouseVoucherDocument::fillOf(const QString& type) {
    return type == QLatin1String("in") ? KitPalette::Material::green100 : KitPalette::Material::orange100;
}

QColor WarehouseVoucherDocument::borderOf(const QString& type) {
    return type == QLatin1String("in") ? KitPalette::Material::green500 : KitPalette::gold;
}

QString WarehouseVoucherDocument::shareFileName(const WarehouseTransactionModel& voucher) {
    return QStringLiteral("transaction_") + voucher.invoiceNumber + QStringLiteral(".pdf");
}

Print::BlockPtr WarehouseVoucherDocument::_pdfCell(const QString& text, bool bold, bool header) {
    using namespace Print;
    // The header flag outranks bold: the heading row passes bold as false and still comes out
    // bold, at size 10 instead of 9.
    return cell(text, TextStyle{header ? 10.0 : 9.0, header || bold, Qt::black});
}

Print::PrintDocument WarehouseVoucherDocument::build(const WarehouseTransactionModel& voucher, const Options& options) {
    using namespace Print;
    const bool in = voucher.type == QLatin1String("in");
    PrintDocument doc;
    doc.format = PageFormat::a4(20);
    doc.font = PrintHelper::loadArabicFont();
    doc.title = voucher.invoiceNumber;
    doc.direction = Qt::RightToLeft;
    // The page direction is fixed from right to left, while the language direction follows the
    // option.
    doc.languageDirection = options.arabic ? Qt::RightToLeft : Qt::LeftToRight;

    // The number and date are isolated as left-to-right text, because bidirectional reordering
    // next to an Arabic label could otherwise show their digit groups and dashes in another order.
    Blocks header{text(txt(in ? "1576" : "1577"), {.size = 22, .bold = true}, {Qt::AlignHCenter}), gap(10),
                  row(Blocks{text(txt("230") + QStringLiteral(": ") + ltrIsolate(voucher.invoiceNumber),
                                  {.size = 13, .bold = true}),
                             text(txt("231") + QStringLiteral(": ") + ltrIsolate(options.formattedDate), {.size = 13})},
                      Spread::SpaceBetween)};
    // The test is for presence, not content: std::nullopt leaves out both the gap and the line.
    if (options.branchName) {
        header.append(gap(5));
        header.append(text(txt("1578") + QStringLiteral(": ") + *options.branchName, {.size = 12}));
    }
    doc.body.append(box(column(header), {.padding = Edges::all(15),
                                         .background = fillOf(voucher.type),
                                         .border = borderOf(voucher.type),
                                         .borderWidth = 2,
                                         .radius = 8}));
    doc.body.append(gap(20));

    // The order here is also the order of the cells in each row below and of the column shares 2,
    // 3, 2, 1. Out of a total of 8, the name takes 3/8 of the width and the row number 1/8.
    const QStringList headings = options.arabic
                                     ? QStringList{QStringLiteral("الكمية"), QStringLiteral("الاسم"),
                                                   QStringLiteral("الكود"), QStringLiteral("#")}
                                     : QStringList{QStringLiteral("Qty"), QStringLiteral("Name"),
                                                   QStringLiteral("Code"), QStringLiteral("#")};
    TableRow headingRow{.background = KitPalette::Material::grey300};
    for (const QString& h : headings) headingRow.cells.append(_pdfCell(h, false, true));
    QList<TableRow> rows;
    rows.reserve(voucher.items.size());
    for (int i = 0; i < voucher.items.size(); ++i) {
        const TransactionItemModel& line = voucher.items.at(i);
        // Fractions are real quantities: 2.5 kg stays 2.5 on paper.
        rows.append(TableRow{.cells = {_pdfCell(WarehouseVoucherForm::formatQuantity(line.quantity), true),
                                       _pdfCell(translateDatabase(line.itemNameAr, line.itemNameEn)),
                                       _pdfCell(line.itemCode), _pdfCell(QString::number(i + 1))}});
    }
    doc.body.append(table({.columnShares = {2, 3, 2, 1},
                           .borderWidth = 1,
                           .borderColor = KitPalette::Material::grey600,
                           .headerRows = {headingRow},
                           .repeatHeader = true,
                           .rows = rows}));

    const QString notes = voucher.notes.value_or(QString());
    // Missing notes and empty notes are treated alike: neither the gap nor the box is added.
    if (!notes.isEmpty()) {
        doc.body.append(gap(options.branchName ? 14 : 16));
        doc.body.append(box(text((options.arabic ? QStringLiteral("ملاحظات") : QStringLiteral("Notes")) +
                                     QStringLiteral(": ") + notes,
                                 {.size = 10}),
                            {.padding = Edges::all(10), .background = KitPalette::Material::grey100, .radius = 6}));
    }
    // The language flag is captured by value, since the callback runs after build has returned.
    // The first arg fills %1 and the second %2, so page 2 of 3 reads "Page 2 of 3".
    doc.footer = [arabic = options.arabic](const PageContext& p) {
        // Measured with the count still 0: room is kept, a single page shows nothing.
        if (p.pageCount == 1) return gap(0);
        const QString label = arabic ? QStringLiteral("صفحة %1 من %2") : QStringLiteral("Page %1 of %2");
        return text(label.arg(p.pageNumber).arg(p.pageCount), {.size = 8}, {Qt::AlignHCenter});
    };
    doc.footerGap = 6;
    return doc;
}
