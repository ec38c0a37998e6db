/*
 * Turns one filled-in voucher into a print document and hands it to the print dialog. Printing
 * goes through buildVoucherDocument, which first stores the selected currency's names in the
 * class's static fields, then loads the font and images, and then picks one of two layouts by the
 * paper text. Both layouts draw on the same small helpers for labels, dates and the invoice
 * reference, and return a single column of blocks. The static names must be set before a layout
 * runs, since amountInWords reads them while the body is being built.
 */
#include "documents/print/voucher_print_helper.h"

#include "core/localization/bidi_text.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/print/amount_in_words.h"
#include "documents/print/company_band.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"

#include <QFile>

namespace {

// Gives year-month-day with month and day padded to two digits, so 1 March 2026 becomes
// "2026-03-01". An invalid date gives an empty text, and the layouts then print the date label
// with nothing after it.
QString voucherDateText(const QDateTime& when) {
    const QDate d = when.date();
    if (!d.isValid()) return {};
    return QStringLiteral("%1-%2-%3").arg(d.year()).arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.day(), 2, 10, QLatin1Char('0'));
}

// The bytes win over the path: once logoBytes is set the path is not tried, even if the bytes do
// not decode. No source, an empty path or a file that cannot be opened all end in a null image,
// which callers must be ready for.
QImage voucherLogo(const VoucherPrintData& data) {
    if (data.logoBytes) return QImage::fromData(*data.logoBytes);
    if (data.logoPath && !data.logoPath->isEmpty()) {
        QFile file(*data.logoPath);
        if (file.open(QIODevice::ReadOnly)) return QImage::fromData(file.readAll());
    }
    return {};
}

// Serves both as the document's title and as the heading drawn on the page, so the two agree.
QString voucherTitle(const VoucherPrintData& data) {
    return data.isReceipt ? Print::arEn(QStringLiteral("سند قبض"), QStringLiteral("Receipt Voucher"))
                          : Print::arEn(QStringLiteral("سند صرف"), QStringLiteral("Payment Voucher"));
}

// "label: value", the value kept in its own direction.
}  // namespace

// The match is exact and case-sensitive: "A5" gives A5, while "a5", an empty text or any unknown
// name falls through to A4.
Print::PageFormat VoucherPrintHelper::pageFormatFor(const QString& paper) {
    if (paper == thermalPaper()) return Print::PageFormat::rollOf(58, 8);
    if (paper == QLatin1String("A5")) return Print::PageFormat::a5(36);
    return Print::PageFormat::a4(36);
}

// The leading :: is needed, because inside the class the plain name finds this one-argument method
// and hides the free function. The names come from the last buildVoucherDocument call; before the
// first one they are empty.
QString VoucherPrintHelper::amountInWords(const QString& amount) {
    return ::amountInWords(amount, CurrencyWordNames{_currencyName, _minorUnit});
}

// The party type is compared as an exact key, not shown text. An empty or unknown key gets the
// general label, so the row always has one.
QString VoucherPrintHelper::_partyLabel(const VoucherPrintData& data) {
    using Print::arEn;
    if (data.partyType == QLatin1String("customer")) return arEn(QStringLiteral("العميل"), QStringLiteral("Customer"));
    if (data.partyType == QLatin1String("supplier")) return arEn(QStringLiteral("المورد"), QStringLiteral("Supplier"));
    if (data.partyType == QLatin1String("employee")) return arEn(QStringLiteral("الموظف"), QStringLiteral("Employee"));
    return arEn(QStringLiteral("الجهة"), QStringLiteral("Party"));
}

// Any method other than "cash" reads as bank, an empty one included. The A4 layout's bank name row
// is stricter and needs exactly "bank".
QString VoucherPrintHelper::_methodText(const VoucherPrintData& data) {
    return data.paymentMethod == QLatin1String("cash") ? Print::arEn(QStringLiteral("نقدي"), QStringLiteral("Cash"))
                                                       : Print::arEn(QStringLiteral("بنكي"), QStringLiteral("Bank"));
}

// An absent id and an empty one mean the same here: both print as on account. An id of "12" gives
// "Invoice #12" in the English wording.
QString VoucherPrintHelper::_invoiceRefText(const VoucherPrintData& data) {
    if (data.invoiceId && !data.invoiceId->isEmpty())
        return Print::arEn(QStringLiteral("فاتورة"), QStringLiteral("Invoice")) + QStringLiteral(" #") + *data.invoiceId;
    return Print::arEn(QStringLiteral("دفعة تحت الحساب"), QStringLiteral("On-account"));
}

// Employees and other parties get no invoice or on-account line in either layout.
bool VoucherPrintHelper::_showRegarding(const VoucherPrintData& data) {
    return data.partyType == QLatin1String("customer") || data.partyType == QLatin1String("supplier");
}

// The two cells must keep this order and number, because the details table gives its column shares
// by position: 5 to the value, 2 to the label.
Print::TableRow VoucherPrintHelper::_detailRow(const Print::PrintFont&, const QString& label, const QString& value) {
    using namespace Print;
    const TextOptions start{.align = Qt::AlignLeading};
    // Columns from the left on the Arabic page: the value, then the label at the right edge.
    return TableRow{{box(text(isolateIfNeutral(value), {.size = 10}, start), {.padding = Edges::all(7), .align = Qt::AlignVCenter}),
                     box(text(label, {.size = 10, .bold = true, .color = _navyDark}, start),
                         {.padding = Edges::all(7), .background = _bgLight, .align = Qt::AlignVCenter})}};
}

Print::BlockPtr VoucherPrintHelper::_signature(const Print::PrintFont&, const QString& label) {
    using namespace Print;
    return column({text(label, {.size = 10, .bold = true, .color = _navyDark}, {.align = Qt::AlignHCenter}), gap(28),
                   rule(0.7, _navy, 130)},
                  Qt::AlignHCenter);
}

// Also lays out A5: only the page format differs there, not the blocks.
Print::BlockPtr VoucherPrintHelper::_buildA4(const VoucherPrintData& data, const Print::PrintFont& font,
                                             const QImage& currencyImage, const QImage& logo) {
    using namespace Print;
    // One colour tells the two kinds apart: it fills the title chip, colours the amount and
    // outlines the amount box.
    const QColor accent = data.isReceipt ? _green : _red;

    // Company band.
    BlockPtr band = companyBand({data.companyName, data.taxNumber, data.phone, data.address, logo}, 48, _navy);

    // Title bar.
    BlockPtr chip = box(text(voucherTitle(data), {.size = 14, .bold = true, .color = Qt::white}),
                        {.padding = Edges::symmetric(12, 6), .background = accent, .radius = 4});
    const TextOptions end{.align = Qt::AlignTrailing};
    BlockPtr numbers = column({text(labelled(arEn(QStringLiteral("رقم السند"), QStringLiteral("Voucher No")), data.voucherNumber),
                                    {.size = 11, .bold = true, .color = _navyDark}, end),
                               text(labelled(arEn(QStringLiteral("التاريخ"), QStringLiteral("Date")), voucherDateText(data.date)),
                                    {.size = 10, .color = _navyDark}, end)},
                              Qt::AlignTrailing);
    BlockPtr titleBar = box(row(Blocks{chip, numbers}, Spread::SpaceBetween),
                            {.padding = Edges::symmetric(12, 8), .background = _bgLight});

    // Details.
    QList<TableRow> rows{_detailRow(font, _partyLabel(data), data.partyName),
                         _detailRow(font, arEn(QStringLiteral("طريقة الدفع"), QStringLiteral("Method")), _methodText(data))};
    // The treasury row needs both the cash method and a name that is not empty. A treasury name
    // left over on a bank voucher is therefore not printed, and the bank row below works the same
    // way round.
    if (data.paymentMethod == QLatin1String("cash") && data.treasuryName && !data.treasuryName->isEmpty())
        rows.append(_detailRow(font, arEn(QStringLiteral("الخزينة"), QStringLiteral("Treasury")), *data.treasuryName));
    if (data.paymentMethod == QLatin1String("bank") && data.bankName && !data.bankName->isEmpty())
        rows.append(_detailRow(font, arEn(QStringLiteral("البنك"), QStringLiteral("Bank")), *data.bankName));
    if (_showRegarding(data))
        rows.append(_detailRow(font, arEn(QStringLiteral("بخصوص"), QStringLiteral("Regarding")), _invoiceRefText(data)));
    if (!data.description.isEmpty())
        rows.append(_detailRow(font, arEn(QStringLiteral("البيان"), QStringLiteral("Description")), data.description));
    // Of 7 shares the value column takes 5 and the label column 2, matching the cell order in
    // _detailRow.
    BlockPtr details = table({.columnShares = {5, 2}, .borderWidth = 0.5, .borderColor = _navy, .rows = rows});

    // Amount.
    BlockPtr amountRow = row(Blocks{text(arEn(QStringLiteral("المبلغ"), QStringLiteral("Amount")) + QStringLiteral(":"),
                                         {.size = 12, .bold = true, .color = _navyDark}),
                                    row(Blocks{text(isolateIfNeutral(Print::money(data.amount)), {.size = 16, .bold = true, .color = accent}), hgap(5),
                                               image(currencyImage, 16, 16)})},
                             Spread::SpaceBetween);
    Blocks amountLines{amountRow};
    if (isArabic()) {
        // The words are made from the amount as entered, not from the text Print::money formats
        // for the figure.
        const QString words = amountInWords(data.amount);
        // The gap goes in only together with the words, so an amount that yields none leaves no
        // blank space in the box.
        if (!words.isEmpty()) {
            amountLines.append(gap(6));
            amountLines.append(text(words, {.size = 11, .color = _navyDark}));
        }
    }
    BlockPtr amountBox = box(column(amountLines), {.padding = Edges::all(12), .background = _bgLight, .border = accent,
                                                   .borderWidth = 1.2, .radius = 6});

    BlockPtr signatures = row(Blocks{_signature(font, arEn(QStringLiteral("المستلِم"), QStringLiteral("Received by"))),
                                     _signature(font, arEn(QStringLiteral("المحاسب"), QStringLiteral("Accountant")))},
                              Spread::SpaceBetween);

    return column({band, titleBar, gap(12), details, gap(14), amountBox, gap(30), signatures, gap(16), rule(0.5, _navy),
                   text(arEn(QStringLiteral("هذا السند صادر إلكترونياً"), QStringLiteral("Electronically generated voucher")),
                        {.size = 8, .color = _navyDark}, {.align = Qt::AlignHCenter})});
}

// The narrow roll carries less than the A4 layout: no phone, address, tax number, treasury or bank
// name, and the same heading colour for receipts and payments.
Print::BlockPtr VoucherPrintHelper::_buildThermal(const VoucherPrintData& data, const Print::PrintFont&,
                                                  const QImage& currencyImage, const QImage& logo) {
    using namespace Print;
    Blocks lines;
    // A missing logo or company name adds no block at all, so the content below moves up.
    if (!logo.isNull()) lines.append(image(logo, 46, 46));
    if (!data.companyName.isEmpty())
        lines.append(text(data.companyName, {.size = 11, .bold = true}, {.align = Qt::AlignHCenter}));
    lines.append(gap(4));
    lines.append(aligned(box(text(voucherTitle(data), {.size = 11, .bold = true, .color = Qt::white}),
                             {.padding = Edges::symmetric(8, 3), .background = _navy}),
                         Qt::AlignHCenter));
    lines.append(gap(4));
    lines.append(rule(0.7, _navy));
    // Captures the list by reference and appends to it, so the order of the calls below is the
    // printed order.
    auto detail = [&lines](const QString& label, const QString& value) {
        // The label, a blank's width, then the value taking the rest: on the
        // Arabic roll the label stands at the right of its value.
        lines.append(box(row(QList<RowItem>{{text(label + QStringLiteral(":"), {.size = 8, .bold = true})},
                                            {hgap(4)},
                                            {text(isolateIfNeutral(value), {.size = 8}), 1}},
                             Spread::Start, Qt::AlignTop),
                         {.padding = Edges::symmetric(0, 2)}));
    };
    // Number, date, party and method are printed even when their value is empty; only the
    // regarding and description lines depend on the data.
    detail(arEn(QStringLiteral("رقم السند"), QStringLiteral("No")), data.voucherNumber);
    detail(arEn(QStringLiteral("التاريخ"), QStringLiteral("Date")), voucherDateText(data.date));
    detail(_partyLabel(data), data.partyName);
    detail(arEn(QStringLiteral("طريقة الدفع"), QStringLiteral("Method")), _methodText(data));
    if (_showRegarding(data)) detail(arEn(QStringLiteral("بخصوص"), QStringLiteral("Regarding")), _invoiceRefText(data));
    if (!data.description.isEmpty()) detail(arEn(QStringLiteral("البيان"), QStringLiteral("Desc")), data.description);
    lines.append(gap(4));
    lines.append(rule(0.7, _navy));
    lines.append(row(Blocks{text(arEn(QStringLiteral("المبلغ"), QStringLiteral("Amount")) + QStringLiteral(": "), {.size = 11, .bold = true}),
                            text(isolateIfNeutral(Print::money(data.amount)), {.size = 12, .bold = true}), hgap(3), image(currencyImage, 12, 12)},
                     Spread::Center));
    if (isArabic()) {
        const QString words = amountInWords(data.amount);
        if (!words.isEmpty()) {
            lines.append(gap(2));
            lines.append(text(words, {.size = 8}, {.align = Qt::AlignHCenter}));
        }
    }
    lines.append(gap(10));
    lines.append(row(Blocks{text(arEn(QStringLiteral("التوقيع"), QStringLiteral("Signature")), {.size = 8}),
                            text(arEn(QStringLiteral("المحاسب"), QStringLiteral("Accountant")), {.size = 8})},
                     Spread::SpaceBetween));
    return column(lines);
}

Print::PrintDocument VoucherPrintHelper::buildVoucherDocument(const VoucherPrintData& data, const QString& paper) {
    // Read afresh for each document, so a change of currency shows on the next voucher. This must
    // stay ahead of the layout calls, which reach these names through amountInWords.
    const CurrencyWordNames names = CurrencyWordNames::selected();
    _currencyName = names.currencyName;
    _minorUnit = names.minorUnit;

    Print::PrintDocument doc;
    // The same paper text decides the format here and the layout below. Both test for the roll
    // through thermalPaper(), so a roll-sized page is not given the A4 layout.
    doc.format = pageFormatFor(paper);
    doc.font = PrintHelper::loadArabicFont();
    doc.title = voucherTitle(data);
    const QImage logo = voucherLogo(data);
    const QImage currency = QImage::fromData(loadDynamicCurrencyImage());
    // One page whatever the content: the body is never cut onto a second page.
    doc.body = {Print::box(paper == thermalPaper() ? _buildThermal(data, doc.font, currency, logo)
                                                                 : _buildA4(data, doc.font, currency, logo),
                           {})};
    return doc;
}

// The document is built inside the callback, not before the call, so a PrintError from loading the
// font is raised from within buildAndPrintWithDialog.
void VoucherPrintHelper::printVoucher(const VoucherPrintData& data, const QString& paper, PrintOutput::Done done) {
    PrintHelper::buildAndPrintWithDialog([&data, &paper] { return buildVoucherDocument(data, paper); }, std::move(done));
}
