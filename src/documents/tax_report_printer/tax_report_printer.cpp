/*
 * Lays out the VAT report as a right-to-left A4 document and sends it to the print dialog. print
 * settles which company to show, checks for an output and a font, and reports the result through
 * done. document stacks the title band, the figure cards, the tables and a closing line into the
 * body. Rows first become lists of text in reading order, matching the heading lists position by
 * position, and taxTable reverses both when it draws them. The tax figures are printed as
 * received; none is added up from the rows.
 */
#include "documents/tax_report_printer/tax_report_printer.h"

#include "data/data_source/local/company_info/local_company_info_data.h"
#include "core/functions/app_clock.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/print/print_output.h"

#include <QDateTime>
#include "core/constant/kit_palette.h"

namespace {

const QColor kTaxNavy = KitPalette::navy;
const QColor kTaxRed = KitPalette::red;
const QColor kTaxGreen = KitPalette::green;
const QColor kTaxGold = KitPalette::gold;
const QColor kTaxLines = KitPalette::steelLine;

// Only a missing value becomes the dash; a text that is present but empty stays empty.
QString cellOr(const std::optional<QString>& text) { return text.value_or(QStringLiteral("—")); }

// The report's own stand-ins for an invoice without a party ("نقدي" for the
// cash customer, "غير محدد" for no supplier) come from the query in Arabic;
// they read in the interface's language. A party's own name is kept as stored.
QString partyCell(const std::optional<QString>& name) {
    const QString party = cellOr(name);
    for (const char* key : {"2116", "457"})
        if (party == MyTranslation::lookup(QLatin1String(key), QStringLiteral("ar"))) return txt(key);
    return party;
}

// An amount that was no number as stored shows as "0", without decimals.
QString amountCell(const std::optional<double>& amount) { return amount ? Money::text(*amount) : QStringLiteral("0"); }

QString percentCell(const TaxRate& rate) { return Print::rate(rate.value); }

// Cuts an ISO time at the "T": "2025-03-05T14:30:00" becomes "2025-03-05". A text without a "T" is
// kept whole, and a missing one shows the dash. The day keeps its stored year-first form, unlike
// the period line, which uses dayMonthYear.
QString dayOf(const std::optional<QString>& createdAt) { return cellOr(createdAt).section(QLatin1Char('T'), 0, 0); }

// The colour is taken by value, so fading it leaves the caller's colour untouched.
QColor faded(QColor c) {
    c.setAlphaF(0.7);
    return c;
}

Print::BlockPtr taxCard(const QString& label, const QColor& colour, double figure) {
    using namespace Print;
    return box(column({text(label, {.size = 8, .color = KitPalette::Material::grey700}), gap(4),
                       text(Print::money(figure), {.size = 12, .bold = true, .color = colour})}),
               {.padding = Edges::all(10), .background = KitPalette::Material::grey100, .border = colour, .borderWidth = 1});
}

// The columns run left to right, so the right-to-left reading order is reversed.
Print::BlockPtr taxTable(const QStringList& headings, const QList<QStringList>& rows) {
    using namespace Print;
    TableSpec spec;
    spec.borderWidth = 0.5;
    spec.borderColor = kTaxLines;
    spec.repeatHeader = true;
    // One equal share per heading, so the column count follows the heading list and the same
    // function serves tables of six and seven columns.
    for (int i = 0; i < headings.size(); ++i) spec.columnShares.append(1);
    TableRow head;
    head.background = kTaxNavy;
    // Headings "#", "Date", "Customer" are appended as "Customer", "Date", "#", which puts "#" at
    // the right edge, where Arabic reading starts.
    for (int i = headings.size() - 1; i >= 0; --i)
        head.cells.append(cell(headings.at(i), {.size = 9, .bold = true, .color = Qt::white}, Edges::symmetric(6, 7)));
    spec.headerRows.append(head);
    for (int r = 0; r < rows.size(); ++r) {
        TableRow row;
        // r counts from 0, so the first row is grey and the second white.
        row.background = r % 2 == 0 ? KitPalette::Material::grey50 : QColor(Qt::white);
        const QStringList& cells = rows.at(r);
        // Each row is reversed by its own length. It must have as many cells as there are
        // headings, or its cells end up under the wrong ones.
        for (int i = cells.size() - 1; i >= 0; --i) row.cells.append(cell(cells.at(i), {.size = 9}, Edges::all(6)));
        spec.rows.append(row);
    }
    return table(spec);
}

}  // namespace

// Nothing is padded with zeros. An invalid QDate has 0 for day, month and year, so it reads
// "0/0/0".
QString TaxReportPrinter::dayMonthYear(const QDate& date) {
    return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

// The order must stay that of invoiceHeadings, since nothing but the position ties a cell to its
// heading.
QStringList TaxReportPrinter::invoiceCells(const TaxInvoiceRow& row) {
    return {cellOr(row.number),
            dayOf(row.createdAt),
            partyCell(row.partyName),
            amountCell(row.totalAmount),
            percentCell(row.taxPercent),
            amountCell(row.taxAmount),
            amountCell(row.finalAmount)};
}

// forDocument changes only the English wording: a sales return reads "Sales" in the document and
// "Sales Return" otherwise, while the Arabic text is the same in both.
QStringList TaxReportPrinter::returnCells(const TaxReturnRow& row, bool forDocument) {
    const QString type = row.salesReturn
                             ? Print::arEn(QStringLiteral("مرتجع بيع"), forDocument ? QStringLiteral("Sales") : QStringLiteral("Sales Return"))
                             : Print::arEn(QStringLiteral("مرتجع شراء"),
                                           forDocument ? QStringLiteral("Purchases") : QStringLiteral("Purchase Return"));
    return {cellOr(row.number), dayOf(row.createdAt), partyCell(row.partyName), type, percentCell(row.taxPercent),
            amountCell(row.finalAmount)};
}

// Sales and purchases differ only in the third heading, the party, so invoiceCells can serve both
// without knowing which it fills.
QStringList TaxReportPrinter::invoiceHeadings(bool sales) {
    using Print::arEn;
    return {QStringLiteral("#"),
            arEn(QStringLiteral("التاريخ"), QStringLiteral("Date")),
            sales ? arEn(QStringLiteral("العميل"), QStringLiteral("Customer")) : arEn(QStringLiteral("المورد"), QStringLiteral("Supplier")),
            arEn(QStringLiteral("قبل الضريبة"), QStringLiteral("Net")),
            arEn(QStringLiteral("نسبة%"), QStringLiteral("Tax%")),
            arEn(QStringLiteral("الضريبة"), QStringLiteral("Tax Amt")),
            arEn(QStringLiteral("الإجمالي"), QStringLiteral("Total"))};
}

// Goes with returnCells, position by position. Sales and purchase returns share one list, hence
// the combined party heading and the type column that tells them apart.
QStringList TaxReportPrinter::returnHeadings() {
    using Print::arEn;
    return {QStringLiteral("#"),
            arEn(QStringLiteral("التاريخ"), QStringLiteral("Date")),
            arEn(QStringLiteral("العميل/المورد"), QStringLiteral("Party")),
            arEn(QStringLiteral("النوع"), QStringLiteral("Type")),
            arEn(QStringLiteral("نسبة%"), QStringLiteral("Tax%")),
            arEn(QStringLiteral("الإجمالي"), QStringLiteral("Total"))};
}

Print::PrintDocument TaxReportPrinter::document(const TaxReportPrintData& data, const CompanyInfoModel& company) {
    using namespace Print;
    using Print::arEn;
    const QString name = company.paperName();
    // A missing tax number is treated like an empty one, and either way its line is left out of
    // the band below.
    const QString taxNumber = company.taxNumber.value_or(QString());

    PrintDocument doc;
    doc.format = PageFormat::a4(20);
    doc.font = PrintHelper::loadArabicFont();
    doc.title = arEn(QStringLiteral("تقرير ضريبة القيمة المضافة"), QStringLiteral("VAT Report"));
    doc.direction = Qt::RightToLeft;

    Blocks start{text(doc.title, {.size = 15, .bold = true, .color = Qt::white}), gap(4),
                 text(arEn(QStringLiteral("الفترة"), QStringLiteral("Period")) + QStringLiteral(": ") +
                          dayMonthYear(data.fromDate) + QStringLiteral(" — ") + dayMonthYear(data.toDate),
                      {.size = 9, .color = faded(Qt::white)})};
    Blocks end{text(name, {.size = 11, .bold = true, .color = Qt::white}, {.align = Qt::AlignTrailing})};
    if (!taxNumber.isEmpty())
        end.append(text(arEn(QStringLiteral("الرقم الضريبي"), QStringLiteral("VAT No")) + QStringLiteral(": ") + taxNumber,
                        {.size = 9, .color = faded(Qt::white)}, {.align = Qt::AlignTrailing}));
    doc.body.append(box(row({RowItem{column(start), 1}, RowItem{column(end, Qt::AlignTrailing), 1}}, Spread::SpaceBetween),
                        {.padding = Edges::all(14), .background = kTaxNavy, .radius = 8}));
    doc.body.append(gap(12));
    // Each side with the returns that lower it, shown as what they take
    // off: (output - sales returns) - (input - purchase returns) is the net.
    doc.body.append(row({RowItem{taxCard(arEn(QStringLiteral("ضريبة المبيعات"), QStringLiteral("Output Tax")), kTaxRed, data.outputTax), 1},
                         RowItem{hgap(8)},
                         RowItem{taxCard(arEn(QStringLiteral("ضريبة مرتجعات المبيعات"), QStringLiteral("Sales Returns Tax")), kTaxGold,
                                         -data.salesReturnsTax), 1},
                         RowItem{hgap(8)},
                         RowItem{taxCard(arEn(QStringLiteral("ضريبة المشتريات"), QStringLiteral("Input Tax")), kTaxGreen, data.inputTax), 1},
                         RowItem{hgap(8)},
                         RowItem{taxCard(arEn(QStringLiteral("ضريبة مرتجعات المشتريات"), QStringLiteral("Purchase Returns Tax")), kTaxGold,
                                         -data.purchaseReturnsTax), 1},
                         RowItem{hgap(8)},
                         RowItem{taxCard(arEn(QStringLiteral("الصافي المستحق"), QStringLiteral("Net Due")), kTaxNavy, data.netTax), 1}}));
    doc.body.append(gap(14));

    const TextStyle section{.size = 11, .bold = true};
    // Appends straight to doc.body, so the order of the calls is the order on paper. An empty list
    // adds nothing at all, neither title nor gap.
    auto invoiceSection = [&](const QString& title, const QList<TaxInvoiceRow>& rows, bool sales) {
        if (rows.isEmpty()) return;
        QList<QStringList> cells;
        for (const TaxInvoiceRow& r : rows) cells.append(invoiceCells(r));
        doc.body.append(text(title, section));
        doc.body.append(gap(6));
        doc.body.append(taxTable(invoiceHeadings(sales), cells));
        doc.body.append(gap(12));
    };
    invoiceSection(arEn(QStringLiteral("تفاصيل ضريبة المبيعات"), QStringLiteral("Sales VAT Details")), data.salesRows, true);
    invoiceSection(arEn(QStringLiteral("تفاصيل ضريبة المشتريات"), QStringLiteral("Purchases VAT Details")), data.purchaseRows,
                   false);
    // Follows the same rule as the invoice sections but with the six return columns. It adds no
    // gap of its own at the end because the closing part starts with one.
    if (!data.returnRows.isEmpty()) {
        QList<QStringList> cells;
        for (const TaxReturnRow& r : data.returnRows) cells.append(returnCells(r, true));
        doc.body.append(text(arEn(QStringLiteral("تفاصيل ضريبة المرتجعات"), QStringLiteral("Returns VAT Details")), section));
        doc.body.append(gap(6));
        doc.body.append(taxTable(returnHeadings(), cells));
    }
    // The closing line is part of the body, not a page footer, so it appears once, after the last
    // table, however many pages the report takes.
    doc.body.append(gap(16));
    doc.body.append(rule(0.5, KitPalette::Material::grey500));
    doc.body.append(gap(4));
    const TextStyle footer{.size = 8, .color = KitPalette::Material::grey500};
    // The time printed is when the document is built, not when the figures were loaded.
    doc.body.append(row({text(arEn(QStringLiteral("تم الإنشاء بواسطة نظام نافو"), QStringLiteral("Generated by NAVO")), footer),
                         text(AppClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), footer)},
                        Spread::SpaceBetween));
    return doc;
}

void TaxReportPrinter::print(const TaxReportPrintData& data, const std::optional<CompanyInfoModel>& company,
                             std::function<void(const QString& error)> done) {
    // The given company wins, then the local record; if neither exists, an empty model is used, so
    // the report is still printed.
    const CompanyInfoModel shown = company ? *company : LocalCompanyInfoData::readableCompanyRecord().value_or(CompanyInfoModel{});
    PrintOutput* output = PrintOutput::get();
    // Checked before the document is built, so that the font and the tables are not prepared when
    // there is nowhere to send them.
    if (!output) {
        if (done) done(QStringLiteral("no print output"));
        return;
    }
    const Print::PrintDocument doc = document(data, shown);
    // document loads the font itself, so a failed load can only be seen on the finished document.
    if (doc.font.isNull()) {
        if (done) done(QStringLiteral("font not loaded"));
        return;
    }
    // The lambda holds its own copy of done, so it stays valid if the dialog reports back after
    // print has returned. Success is passed on as an empty text.
    output->printWithDialog(doc, [done](const PrintOutcome& outcome) {
        if (done) done(outcome.ok ? QString() : outcome.error);
    });
}
