/*
 * Turns a fresh count or a stored report into one Content value, then lays that out as a print
 * document. ofCount works out its own figures while copying the items; ofReport takes the stored
 * totals, so build never needs to know which of the two it was given. Stock level, in the figures
 * of a fresh count and in the quantity colours alike, is decided by InventoryCountState::stateOf.
 * The small cell helpers fix the type sizes and padding of the table, and the two file name
 * functions stand apart from the layout.
 */
#include "documents/inventory_counts/inventory_count_document.h"

#include "data/domain/warehouse_vouchers/inventory_count_state.h"
#include "data/domain/warehouse_vouchers/warehouse_voucher_form.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_helper.h"
#include "core/constant/kit_palette.h"

namespace {
const QColor kCountNavy = KitPalette::navy;
const QColor kCountGrey = KitPalette::Material::grey600;
const QColor kCountPanel = KitPalette::Material::grey100;

// Both literals are UTF-8 bytes, so they go through fromUtf8; a Latin-1 conversion would garble
// the Arabic one.
QString countPair(bool arabic, const char* ar, const char* en) {
    return arabic ? QString::fromUtf8(ar) : QString::fromUtf8(en);
}
}  // namespace

// Only the minutes are padded: 5 March 2024 at 9:07 gives "5/3/2024  9:07".
QString InventoryCountDocument::stampOf(const QDateTime& at) {
    const QDate d = at.date();
    const QTime t = at.time();
    return QStringLiteral("%1/%2/%3  %4:%5")
        .arg(d.day())
        .arg(d.month())
        .arg(d.year())
        .arg(t.hour())
        .arg(t.minute(), 2, 10, QLatin1Char('0'));
}

// The name carries milliseconds since the epoch, so counts taken at different moments get
// different names.
QString InventoryCountDocument::countFileName(const QDateTime& at) {
    return QStringLiteral("inventory_") + QString::number(at.toMSecsSinceEpoch()) + QStringLiteral(".pdf");
}

// The stored date text goes in unchanged, so printing the same report again gives the same name.
QString InventoryCountDocument::reportFileName(const InventoryReportModel& report) {
    return QStringLiteral("inventory_") + report.reportDate + QStringLiteral(".pdf");
}

QString InventoryCountDocument::quantityText(double stock) {
    return WarehouseVoucherForm::formatQuantity(stock);
}

QColor InventoryCountDocument::paperColourOf(double stock) {
    // There is no default branch, so a compiler that checks enum switches can point out a state
    // added later. The in-stock case leaves the switch and takes the green below it.
    switch (InventoryCountState::stateOf(stock)) {
    case InventoryCountState::StockState::out: return KitPalette::Material::red700;
    case InventoryCountState::StockState::low: return KitPalette::Material::orange700;
    case InventoryCountState::StockState::inStock: break;
    }
    return KitPalette::Material::green700;
}

// Fills the figures and the lines in one pass over the items. Each item lands in one of the three
// states, so out, low and inStock add up to total. An empty list gives zeros and a table with only
// its heading.
InventoryCountDocument::Content InventoryCountDocument::ofCount(const QList<WarehouseItemModel>& items,
                                                                const QString& notes, const QDateTime& now,
                                                                bool arabic) {
    Content c;
    c.arabic = arabic;
    c.dateText = stampOf(now);
    c.figures.total = items.size();
    c.lines.reserve(items.size());
    for (const WarehouseItemModel& i : items) {
        // This is the same test paperColourOf uses, so in a fresh count the "Out" figure equals
        // the number of red quantities in the table.
        switch (InventoryCountState::stateOf(i.currentStock)) {
        case InventoryCountState::StockState::out: ++c.figures.out; break;
        case InventoryCountState::StockState::low: ++c.figures.low; break;
        case InventoryCountState::StockState::inStock: ++c.figures.inStock; break;
        }
        // The values follow the order of Line's fields: code, name, department, stock. A missing
        // category name becomes an empty string before translateDatabase sees it.
        c.lines.append({i.code, translateDatabase(i.nameAr, i.nameEn),
                        translateDatabase(i.categoryNameAr.value_or(QString()), i.categoryNameEn.value_or(QString())),
                        i.currentStock});
    }
    c.notes = notes;  // blanks are notes too
    return c;
}

InventoryCountDocument::Content InventoryCountDocument::ofReport(const InventoryReportModel& report,
                                                                 const QList<InventoryReportItemModel>& lines,
                                                                 bool arabic) {
    Content c;
    c.arabic = arabic;
    c.dateText = report.reportDate;
    // A stored report prints a little smaller than a fresh count: 15, 13 and 12 replace Content's
    // defaults of 16, 14 and 14.
    c.titleSize = 15;
    c.figureSize = 13;
    c.notesGap = 12;
    // The order must match the fields of Figures: total, inStock, low, out. All four are integers,
    // so a swap would compile and print under the wrong labels. They are not recounted from the
    // lines, so they can differ from the colours in the table.
    c.figures = {report.totalItems, report.inStock, report.lowStock, report.outOfStock};
    c.lines.reserve(lines.size());
    for (const InventoryReportItemModel& l : lines)
        c.lines.append({l.code, translateDatabase(l.nameAr, l.nameEn),
                        translateDatabase(l.categoryNameAr.value_or(QString()), l.categoryNameEn.value_or(QString())),
                        l.stockAtReport});
    // Absent notes become an empty string, which build takes as "print no notes box".
    c.notes = report.notes.value_or(QString());
    return c;
}

Print::BlockPtr InventoryCountDocument::_pdfHeaderCell(const QString& text) {
    using namespace Print;
    return cell(text, TextStyle{10, true, Qt::white}, Edges::all(6));
}

Print::BlockPtr InventoryCountDocument::_pdfCell(const QString& text, bool bold, const QColor& colour) {
    using namespace Print;
    return cell(text, TextStyle{9, bold, colour}, Edges::all(5));
}

// Stacks a small grey label over its bold value, both centred; build places four of these side by
// side.
Print::BlockPtr InventoryCountDocument::_pdfStat(const QString& label, const QString& value, const QColor& colour,
                                                 double valueSize) {
    using namespace Print;
    return column(Blocks{text(label, {.size = 9, .color = kCountGrey}, {Qt::AlignHCenter}), gap(2),
                         text(value, {.size = valueSize, .bold = true, .color = colour}, {Qt::AlignHCenter})},
                  Qt::AlignHCenter);
}

// Works from content alone and reads no clock or stored report, so a caller can change any text or
// size in Content before calling it. The body is appended in print order: figures, table, notes.
Print::PrintDocument InventoryCountDocument::build(const Content& content) {
    using namespace Print;
    const bool ar = content.arabic;
    PrintDocument doc;
    doc.format = PageFormat::a4(16);
    doc.font = PrintHelper::loadArabicFont();
    doc.title = countPair(ar, "تقرير جرد المستودع", "Warehouse Inventory Report");
    // The layout direction is right to left in both languages; only languageDirection follows the
    // chosen one. The column order further down relies on this line staying fixed.
    doc.direction = Qt::RightToLeft;
    doc.languageDirection = ar ? Qt::RightToLeft : Qt::LeftToRight;

    // The title, date and size are captured by value because the function is kept in the returned
    // document and runs after build has ended, when content may be gone. The date is isolated left
    // to right so that its slashes and colon keep their order beside Arabic text.
    doc.header = [title = doc.title, date = content.dateText, size = content.titleSize](const PageContext&) {
        return box(row(Blocks{text(title, {.size = size, .bold = true, .color = Qt::white}),
                              text(ltrIsolate(date), {.size = 11, .color = Qt::white})},
                       Spread::SpaceBetween),
                   {.padding = Edges::all(10), .background = kCountNavy, .radius = 8});
    };
    doc.headerGap = 12;
    // The page count is known only once the pages are laid out, so the label is filled in here for
    // each page and not in build itself.
    doc.footer = [ar](const PageContext& p) {
        const QString label = ar ? QStringLiteral("صفحة %1 من %2") : QStringLiteral("Page %1 of %2");
        return text(label.arg(p.pageNumber).arg(p.pageCount), {.size = 9, .color = kCountGrey}, {Qt::AlignHCenter});
    };
    doc.footerGap = 6;

    const Figures& f = content.figures;
    // All four figures get the same weight of 1, so they share the width of the panel equally.
    QList<RowItem> stats;
    stats.append({_pdfStat(countPair(ar, "الإجمالي", "Total"), QString::number(f.total), KitPalette::Material::blue700,
                           content.figureSize), 1});
    stats.append({_pdfStat(countPair(ar, "متوفر", "In Stock"), QString::number(f.inStock), KitPalette::Material::green700,
                           content.figureSize), 1});
    stats.append({_pdfStat(countPair(ar, "منخفض", "Low"), QString::number(f.low), KitPalette::Material::orange700,
                           content.figureSize), 1});
    stats.append({_pdfStat(countPair(ar, "نفد", "Out"), QString::number(f.out), KitPalette::Material::red700,
                           content.figureSize), 1});
    doc.body.append(box(row(stats), {.padding = Edges::all(10), .background = kCountPanel, .radius = 6}));
    doc.body.append(gap(14));

    // Table columns run from the left, so the row number is listed last to stand at the Arabic page's right edge.
    TableRow heading{.background = kCountNavy};
    // Three lists must keep the same order and length: these headings, the cells of each row and
    // columnShares. Moving a column means changing all three.
    for (const QString& h : {countPair(ar, "الكمية", "Qty"), countPair(ar, "الفئة", "Category"),
                             countPair(ar, "الاسم", "Name"), countPair(ar, "الكود", "Code"), QStringLiteral("#")})
        heading.cells.append(_pdfHeaderCell(h));
    QList<TableRow> rows;
    rows.reserve(content.lines.size());
    for (int i = 0; i < content.lines.size(); ++i) {
        const Line& l = content.lines.at(i);
        // The index starts at 0 while the printed number is i + 1, so the first row is white and
        // numbered 1, and the second is tinted and numbered 2.
        rows.append(TableRow{.cells = {_pdfCell(quantityText(l.stock), true, paperColourOf(l.stock)),
                                       _pdfCell(l.department), _pdfCell(l.name), _pdfCell(l.code, true),
                                       _pdfCell(QString::number(i + 1))},
                             .background = i % 2 ? KitPalette::Material::blue50 : QColor(Qt::white)});
    }
    // The shares are relative: they add up to 7.2, so the name column with 2.5 takes about 35
    // percent of the width. The heading is repeated when the table runs on to another page.
    doc.body.append(table({.columnShares = {1.0, 1.5, 2.5, 1.5, 0.7},
                           .borderWidth = 0.5,
                           .borderColor = KitPalette::Material::grey400,
                           .headerRows = {heading},
                           .repeatHeader = true,
                           .rows = rows}));

    // The test is for empty, not blank, so notes made only of spaces still print their box. The
    // gap belongs inside the condition; otherwise a document without notes would end in stray
    // space.
    if (!content.notes.isEmpty()) {
        doc.body.append(gap(content.notesGap));
        doc.body.append(box(text(countPair(ar, "ملاحظات", "Notes") + QStringLiteral(": ") + content.notes, {.size = 10}),
                            {.padding = Edges::all(10), .background = kCountPanel, .radius = 6}));
    }
    return doc;
}
