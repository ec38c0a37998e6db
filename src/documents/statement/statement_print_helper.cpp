/*
 * Builds the account statement of a customer or a supplier as an A4 document and sends it to the
 * print dialog. printStatement is the way in: it gets the output, loads the font, has
 * buildDocument assemble the pages and reports failures through the callback. buildDocument reads
 * the language once and passes it as a flag to the section builders, which share the class's
 * colours and its money, label and colour helpers. Balances and totals are printed as they arrive
 * in StatementPrintData; none of them is worked out again here.
 */
#include "documents/statement/statement_print_helper.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "documents/print/plain_list_cell.h"
#include "documents/print/print_blocks.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "data/domain/statement/statement_helper.h"

#include <QFile>
#include <QImage>

#include <exception>
#include "core/constant/kit_palette.h"

const QColor StatementPrintHelper::_navy = KitPalette::navy;
const QColor StatementPrintHelper::_navyDark = KitPalette::darkNavy;
const QColor StatementPrintHelper::_bgLight = KitPalette::cream;
const QColor StatementPrintHelper::_red = KitPalette::brick;
const QColor StatementPrintHelper::_green = KitPalette::jade;

namespace {

// Texts in this code stand in both languages at the place where they are used, not behind
// translation keys. The literals must stay UTF-8, because that is how they are decoded.
QString spPick(bool ar, const char* arabic, const char* english) {
    return ar ? QString::fromUtf8(arabic) : QString::fromUtf8(english);
}

// Stacks the company's lines on a navy band. The name is there in any case; tax number, phone and
// address each appear when filled.
Print::BlockPtr companyHeader(const StatementPrintData& d, const QImage& logo, bool ar) {
    using namespace Print;
    Blocks lines{text(d.companyName, {.size = 15, .bold = true, .color = Qt::white})};
    if (!d.companyTaxNumber.isEmpty())
        lines << text(spPick(ar, "الرقم الضريبي", "VAT") + QStringLiteral(": ") + d.companyTaxNumber,
                      {.size = 9, .color = Qt::white});
    if (!d.companyPhone.isEmpty())
        lines << text(spPick(ar, "هاتف", "Tel") + QStringLiteral(": ") + d.companyPhone, {.size = 9, .color = Qt::white});
    if (!d.companyAddress.isEmpty())
        lines << text(d.companyAddress, {.size = 9, .color = Qt::white}, {Qt::AlignLeading, 1, true});
    QList<RowItem> items;
    if (!logo.isNull()) {
        // The white frame is 54 points because the 50 point logo has a padding of 2 on both sides;
        // change the three numbers together. Share 0 keeps the frame at its size while the lines,
        // with share 1, take the rest.
        items << RowItem{box(image(logo, 50, 50), {.padding = Edges::all(2), .background = Qt::white, .width = 54, .height = 54}), 0}
              << RowItem{hgap(10), 0};
    }
    items << RowItem{column(lines), 1};
    return box(row(items), {.padding = Edges::all(12), .background = StatementPrintHelper::_navy, .radius = 6});
}

// Shows the party's name and contact lines beside a chip that says whose statement it is, with the
// period under the chip.
Print::BlockPtr entityCard(const StatementPrintData& d, bool ar) {
    using namespace Print;
    const TextStyle info{.size = 9, .color = StatementPrintHelper::_navyDark};
    Blocks left{text(d.entityName, {.size = 14, .bold = true, .color = StatementPrintHelper::_navyDark})};
    if (!d.entityPhone.isEmpty()) left << text(spPick(ar, "هاتف", "Tel") + QStringLiteral(": ") + d.entityPhone, info);
    if (!d.entityAddress.isEmpty()) left << text(spPick(ar, "العنوان", "Address") + QStringLiteral(": ") + d.entityAddress, info);
    if (!d.entityTaxNumber.isEmpty())
        left << text(spPick(ar, "الرقم الضريبي", "VAT") + QStringLiteral(": ") + d.entityTaxNumber, info);
    const QString title = d.isCustomer ? spPick(ar, "كشف حساب عميل", "Customer Statement")
                                       : spPick(ar, "كشف حساب مورد", "Supplier Statement");
    Blocks right{aligned(box(text(title, {.size = 12, .bold = true, .color = Qt::white}),
                             {.padding = Edges::symmetric(10, 4), .background = StatementPrintHelper::_navy, .radius = 4}),
                         Qt::AlignTrailing)};
    // A bound counts as given when it is both set and not empty, so an empty text from a cleared
    // field is treated like no date.
    const bool hasFrom = d.fromDate && !d.fromDate->isEmpty();
    const bool hasTo = d.toDate && !d.toDate->isEmpty();
    // One bound is enough to print the period; a dash stands in for the other. With just a start,
    // the English line reads "From", the start date, "To —". Without both bounds the line is left
    // out.
    if (hasFrom || hasTo) {
        const QString from = hasFrom ? *d.fromDate : QStringLiteral("—");
        const QString to = hasTo ? *d.toDate : QStringLiteral("—");
        // The Arabic line points from the start to the end; the English one
        // says it in words.
        const QString period = spPick(ar, "الفترة", "Period") + QStringLiteral(": ") +
                               (ar ? from + QStringLiteral(" ← ") + to : QStringLiteral("From ") + from + QStringLiteral(" To ") + to);
        right << gap(4) << text(period, info, {Qt::AlignTrailing});
    }
    // Pages run right to left: the party's lines take the free width at the
    // left, the title chip stands at the right-hand end.
    return box(row({RowItem{column(right), 0}, RowItem{hgap(12), 0}, RowItem{column(left), 1}}, Spread::Start, Qt::AlignTop),
               {.padding = Edges::all(10), .background = StatementPrintHelper::_bgLight, .border = StatementPrintHelper::_navy,
                .borderWidth = 1, .radius = 6});
}

// Prints one row per movement in the order of the list. The running balance is read from each
// movement, not added up here, so the rows must arrive already sorted and balanced.
Print::BlockPtr movementsTable(const StatementPrintData& d, bool ar) {
    using namespace Print;
    const TextStyle head{.size = 9.5, .bold = true, .color = Qt::white};
    TableSpec spec;
    // One share per column, in the order of the heading cells and the row cells below: balance,
    // credit, debit, description, type, date. Description is the widest because it holds free
    // text. A change of order has to be made in all three places.
    spec.columnShares = {1.6, 1.3, 1.3, 3.0, 1.5, 1.8};
    spec.borderWidth = 0.5;
    spec.borderColor = StatementPrintHelper::_navy;
    // A long statement runs over several pages, and the headings are wanted on each of them.
    spec.repeatHeader = true;
    spec.headerRows = {{.cells = {cell(spPick(ar, "الرصيد الجاري", "Balance"), head), cell(spPick(ar, "دائن", "Credit"), head),
                                  cell(spPick(ar, "مدين", "Debit"), head), cell(spPick(ar, "البيان", "Description"), head),
                                  cell(spPick(ar, "النوع", "Type"), head), cell(spPick(ar, "التاريخ", "Date"), head)},
                        .background = StatementPrintHelper::_navy}};
    const TextStyle plain{.size = 9, .color = StatementPrintHelper::_navyDark};
    // One dash block serves every empty credit and debit cell, which spares building a new one for
    // each row.
    const BlockPtr dash = plainCell(QStringLiteral("-"), plain);
    QHash<QString, BlockPtr> labels;  // one block per type label
    // A description starts at the page's start edge.
    const Qt::Alignment start = ar ? Qt::AlignRight : Qt::AlignLeft;
    spec.rows.reserve(d.movements.size());
    for (int i = 0; i < d.movements.size(); ++i) {
        const QVariantMap m = d.movements.at(i).toMap();
        const double running = StatementHelper::_d(m.value(QStringLiteral("running_balance")));
        const double credit = StatementHelper::_d(m.value(QStringLiteral("credit")));
        const double debit = StatementHelper::_d(m.value(QStringLiteral("debit")));
        // Trimming comes before the emptiness test below, so a description of nothing but spaces
        // also gives way to the reference.
        const QString description = m.value(QStringLiteral("description")).toString().trimmed();
        const QString type = m.value(QStringLiteral("type")).toString();
        // A type seen for the first time gets a null entry here, which the next step fills. The
        // reference stays valid through this pass because nothing else is inserted into the hash
        // before the next one.
        BlockPtr& label = labels[type];
        // Shared by every row of its type; a long label wraps rather than being cut.
        if (!label) label = cell(StatementPrintHelper::_typeLabel(type, d.isCustomer, ar), plain, Edges::all(3), {Qt::AlignHCenter, 2, false});
        // A zero credit or debit prints as the dash, so a row shows at a glance which side it
        // moved. The balance is red below zero and green otherwise. Without a description the
        // cleaned reference is shown: "SI-104" appears as "104".
        spec.rows.append(
            {.cells = {plainCell(StatementPrintHelper::_money(running),
                                 {.size = 9, .bold = true, .color = running < 0 ? StatementPrintHelper::_red : StatementPrintHelper::_green}),
                       credit == 0 ? dash : plainCell(StatementPrintHelper::_money(credit), {.size = 9, .color = StatementPrintHelper::_green}),
                       debit == 0 ? dash : plainCell(StatementPrintHelper::_money(debit), {.size = 9, .color = StatementPrintHelper::_red}),
                       plainCell(description.isEmpty() ? StatementPrintHelper::_cleanRef(m.value(QStringLiteral("reference"))) : description,
                                 plain, 5, {}, 0, start),
                       label, plainCell(m.value(QStringLiteral("date")).toString(), plain)},
             .background = i % 2 == 1 ? StatementPrintHelper::_bgLight : QColor(Qt::white)});
    }
    // The specification is moved, as it is not needed afterwards and may hold a long list of rows.
    return table(std::move(spec));
}

// The one colour serves the label, the amount and the border. An emphasized box differs in a
// larger amount, 13 against 11, and a border twice as thick.
Print::BlockPtr summaryBox(const QString& label, double value, const QColor& colour, bool emphasize) {
    using namespace Print;
    return box(column({text(label, {.size = 9, .color = colour}, {Qt::AlignHCenter}),
                       text(StatementPrintHelper::_money(value), {.size = emphasize ? 13.0 : 11.0, .bold = true, .color = colour},
                            {Qt::AlignHCenter})}),
               {.padding = Edges::all(8), .background = StatementPrintHelper::_bgLight, .border = colour,
                .borderWidth = emphasize ? 2.0 : 1.0, .radius = 6});
}

// Four boxes of equal share with gaps of 8 between them. The first three have fixed colours; the
// final balance is emphasized and coloured by what it means for this kind of party.
Print::BlockPtr summary(const StatementPrintData& d, bool ar) {
    using namespace Print;
    return row({RowItem{summaryBox(spPick(ar, "الرصيد الافتتاحي", "Opening"), d.openingBalance, StatementPrintHelper::_navyDark, false), 1},
                RowItem{hgap(8), 0},
                RowItem{summaryBox(spPick(ar, "إجمالي المدين", "Total Debit"), d.totalDebit, StatementPrintHelper::_red, false), 1},
                RowItem{hgap(8), 0},
                RowItem{summaryBox(spPick(ar, "إجمالي الدائن", "Total Credit"), d.totalCredit, StatementPrintHelper::_green, false), 1},
                RowItem{hgap(8), 0},
                RowItem{summaryBox(spPick(ar, "الرصيد النهائي", "Final Balance"), d.finalBalance,
                                   StatementPrintHelper::_balanceColor(d.isCustomer, d.finalBalance), true),
                        1}});
}

// Runs once the page count is known, since it prints the page as "2/5". The empty item with share
// 1 takes up the free width and pushes the two texts to opposite ends.
Print::BlockPtr footer(const Print::PageContext& page, const QString& printedAt, bool ar) {
    using namespace Print;
    const TextStyle style{.size = 8, .color = StatementPrintHelper::_navyDark};
    const QString right = spPick(ar, "تاريخ الطباعة", "Printed") + QStringLiteral(": ") + printedAt + QStringLiteral("  —  ") +
                          spPick(ar, "صفحة", "Page") + QLatin1Char(' ') + QString::number(page.pageNumber) + QLatin1Char('/') +
                          QString::number(page.pageCount);
    return column({rule(0.5, StatementPrintHelper::_navy), gap(4),
                   row({RowItem{text(right, style), 0}, RowItem{gap(0), 1},
                        RowItem{text(spPick(ar, "هذا الكشف صادر إلكترونياً من نظام نافو", "Electronically generated by Navo"), style), 0}})});
}

// Bytes in memory win over a path. Bytes that cannot be decoded give a null image and the path is
// not tried after them. A null image also results when there is neither source or the file does
// not open; companyHeader then leaves the logo out.
QImage statementLogo(const StatementPrintData& d) {
    if (d.logoBytes && !d.logoBytes->isEmpty()) return QImage::fromData(*d.logoBytes);
    if (d.logoPath && !d.logoPath->isEmpty()) {
        QFile f(*d.logoPath);
        if (f.open(QIODevice::ReadOnly)) return QImage::fromData(f.readAll());
    }
    return {};
}

}  // namespace

QString StatementPrintHelper::_money(double v) { return Money::text(v); }

// Spaces are trimmed first, so the prefix is found even behind a blank. One three-letter prefix is
// cut: "SI-104" gives "104" and "PI-7" gives "7". A reference with another beginning is kept
// whole, and a null one becomes empty.
QString StatementPrintHelper::_cleanRef(const QVariant& reference) {
    QString r = reference.isNull() ? QString() : reference.toString().trimmed();
    if (r.startsWith(QLatin1String("SI-")) || r.startsWith(QLatin1String("PI-"))) r = r.mid(3);
    return r;
}

// Invoices, payments and returns are worded by the kind of party, openings and write-offs alike
// for both. A write-off is accepted in either spelling. An unknown type is returned as it came, so
// a new kind of movement shows its raw code in the table until it gets a label here.
QString StatementPrintHelper::_typeLabel(const QString& type, bool isCustomer, bool ar) {
    if (type == QLatin1String("opening")) return spPick(ar, "رصيد افتتاحي", "Opening");
    if (type == QLatin1String("invoice"))
        return isCustomer ? spPick(ar, "فاتورة مبيعات", "Sales Invoice") : spPick(ar, "فاتورة مشتريات", "Purchase Invoice");
    if (type == QLatin1String("payment")) return isCustomer ? spPick(ar, "سند قبض", "Receipt") : spPick(ar, "سند صرف", "Payment");
    if (type == QLatin1String("writeoff") || type == QLatin1String("write_off")) return spPick(ar, "شطب", "Write-off");
    if (type == QLatin1String("return"))
        return isCustomer ? spPick(ar, "مرتجع مبيعات", "Sales Return") : spPick(ar, "مرتجع مشتريات", "Purchase Return");
    return type;
}

// Red marks the debit side, which has opposite signs for the two parties: a customer at 50 and a
// supplier at -50 are both red, a customer at -50 is green. Exactly zero takes the neutral navy.
QColor StatementPrintHelper::_balanceColor(bool isCustomer, double balance) {
    if (balance == 0) return _navyDark;
    const bool debitSide = isCustomer ? balance > 0 : balance < 0;
    return debitSide ? _red : _green;
}

Print::PrintDocument StatementPrintHelper::buildDocument(const StatementPrintData& d, const Print::PrintFont& font,
                                                         const QDateTime& printedAt) {
    // The language is read once, so a later change cannot leave header, table and footer in
    // different languages.
    const bool ar = MyTranslation::currentLanguage() == QLatin1String("ar");
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::a4(28);
    doc.font = font;
    // The pages run from right to left in English too; the language changes the words, not the
    // order of the layout.
    doc.direction = Qt::RightToLeft;
    doc.title = d.isCustomer ? spPick(ar, "كشف حساب عميل", "Customer Statement") : spPick(ar, "كشف حساب مورد", "Supplier Statement");
    const QString stamp = printedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // The footer is called for the pages after this function has returned, so it holds copies. The
    // time was formatted beforehand, which gives the pages of one statement the same print time.
    doc.footer = [stamp, ar](const Print::PageContext& page) { return footer(page, stamp, ar); };
    doc.footerGap = 8;
    doc.paintsOnWorker = true;
    doc.body = {companyHeader(d, statementLogo(d), ar), Print::gap(10), entityCard(d, ar), Print::gap(10),
                movementsTable(d, ar), Print::gap(12), summary(d, ar)};
    return doc;
}

// Hands the result to done through finish. The missing output and the exceptions caught below are
// reported as failed outcomes; otherwise the dialog's own outcome is passed on.
void StatementPrintHelper::printStatement(const StatementPrintData& data, PrintOutput::Done done) {
    // The callback may be empty, and calling an empty std::function throws, so it is tested here
    // once for the paths below. The copy of done keeps it alive until the dialog answers.
    const auto finish = [done](const PrintOutcome& o) {
        if (done) done(o);
    };
    PrintOutput* out = PrintOutput::get();
    if (!out) {
        finish(PrintOutcome::failure(QStringLiteral("no print output")));
        return;
    }
    // Covers loading the font, building the pages and opening the dialog. An exception derived
    // from std::exception ends as a failure with its own text; one of another kind passes through
    // to the caller.
    try {
        const Print::PrintDocument doc = buildDocument(data, PrintHelper::loadArabicFont());
        out->printWithDialog(doc, finish);
    } catch (const std::exception& e) {
        finish(PrintOutcome::failure(QString::fromUtf8(e.what())));
    }
}
