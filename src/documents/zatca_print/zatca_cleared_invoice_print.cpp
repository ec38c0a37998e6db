/*
 * Reads a cleared ZATCA invoice from its UBL XML and lays it out as an Arabic A4 paper with a QR
 * code. parseXmlInvoice makes one forward pass, collects the first match for each field and throws
 * ZatcaClearedReadError when a required one is missing. buildDocument takes the resulting data,
 * adds the tax label and the QR text through taxLabel and generateZatcaQr, and stacks the
 * sections. Tax and total stay the strings found in the XML all the way to the paper and the QR
 * code; only the amount before tax is calculated.
 */
#include "documents/zatca_print/zatca_cleared_invoice_print.h"

#include "core/functions/money.h"
#include "core/functions/json_read.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/sales_print/qr_code_block.h"
#include "zatca_settings/services/zatca_tlv.h"

#include <QXmlStreamReader>

#include <optional>
#include "core/constant/kit_palette.h"

namespace {

// Elements are matched by namespace URI and local name, so the prefixes a document chooses, cbc
// and cac or others, make no difference.
const QString kCbc = QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2");
const QString kCac = QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2");

// Marked noreturn so that the compiler knows the optionals checked before each call hold a value
// afterwards.
[[noreturn]] void fail(const QString& why) { throw ZatcaClearedReadError(why.toStdString()); }

}  // namespace

namespace ZatcaClearedInvoicePrint {

// depth counts the open elements. A party or line stores the depth it has while open, and its end
// tag is recognised when depth equals that number. With the root at 1, a supplier directly under
// it stores 2; its child Party raises depth to 3 and brings it back to 2, and the supplier's own
// end tag then matches and closes the state.
ZatcaClearedInvoiceData parseXmlInvoice(const QString& xml) {
    QXmlStreamReader r(xml);
    r.setNamespaceProcessing(true);
    ZatcaClearedInvoiceData d;
    std::optional<QString> uuid, date, time, payable, tax, percent;
    // Party state: 0 outside, 1 inside the first supplier, 2 inside the first customer.
    int party = 0, partyDepth = 0, depth = 0;
    bool seenSupplier = false, seenCustomer = false;
    std::optional<QString> sName, sVat, bName, bVat;
    bool inLine = false;
    int lineDepth = 0;
    std::optional<QString> lName, lQty, lPrice, lTotal;
    bool root = true;
    // atEnd also becomes true on a parse error, so broken XML leaves the loop normally and is
    // caught by the hasError check after it.
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (root) {  // the document element is never a match
                root = false;
                ++depth;
                continue;
            }
            const QStringView ns = r.namespaceUri();
            const QString local = r.name().toString();
            if (ns == kCac) {
                // The first supplier wins, and a party nested inside another is not entered. A
                // later supplier element is walked through like any other, without changing the
                // state.
                if (local == QLatin1String("AccountingSupplierParty") && !seenSupplier && party == 0) {
                    seenSupplier = true;
                    party = 1;
                    partyDepth = depth + 1;
                } else if (local == QLatin1String("AccountingCustomerParty") && !seenCustomer && party == 0) {
                    seenCustomer = true;
                    party = 2;
                    partyDepth = depth + 1;
                } else if (local == QLatin1String("InvoiceLine") && !inLine) {
                    inLine = true;
                    lineDepth = depth + 1;
                    // Slots keep the first value they get, so without this reset the second line
                    // would show the first line's name and amounts, and a missing price would go
                    // unnoticed.
                    lName.reset(), lQty.reset(), lPrice.reset(), lTotal.reset();
                }
                ++depth;
                continue;
            }
            if (ns == kCbc) {
                // Reads the element to its end tag in every case but stores only the first text.
                // Within a party or line a repeated element is therefore consumed and ignored. An
                // empty element stores an empty string, which counts as found.
                auto firstOf = [&](std::optional<QString>& slot) {
                    const QString text = r.readElementText(QXmlStreamReader::IncludeChildElements);
                    if (!slot) slot = text;
                };
                // The document-wide fields test their slot in the condition, so a second UUID or
                // TaxAmount falls through to the last branch and is stepped over. For TaxAmount
                // and Percent this means that the first one in document order is used, wherever it
                // stands.
                if (local == QLatin1String("UUID") && !uuid) firstOf(uuid);
                else if (local == QLatin1String("IssueDate") && !date) firstOf(date);
                else if (local == QLatin1String("IssueTime") && !time) firstOf(time);
                else if (local == QLatin1String("RegistrationName") && party == 1) firstOf(sName);
                else if (local == QLatin1String("CompanyID") && party == 1) firstOf(sVat);
                else if (local == QLatin1String("RegistrationName") && party == 2) firstOf(bName);
                else if (local == QLatin1String("CompanyID") && party == 2) firstOf(bVat);
                else if (local == QLatin1String("Name") && inLine) firstOf(lName);
                else if (local == QLatin1String("InvoicedQuantity") && inLine) firstOf(lQty);
                else if (local == QLatin1String("PriceAmount") && inLine) firstOf(lPrice);
                else if (local == QLatin1String("LineExtensionAmount") && inLine) firstOf(lTotal);
                else if (local == QLatin1String("PayableAmount") && !payable) firstOf(payable);
                else if (local == QLatin1String("TaxAmount") && !tax) firstOf(tax);
                else if (local == QLatin1String("Percent") && !percent) firstOf(percent);
                else {
                    // An element that matched nothing stays open, so it is counted here and its
                    // end tag will take the count back.
                    ++depth;
                    continue;
                }
                // readElementText consumed the end element: depth unchanged.
                continue;
            }
            ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            // Both comparisons must come before the decrement, while depth still includes the
            // element that is closing.
            if (party != 0 && depth == partyDepth) party = 0;
            if (inLine && depth == lineDepth) {
                if (!lName || !lQty || !lPrice || !lTotal) fail(QStringLiteral("invoice line %1 is incomplete").arg(d.lines.size() + 1));
                d.lines.append({*lName, *lQty, *lPrice, *lTotal});
                inLine = false;
            }
            --depth;
        }
    }
    // Checked before the missing fields, so a document cut off halfway reports the parser's error
    // and not a field that merely had not been reached.
    if (r.hasError()) fail(r.errorString());
    // From here on seller, payable total and tax are required, while the other fields have
    // fallbacks. The supplier element is tested first so that its absence is told apart from a
    // supplier without a name.
    if (!seenSupplier) fail(QStringLiteral("AccountingSupplierParty is missing"));
    if (!sName) fail(QStringLiteral("seller RegistrationName is missing"));
    if (!sVat) fail(QStringLiteral("seller CompanyID is missing"));
    if (!payable) fail(QStringLiteral("PayableAmount is missing"));
    if (!tax) fail(QStringLiteral("TaxAmount is missing"));
    d.uuid = uuid.value_or(QString());
    d.issueDate = date.value_or(QString());
    d.issueTime = time.value_or(QString());
    d.sellerName = *sName;
    d.sellerVat = *sVat;
    // An invoice may come without a customer; the paper then shows a general cash customer and a
    // dash for the tax number.
    d.buyerName = bName.value_or(QStringLiteral("عميل نقدي"));
    d.buyerVat = bVat.value_or(QStringLiteral("-"));
    d.totalAmount = *payable;
    d.taxAmount = *tax;
    d.taxPercent = percent.value_or(QString()).trimmed();
    return d;
}

// Tags 1 to 5 carry seller, tax number, time, total and tax. The time is joined from the two XML
// fields, so 2024-05-01 and 13:45:00 become "2024-05-01T13:45:00". Base64 is plain ASCII, so
// fromLatin1 loses nothing.
QString generateZatcaQr(const ZatcaClearedInvoiceData& d) {
    return QString::fromLatin1(ZatcaTlv::encode({{1, d.sellerName},
                                                 {2, d.sellerVat},
                                                 {3, d.issueDate + QStringLiteral("T") + d.issueTime},
                                                 {4, d.totalAmount},
                                                 {5, d.taxAmount}})
                                   .toBase64());
}

// A missing or unreadable percentage is labelled 15%, the same as a real 15. Otherwise the number
// is printed without trailing zeros: "5.00" gives (5%), "12.50" gives (12.5%), and a zero rate
// gives (0%).
QString taxLabel(const ZatcaClearedInvoiceData& d) {
    const std::optional<double> rate = JsonRead::safeDoubleOrNull(d.taxPercent);
    if (!rate || qFuzzyCompare(*rate, 15.0)) return QStringLiteral("(15%)");
    return QStringLiteral("(") + QString::number(*rate) + QStringLiteral("%)");
}

QString jobName(const QString& invoiceId) { return QStringLiteral("ZATCA_Invoice_") + invoiceId + QStringLiteral(".pdf"); }

Print::PrintDocument buildDocument(const ZatcaClearedInvoiceData& d, const QString& invoiceId, const QImage& logo) {
    using namespace Print;
    PrintDocument doc;
    doc.format = PageFormat::a4(20);
    doc.font = PrintHelper::loadArabicFont();
    doc.title = jobName(invoiceId);
    // The cleared invoice is an Arabic paper whatever the interface's language.
    doc.languageDirection = Qt::RightToLeft;
    const QColor grey = KitPalette::Material::grey500, light(0xF5, 0xF5, 0xF5);
    // The label has a fixed width of 100 and the value takes the rest, so values line up beneath
    // each other in the head and in both party boxes.
    auto info = [](const QString& label, const QString& value) {
        return row(QList<RowItem>{{box(text(label, {.size = 9, .bold = true}), {.padding = Edges::symmetric(0, 3), .width = 100}), 0},
                                           {box(text(value, {.size = 9}), {.padding = Edges::symmetric(0, 3)}), 1}});
    };
    Blocks head{box(text(QStringLiteral("فاتورة ضريبية"), {.size = 16, .bold = true, .color = Qt::white}),
                    {.padding = Edges::symmetric(10, 4), .background = KitPalette::navy, .radius = 4}),
                gap(12), info(QStringLiteral("رقم الفاتورة:"), invoiceId), info(QStringLiteral("UUID:"), d.uuid),
                info(QStringLiteral("التاريخ:"), d.issueDate + QLatin1Char(' ') + d.issueTime)};
    QList<RowItem> headRow{{column(head), 1}};
    // The image of 96 with a padding of 2 on each side fills the box of 100 exactly. Without a
    // logo the item is not added, and the heading column has the row to itself.
    if (!logo.isNull()) headRow.append({box(image(logo, 96, 96), {.padding = Edges::all(2), .border = grey, .borderWidth = 1, .width = 100, .height = 100}), 0});
    doc.body.append(box(row(headRow), {.padding = Edges::all(12), .border = grey, .borderWidth = 1, .radius = 8}));
    doc.body.append(gap(20));
    auto partyBox = [&](const QString& title, const QString& name, const QString& vat) {
        return box(column({text(title, {.size = 12, .bold = true}), rule(0.5, grey), gap(4), info(QStringLiteral("الاسم:"), name),
                           info(QStringLiteral("الرقم الضريبي:"), vat)}),
                   {.padding = Edges::all(10), .background = light, .border = grey, .borderWidth = 1, .radius = 6});
    };
    // Equal shares give both parties the same width, and aligning at the top keeps their titles
    // level when a long name makes one box taller.
    doc.body.append(row(QList<RowItem>{{partyBox(QStringLiteral("بيانات البائع"), d.sellerName, d.sellerVat), 1},
                                       {hgap(20), 0},
                                       {partyBox(QStringLiteral("بيانات المشتري"), d.buyerName, d.buyerVat), 1}},
                        Spread::Start, Qt::AlignTop));
    doc.body.append(gap(20));
    // Without lines a bordered notice takes the place of the table; the totals and the QR code are
    // still printed below it.
    if (d.lines.isEmpty()) {
        doc.body.append(box(text(QStringLiteral("لا توجد بنود في الفاتورة"), {.size = 14}, {.align = Qt::AlignHCenter}),
                            {.padding = Edges::all(12), .border = KitPalette::Material::orange500, .borderWidth = 1, .radius = 6}));
    } else {
        const TextStyle hs{.size = 10, .bold = true};
        const TextStyle bs{.size = 9};
        Print::TableSpec spec;
        // Columns run from the left: total, price, quantity, item, #.
        spec.columnShares = {1.5, 1.5, 1.5, 3, 1};
        spec.borderColor = grey;
        // A long invoice repeats the column captions on each page that the table runs onto.
        spec.repeatHeader = true;
        spec.headerRows = {{.cells = {cell(QStringLiteral("الإجمالي"), hs, Edges::all(6)), cell(QStringLiteral("السعر"), hs, Edges::all(6)),
                                      cell(QStringLiteral("الكمية"), hs, Edges::all(6)), cell(QStringLiteral("الصنف"), hs, Edges::all(6)),
                                      cell(QStringLiteral("#"), hs, Edges::all(6))},
                            .background = KitPalette::Material::grey300}};
        for (int i = 0; i < d.lines.size(); ++i) {
            const ZatcaClearedLine& l = d.lines[i];
            // The cells follow the same order as the captions and shares above, with the row
            // number last. The first row is white and the second grey.
            spec.rows.append({.cells = {cell(l.total, bs, Edges::all(6)), cell(l.price, bs, Edges::all(6)), cell(l.qty, bs, Edges::all(6)),
                                        cell(l.name, bs, Edges::all(6)), cell(QString::number(i + 1), bs, Edges::all(6))},
                              .background = i % 2 == 0 ? QColor(Qt::white) : KitPalette::Material::grey50});
        }
        doc.body.append(table(spec));
    }
    doc.body.append(gap(20));
    const double before = d.totalAmount.toDouble() - d.taxAmount.toDouble();
    auto sumRow = [](const QString& label, const QString& value, bool bold) {
        const TextStyle st{.size = bold ? 11.0 : 10.0, .bold = bold};
        return box(row(Blocks{text(label, st), text(value + QStringLiteral(" ريال"), st)}, Spread::SpaceBetween),
                   {.padding = Edges::symmetric(0, 4)});
    };
    BlockPtr totals = box(column({sumRow(QStringLiteral("الإجمالي قبل الضريبة:"), Money::text(before), false), rule(0.5, grey),
                                  sumRow(QStringLiteral("الضريبة ") + taxLabel(d) + QStringLiteral(":"), d.taxAmount, false), rule(2, grey),
                                  sumRow(QStringLiteral("الإجمالي النهائي:"), d.totalAmount, true)}),
                          {.padding = Edges::all(12), .background = light, .border = grey, .borderWidth = 1, .width = 200});
    BlockPtr qr = box(QrCodeBlock::make(generateZatcaQr(d), 90), {.padding = Edges::all(8), .border = grey, .borderWidth = 1});
    // The totals box keeps its fixed width of 200, and SpaceBetween moves it and the QR code to
    // opposite edges of the page.
    doc.body.append(row(QList<RowItem>{{totals, 0}, {qr, 0}}, Spread::SpaceBetween, Qt::AlignTop));
    doc.body.append(gap(20));
    doc.body.append(box(column({text(QStringLiteral("فاتورة معتمدة من هيئة الزكاة والضريبة والجمارك"), {.size = 10, .bold = true},
                                     {.align = Qt::AlignHCenter}),
                                gap(4),
                                text(QStringLiteral("Approved by ZATCA"), {.size = 8, .color = KitPalette::Material::grey700}, {.align = Qt::AlignHCenter})}),
                        {.padding = Edges::all(10), .background = light, .radius = 6}));
    return doc;
}

}  // namespace ZatcaClearedInvoicePrint
