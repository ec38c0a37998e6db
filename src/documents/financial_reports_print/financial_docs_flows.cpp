// The returns, tax and cash flow documents.

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/financial_reports_print/financial_report_docs.h"
#include "documents/financial_reports_print/report_doc_kit.h"
#include "core/constant/kit_palette.h"
#include "core/functions/money.h"

namespace FinancialReportDocs {

namespace {

// One list of returns and how it is shown. The rows are borrowed from the report, so an entry must
// not outlive it; the char pointers are translation keys that are looked up with txt() only when
// the table is made.
struct ReturnsSection {
    const QList<ReturnListRow>* rows;
    const char* heading;
    const char* partyHeader;
    QColor headingColour;
    QColor header;
    QColor amount;
};

// Like ReturnsSection but without a header key, since the sales and purchase product tables have
// the same five columns.
struct ProductsSection {
    const QList<ReturnedProductRow>* rows;
    const char* heading;
    QColor headingColour;
    QColor header;
    QColor amount;
};

// Here nameHeader is the key of the last column, the one header in which the two analysis tables
// differ.
struct AnalysisSection {
    const QList<ReturnAnalysisRow>* rows;
    const char* heading;
    const char* nameHeader;
    QColor headingColour;
    QColor header;
    QColor amount;
};

}  // namespace

// Adds the blocks in print order: title, summary, rates, then three pairs of tables driven by
// small lists. A part without data adds nothing, neither heading nor gap.
Print::Blocks returns(const ReturnsReport& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    titleAndPeriod(out, txt("1221"), m.period, false);

    if (!m.summary.isEmpty()) {
        // The cells of each row must come in the order of these headers. The label stands last
        // here, as in the other tables that do not call fromTheLeft().
        Table t({txt("1117"), txt("1216"), txt("1116"), txt("1222")}, headerLight, 10, 6);
        for (const ReturnsSummaryRow& r : m.summary)
            t.add({amountCell(Money::text(r.averageAmount), {.size = 9}, cur, 12, 6),
                   amountCell(Money::text(r.totalAmount), {.size = 9, .bold = true, .color = gold}, cur, 12, 6),
                   textCell(r.totalReturns, {.size = 9}, 6), textCell(r.typeName, {.size = 9}, 6)});
        out << panel({heading(txt("980")), Print::gap(10), t.build()}, KitPalette::Material::orange50, KitPalette::Material::orange200)
            << Print::gap(15);
    }
    // The rates are optional as a whole: without them the panel is left out instead of showing
    // zeros.
    if (m.rate) {
        const ReturnRate& rate = *m.rate;
        Table t({txt("1153"), txt("280"), txt("688")}, headerLight, 10, 6);
        // The two rows measure different things: the first sets a percentage beside the number of
        // returns, the second sets another beside their amount. The middle column therefore holds
        // a count, then money.
        t.add({textCell(percent(rate.returnRatePercentage), {.size = 9, .color = red}, 6), textCell(rate.totalReturns, {.size = 9}, 6),
               textCell(txt("1119"), {.size = 9}, 6)});
        t.add({textCell(percent(rate.returnAmountPercentage), {.size = 9, .color = red}, 6),
               amountCell(Money::text(rate.totalReturnAmount), {.size = 9}, cur, 12, 6), textCell(txt("1120"), {.size = 9}, 6)});
        out << panel({heading(txt("1118")), Print::gap(10), t.build()}, KitPalette::Material::red50, KitPalette::Material::red200)
            << Print::gap(15);
    }

    // The order of this list is the print order. The pointers refer to m, which outlives the loop.
    const QList<ReturnsSection> recent = {
        {&m.salesReturns, "1223", "418", darkBlue, lightBlue, blue},
        {&m.purchaseReturns, "1225", "122", darkGreen, lightGreen, green},
    };
    for (const ReturnsSection& s : recent) {
        // Skipping here, before the table is made, also keeps the heading of an empty list off the
        // page.
        if (s.rows->isEmpty()) continue;
        Table t({txt("231"), txt("1224"), txt("280"), txt(s.partyHeader), txt("507")}, s.header);
        // A return without a party still gets its row, with text 457 in place of the name.
        for (const ReturnListRow& r : *s.rows)
            t.add({textCell(r.returnDate), textCell(r.refundMethod),
                   amountCell(Money::text(r.finalReturnAmount), {.size = 8, .bold = true, .color = s.amount}, cur),
                   textCell(r.partyName.value_or(txt("457"))), textCell(r.returnId)});
        section(out, txt(s.heading), t, s.headingColour);
    }
    const QList<ProductsSection> products = {
        {&m.salesProducts, "1249", darkRed, lightRed, red},
        {&m.purchaseProducts, "1253", darkPurple, lightPurple, purple},
    };
    // Both lists go through the same code, so a change to the columns has to suit sales and
    // purchases alike.
    for (const ProductsSection& s : products) {
        if (s.rows->isEmpty()) continue;
        Table t({txt("964"), txt("1250"), txt("1216"), txt("1251"), txt("1252")}, s.header);
        for (const ReturnedProductRow& r : *s.rows)
            t.add({amountCell(Money::text(r.averageUnitPrice), body8(), cur), textCell(r.returnFrequency),
                   amountCell(Money::text(r.totalReturnAmount), {.size = 8, .bold = true, .color = s.amount}, cur),
                   textCell(r.totalReturnedQuantity), textCell(r.productName)});
        section(out, txt(s.heading), t, s.headingColour);
    }
    // The second entry takes its colours straight from the palette, the first from the shared
    // document colours; the loop treats them the same.
    const QList<AnalysisSection> analyses = {
        {&m.reasons, "1123", "512", darkOrange, lightOrange, gold},
        {&m.refundMethods, "1125", "511", KitPalette::Material::teal800, KitPalette::Material::teal100, KitPalette::Material::teal500},
    };
    for (const AnalysisSection& s : analyses) {
        if (s.rows->isEmpty()) continue;
        Table t({txt("1216"), txt("1254"), txt("1255"), txt(s.nameHeader)}, s.header);
        // Only the exact value "sales" gives text 909. Any other source type, an empty one
        // included, gives 912.
        for (const ReturnAnalysisRow& r : *s.rows)
            t.add({amountCell(Money::text(r.totalAmount), {.size = 8, .bold = true, .color = s.amount}, cur), textCell(r.frequency),
                   textCell(txt(r.sourceType == QLatin1String("sales") ? "909" : "912")), textCell(r.name)});
        section(out, txt(s.heading), t, s.headingColour);
    }
    // Exactly one block goes, and only from five blocks on. If the summary panel was the last part
    // added, for instance, that block is its gap of 15.
    if (!out.isEmpty() && out.size() > 4) out.removeLast();  // no space after the last section
    return out;
}

// Shows how the net tax comes about, then the tax summary, the tax on returns and a closing panel
// with the result. The first three appear only when the report has their data; the closing panel
// is always printed.
Print::Blocks tax(const TaxReport& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    titleAndPeriod(out, txt("1256"), m.period, false);

    // Read once, so the net row and the closing panel show the same figure. It is needed even when
    // m.net is empty, because the closing panel does not depend on it.
    const double netTax = m.netTaxPayable();
    // Zero counts as owed, so a net of exactly 0 is printed in red with text 1127.
    const bool owed = netTax >= 0;
    const QColor strong = owed ? red : green;
    if (m.net) {
        // Every figure that makes the net stands above it with the sign it
        // enters with, so that the column adds up to the net: the input tax
        // and the sales returns' tax are taken off the output tax, the
        // purchase returns' tax is added back.
        Table t({txt("280"), txt("688")}, headerLight, 10);
        // With an output tax of 500, an input tax of 200, 30 on sales returns and 10 on purchase
        // returns, the column reads 500, -200, -30, 10 and the net is 280.
        t.add({amountCell(Money::text(m.net->totalOutputTax), {.size = 9, .color = red}, cur), textCell(txt("1258"), {.size = 9})});
        t.add({amountCell(Money::text(-m.net->totalInputTax), {.size = 9, .color = green}, cur), textCell(txt("1259"), {.size = 9})});
        // returnsTaxRow() gives both the sign and the label, so a kind of return cannot be printed
        // with the label of one and the sign of another.
        for (const ReturnsTaxFigures& r : m.returnsTax) {
            const ReturnsTaxRow kind = returnsTaxRow(r.returnType);
            t.add({amountCell(Money::text(kind.sign * r.totalReturnsTax), {.size = 9, .color = gold}, cur),
                   textCell(kind.name, {.size = 9})});
        }
        // The net comes from netTaxPayable() and is not added up from the rows above. A change to
        // a sign in returnsTaxRow() must be matched there, or the column no longer adds up.
        t.add({amountCell(Money::text(netTax), {.size = 9, .bold = true, .color = strong}, cur),
               textCell(txt("986"), {.size = 9, .bold = true})},
              lightBlue);
        out << panel({heading(txt("1257")), Print::gap(10), t.build()}, KitPalette::Material::blue50, KitPalette::Material::blue200)
            << Print::gap(15);
    }
    if (!m.summary.isEmpty()) {
        Table t({txt("1130"), txt("1260"), txt("1261"), txt("1262"), txt("1129"), txt("1263")}, lightPurple);
        for (const TaxSummaryRow& r : m.summary) {
            // Picks only the colour: "sales_tax" is red like the output tax above, and every other
            // type is green.
            const bool onSales = r.taxType == QLatin1String("sales_tax");
            t.add({textCell(fixed(r.averageTaxRate, 2) + QLatin1Char('%')), amountCell(Money::text(r.totalAfterTax), body8(), cur),
                   amountCell(Money::text(r.totalTaxAmount), {.size = 8, .bold = true, .color = onSales ? red : green}, cur),
                   amountCell(Money::text(r.totalBeforeTax), body8(), cur), textCell(r.transactionsCount),
                   textCell(r.description)});
        }
        section(out, txt("987"), t, darkPurple);
    }
    // The same figures as in the net table, but printed without the sign, and with the returned
    // amount and the count beside them.
    if (!m.returnsTax.isEmpty()) {
        Table t({txt("1264"), txt("650"), txt("1116"), txt("688")}, lightOrange);
        for (const ReturnsTaxFigures& r : m.returnsTax)
            t.add({amountCell(Money::text(r.totalReturnsTax), {.size = 8, .bold = true, .color = gold}, cur),
                   amountCell(Money::text(r.totalReturns), body8(), cur), textCell(r.count),
                   textCell(returnsTaxRow(r.returnType).name, body8())});
        section(out, txt("1133"), t, darkOrange);
    }
    // The sign is dropped from the number, because the text and colour carry it: a net of -120
    // reads 120 in green under text 1128.
    out << panel({Print::text(txt(owed ? "1127" : "1128"), {.size = 14, .bold = true, .color = strong}, {.align = Qt::AlignHCenter}),
                  Print::gap(8),
                  Print::aligned(amount(Money::text(std::abs(netTax)), {.size = 20, .bold = true, .color = strong}, cur, 16),
                                 Qt::AlignHCenter)},
                 owed ? KitPalette::Material::red50 : KitPalette::Material::green50,
                 owed ? KitPalette::Material::red200 : KitPalette::Material::green200, 15);
    return out;
}

// Prints the net flow, the opening balance, the inflows, the outflows and a summary. Every total
// is printed as the report holds it; nothing is summed here, so the lines and totals agree only if
// the report's own figures do.
Print::Blocks cashFlow(const CashFlowReport& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    titleAndPeriod(out, txt("1178"), m.period, false);

    const double netFlow = m.netCashFlow;
    const double closing = m.closingBalance;
    const double opening = m.openingBalance;
    const double inflows = m.totalInflows;
    const double outflows = m.totalOutflows;
    const double cashReturns = m.cashReturns;
    // A net flow of zero counts as a gain and is shown in green.
    const bool gain = netFlow >= 0;
    const QColor strong = gain ? green : red;

    out << panel({headingLine(txt("1179"), badge(txt("952"), Money::text(netFlow), strong, 10, cur))},
                 gain ? KitPalette::Material::green50 : KitPalette::Material::red50,
                 gain ? KitPalette::Material::green200 : KitPalette::Material::red200)
        << Print::gap(15);
    out << panel({Print::row(QList<Print::RowItem>{{heading(txt("953"), 12), 1},
                                                   {amount(Money::text(opening), {.size = 12, .bold = true, .color = blue}, cur), 0}},
                             Print::Spread::SpaceBetween)},
                 KitPalette::Material::blue50, KitPalette::Material::blue200)
        << Print::gap(15);

    const Print::TextStyle cell9{.size = 9};
    // Inflows.
    Table in({txt("280"), txt("688")}, lightGreen, 10, 6);
    // Changes the table in place, so it has to come before the table is handed to section().
    in.border(KitPalette::Material::green200);
    for (const CashFlowLine& r : m.inflows)
        in.add({amountCell(Money::text(r.amount), cell9, cur, 12, 6), textCell(r.description, cell9, 6)});
    // Returns paid in cash stand among the inflows as a negative line: 40 is printed as -40. Zero
    // or less leaves the line out.
    if (cashReturns > 0)
        in.add({amountCell(Money::text(-cashReturns), {.size = 9, .color = red}, cur, 12, 6),
                textCell(txt("648"), cell9, 6)});
    // The total row is added even when there are no inflows, so this section is never empty and
    // needs no check like those in returns().
    in.add({amountCell(Money::text(inflows), {.size = 10, .bold = true, .color = darkGreen}, cur, 12, 6),
            textCell(txt("1068"), {.size = 10, .bold = true}, 6)},
           KitPalette::Material::green200);
    section(out, txt("1180"), in, darkGreen);

    // Outflows.
    Table outT({txt("280"), txt("688")}, lightRed, 10, 6);
    outT.border(KitPalette::Material::red200);
    // Outflows are printed with the sign they are stored with; the red heading and total mark them
    // as money going out.
    for (const CashFlowLine& r : m.outflows)
        outT.add({amountCell(Money::text(r.amount), cell9, cur, 12, 6), textCell(r.description, cell9, 6)});
    outT.add({amountCell(Money::text(outflows), {.size = 10, .bold = true, .color = darkRed}, cur, 12, 6),
              textCell(txt("1070"), {.size = 10, .bold = true}, 6)},
             KitPalette::Material::red200);
    section(out, txt("1181"), outT, darkRed);

    // Summary: the label on the left, the amount on the right.
    Table s({txt("688"), txt("945")}, headerGrey, 11, 8);
    // Goes with the order of the cells below, label first and amount second. The two tables above
    // list the amount first and do not make this call.
    s.fromTheLeft();
    s.add({textCell(txt("953"), {.size = 10}, 8), amountCell(Money::text(opening), {.size = 10}, cur, 12, 8)});
    s.add({textCell(txt("1068"), {.size = 10}, 8), amountCell(Money::text(inflows), {.size = 10, .color = green}, cur, 12, 8)});
    s.add({textCell(txt("1070"), {.size = 10}, 8), amountCell(Money::text(outflows), {.size = 10, .color = red}, cur, 12, 8)});
    // The text colour and the row's ground both follow the sign of the net flow, as in the panel
    // at the top.
    s.add({textCell(txt("1182"), {.size = 10, .bold = true}, 8),
           amountCell(Money::text(netFlow), {.size = 10, .bold = true, .color = strong}, cur, 12, 8)},
          gain ? lightGreen : lightRed);
    // The closing balance is coloured by its own sign, not by that of the net flow: a closing
    // balance of -70 stays red even when a net flow of 30 is green.
    s.add({textCell(txt("954"), {.size = 11, .bold = true}, 8),
           amountCell(Money::text(closing), {.size = 11, .bold = true, .color = closing >= 0 ? green : red}, cur, 14, 8)},
          KitPalette::Material::yellow100);
    // The last panel of the document, so no gap is added after it.
    out << panel({s.build()}, KitPalette::Material::grey50, headerGrey);
    return out;
}

}  // namespace FinancialReportDocs
