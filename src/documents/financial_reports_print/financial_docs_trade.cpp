// The sales, purchases and profit and loss documents.

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/financial_reports_print/financial_report_docs.h"
#include "documents/financial_reports_print/financial_report_print.h"
#include "documents/financial_reports_print/report_doc_kit.h"
#include "core/constant/kit_palette.h"
#include "core/functions/money.h"

namespace FinancialReportDocs {

namespace {

using namespace FinDoc;

// The caller picks the fill because the same sign means opposite things: for growth, sales()
// passes green and purchases() red. The number is formatted to one decimal, so 12.34 prints as
// 12.3%.
Print::BlockPtr growthBadge(double growth, const QColor& fill) {
    return FinDoc::badge(txt("1038"), fixed(growth, 1) + QLatin1Char('%'), fill);
}

// The amount breakdown of the sales and purchases documents.
Print::BlockPtr breakdown(const TradeBreakdown& b, const QImage& cur, const QColor& discountColour, const QColor& totalColour,
                          const QColor& totalGround) {
    // Subtotal and total print in every case, discount and tax only when above 0: a subtotal of
    // 100 without discount, a tax of 15 and a total of 115 give three rows. The total is taken
    // from b and not worked out from the rows, so they agree only if the data does.
    Table t({txt("280"), txt("688")}, headerLight);
    t.add({amountCell(Money::text(b.subtotal), body8(), cur), textCell(txt("1054"))});
    // The colour depends on the side: sales() passes red for a discount given, purchases() green
    // for one received.
    if (b.totalDiscount > 0)
        t.add({amountCell(Money::text(b.totalDiscount), {.size = 8, .color = discountColour}, cur), textCell(txt("1055"))});
    if (b.totalTax > 0) t.add({amountCell(Money::text(b.totalTax), body8(), cur), textCell(txt("1056"))});
    t.add({amountCell(Money::text(b.totalAmount), {.size = 9, .bold = true, .color = totalColour}, cur),
           textCell(txt("1057"), {.size = 8, .bold = true})},
          totalGround);
    return panel({heading(txt("1053"), 12), Print::gap(8), t.build()}, KitPalette::Material::grey50, headerLight);
}

}  // namespace

// Appends the blocks in print order: key figures, amount breakdown, four optional tables, then the
// invoices. An optional table vanishes with its heading when its list is empty, whereas an empty
// invoice list is stated with a note.
Print::Blocks sales(const SalesReport& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    titleAndPeriod(out, txt("1152"), m.period, true);

    const double growth = m.growthRate;
    // Growth of exactly 0 counts as good here and gets green; purchases() makes the same test with
    // the colours turned round.
    out << panel({headingLine(txt("669"), growthBadge(growth, growth >= 0 ? green : red)), Print::gap(12),
                  figureLine({figure(txt("670"), amount(Money::text(m.amounts.totalAmount),
                                                        {.size = 12, .bold = true, .color = green}, cur, 14)),
                              figure(txt("286"), Print::text(isolateIfNeutral(m.invoiceCount),
                                                             {.size = 12, .bold = true, .color = blue})),
                              figure(txt("970"), amount(Money::text(m.averageInvoiceValue), {.size = 12, .bold = true, .color = gold}, cur, 14))})},
                 KitPalette::Material::blue50, KitPalette::Material::blue200)
        << Print::gap(15);
    out << breakdown(m.amounts, cur, red, green, lightGreen) << Print::gap(15);

    if (!m.paymentMethods.isEmpty()) {
        Table t({txt("1153"), txt("1044"), txt("280"), txt("1150"), txt("274")});
        // The printed kind is settled by saleKindOf from the method and the kind together, so
        // r.kind alone does not decide this column.
        for (const ReportPaymentRow& r : m.paymentMethods)
            t.add({textCell(percent(r.percentage)), textCell(r.count), amountCell(Money::text(r.amount), body8(), cur),
                   textCell(paymentKindText(saleKindOf(r.method, r.kind))), textCell(paymentMethodText(r.method))});
        section(out, txt("1033"), t);
    }
    if (!m.topCustomers.isEmpty()) {
        Table t({txt("970"), txt("286"), txt("1155"), txt("1156")});
        // value_or replaces a name that is absent; one that is present but empty is kept and
        // leaves the cell blank.
        for (const ReportPartyRow& r : m.topCustomers)
            t.add({amountCell(Money::text(r.averageInvoice), body8(), cur), textCell(r.invoiceCount),
                   amountCell(Money::text(r.totalSpent), {.size = 8, .bold = true, .color = green}, cur),
                   textCell(r.name.value_or(txt("457")))});
        section(out, txt("1154"), t);
    }
    if (!m.topProducts.isEmpty()) {
        Table t({txt("286"), txt("964"), txt("1087"), txt("59"), txt("961")});
        // quantityText receives both totalQuantity and quantityWritten, while purchases() prints
        // from the number alone.
        for (const ReportProductRow& r : m.topProducts)
            t.add({textCell(r.invoiceCount), amountCell(Money::text(r.averagePrice), body8(), cur),
                   amountCell(Money::text(r.totalRevenue), {.size = 8, .bold = true, .color = green}, cur),
                   textCell(quantityText(r.totalQuantity, r.quantityWritten)), textCell(r.productName)});
        section(out, txt("1157"), t);
    }
    if (!m.days.isEmpty()) {
        Table t({txt("970"), txt("1044"), txt("420"), txt("567"), txt("943")});
        // The day name is optional and is dereferenced only when present. A missing one is handed
        // on as an invalid QVariant, which differs from an empty string.
        for (const ReportDayRow& r : m.days)
            t.add({amountCell(Money::text(r.average), body8(), cur), textCell(r.count),
                   amountCell(Money::text(r.total), body8(), cur),
                   textCell(FinancialReportPrint::dayNameText(r.dayName ? QVariant(*r.dayName) : QVariant())),
                   textCell(r.date)});
        section(out, txt("1151"), t);
    }
    // The invoice table comes last and this branch leaves the function early, so a new section
    // must go above it, or reports without invoices would lose it.
    if (m.invoices.isEmpty()) {
        out << note(txt("1027"));
        return out;
    }
    Table t({txt("274"), txt("418"), txt("945"), txt("231"), txt("942")});
    // Method and kind share one cell here through paymentRowText, where the payment methods table
    // gives each its own column. A missing customer name falls back to key 1009, not to the 457
    // used for the top customers.
    for (const ReportInvoiceRow& r : m.invoices)
        t.add({textCell(paymentRowText(r.method, r.kind)), textCell(r.partyName.value_or(txt("1009"))),
               amountCell(Money::text(r.finalAmount), body8(), cur), textCell(datePart(r.createdAt)), textCell(r.id)});
    out << heading(txt("1165")) << Print::gap(8) << t.build();
    return out;
}

// Follows the same order as sales() with its own keys and colours. Its payment table has four
// columns instead of five, because only the method is shown and not the kind.
Print::Blocks purchases(const PurchasesReport& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    titleAndPeriod(out, txt("1166"), m.period, true);

    // Rising purchases are money going out: red.
    const double growth = m.growthRate;
    // Growth of 0 passes the >= test too, so an unchanged total gets the red badge.
    out << panel({headingLine(txt("1060"), growthBadge(growth, growth >= 0 ? red : green)), Print::gap(12),
                  figureLine({figure(txt("975"), amount(Money::text(m.amounts.totalAmount),
                                                        {.size = 12, .bold = true, .color = gold}, cur, 14)),
                              figure(txt("286"), Print::text(isolateIfNeutral(m.invoiceCount),
                                                             {.size = 12, .bold = true, .color = blue})),
                              figure(txt("970"), amount(Money::text(m.averageInvoiceValue),
                                                        {.size = 12, .bold = true, .color = red}, cur, 14))})},
                 KitPalette::Material::orange50, KitPalette::Material::orange200)
        << Print::gap(15);
    // The colours are turned round against sales(): a discount lowers what is paid and is green,
    // and the total is gold.
    out << breakdown(m.amounts, cur, green, gold, lightOrange) << Print::gap(15);

    if (!m.paymentMethods.isEmpty()) {
        Table t({txt("1153"), txt("1044"), txt("280"), txt("946")});
        for (const ReportPaymentRow& r : m.paymentMethods)
            t.add({textCell(percent(r.percentage)), textCell(r.count), amountCell(Money::text(r.amount), body8(), cur),
                   textCell(paymentMethodText(r.method))});
        section(out, txt("1061"), t);
    }
    if (!m.topSuppliers.isEmpty()) {
        Table t({txt("970"), txt("286"), txt("975"), txt("1168")});
        for (const ReportPartyRow& r : m.topSuppliers)
            t.add({amountCell(Money::text(r.averageInvoice), body8(), cur), textCell(r.invoiceCount),
                   amountCell(Money::text(r.totalSpent), {.size = 8, .bold = true, .color = gold}, cur),
                   textCell(r.name.value_or(txt("457")))});
        section(out, txt("1167"), t);
    }
    if (!m.topProducts.isEmpty()) {
        // The 4 given to the table is repeated on each of its cells, so change them together.
        // Arguments go by position: an amount cell must spell out 12 to reach the 4, and a text
        // cell must name body8().
        Table t({txt("286"), txt("964"), txt("1170"), txt("59"), txt("961")}, headerGrey, 9, 4);
        // A missing quantity counts as 0 and prints just like a real zero. The figure is formatted
        // with no decimals.
        for (const ReportProductRow& r : m.topProducts)
            t.add({textCell(r.invoiceCount, body8(), 4), amountCell(Money::text(r.averagePrice), body8(), cur, 12, 4),
                   amountCell(Money::text(r.totalRevenue), {.size = 8, .bold = true, .color = gold}, cur, 12, 4),
                   textCell(fixed(r.totalQuantity.value_or(0), 0), body8(), 4), textCell(r.productName, body8(), 4)});
        section(out, txt("1169"), t);
    }
    if (!m.days.isEmpty()) {
        Table t({txt("970"), txt("1044"), txt("422"), txt("567"), txt("943")});
        for (const ReportDayRow& r : m.days)
            t.add({amountCell(Money::text(r.average), body8(), cur), textCell(r.count),
                   amountCell(Money::text(r.total), body8(), cur),
                   textCell(FinancialReportPrint::dayNameText(r.dayName ? QVariant(*r.dayName) : QVariant())),
                   textCell(r.date)});
        section(out, txt("1171"), t);
    }
    // Ends the document early as in sales(), so sections added later belong above this check.
    if (m.invoices.isEmpty()) {
        out << note(txt("1026"));
        return out;
    }
    // Repeats the 4 on table and cells like the products table. A missing supplier name falls back
    // to key 457, the same as in the top suppliers table.
    Table t({txt("274"), txt("279"), txt("280"), txt("943"), txt("230")}, headerGrey, 9, 4);
    for (const ReportInvoiceRow& r : m.invoices)
        t.add({textCell(paymentMethodText(r.method), body8(), 4), textCell(r.partyName.value_or(txt("457")), body8(), 4),
               amountCell(Money::text(r.finalAmount), body8(), cur, 12, 4), textCell(datePart(r.createdAt), body8(), 4),
               textCell(r.id, body8(), 4)});
    out << heading(txt("1172")) << Print::gap(8) << t.build();
    return out;
}

// Prints three panels in every case, for the result, the revenue and the costs, then up to three
// tables. There is no early return and no note, so a period without activity still shows the
// panels with their zeros. Revenue, costs, net and margin come ready in m.figures and are not
// computed here.
Print::Blocks profitLoss(const ProfitLossReport& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    const ProfitLossFigures& f = m.figures;
    // Decides the label, tints and borders in one place, so they cannot contradict each other. A
    // net of exactly 0 counts as profit and prints green with key 1022, while -0.01 turns the
    // panel red with key 1023.
    const bool profit = f.net >= 0;
    Print::Blocks out;
    titleAndPeriod(out, txt("1145"), m.period, true);

    const QColor strong = profit ? green : red;
    Table summary({txt("945"), txt("688")}, headerGrey, 10);
    summary.add({amountCell(fixed(f.revenue, 2), {.size = 10, .bold = true, .color = green}, cur, 14),
                 textCell(txt("1146"), {.size = 10})});
    summary.add({amountCell(fixed(f.costs, 2), {.size = 10, .bold = true, .color = red}, cur, 14),
                 textCell(txt("911"), {.size = 10})});
    summary.add({amountCell(fixed(f.net, 2), {.size = 11, .bold = true, .color = strong}, cur, 14),
                 textCell(txt("1021") + QLatin1Char(' ') + txt(profit ? "1022" : "1023"), {.size = 10, .bold = true})},
                profit ? lightGreen : lightRed);
    // The margin badge takes its colour from the sign of the net result, not from the margin
    // itself.
    out << panel({headingLine(txt("1020"), badge(txt("927"), fixed(f.margin, 2) + QLatin1Char('%'), strong, 10)), Print::gap(10), summary.build()},
                 profit ? KitPalette::Material::green50 : KitPalette::Material::red50,
                 profit ? KitPalette::Material::green200 : KitPalette::Material::red200)
        << Print::gap(15);

    Table revenue({txt("1044"), txt("280"), txt("687")}, lightGreen);
    revenue.add({textCell(m.salesCount), amountCell(Money::text(f.revenue), body8(), cur), textCell(txt("998"))});
    // Returns stand beside the revenue as a red row of their own. Nothing is subtracted here, so
    // whether they are already taken off f.revenue is settled before m arrives.
    revenue.add({textCell(m.returnsCount), amountCell(Money::text(m.totalReturns), {.size = 8, .color = red}, cur),
                 textCell(txt("566"))});
    // Tax has no count, so a dash fills that column and keeps three cells under the three headers.
    // At 0 the row is left out.
    if (m.taxCollected > 0)
        revenue.add({textCell(QStringLiteral("-")), amountCell(Money::text(m.taxCollected), body8(), cur), textCell(txt("1148"))});
    out << panel({heading(txt("1147"), 12, darkGreen), Print::gap(8), revenue.build()}, KitPalette::Material::green50,
                 KitPalette::Material::green200)
        << Print::gap(15);

    Table costs({txt("1044"), txt("280"), txt("687")}, lightRed);
    // The three cost rows print even at zero, unlike the tax row above. f.costs in the summary is
    // a separate figure and is not added up from them.
    costs.add({textCell(m.purchasesCount), amountCell(fixed(f.purchases, 2), body8(), cur), textCell(txt("422"))});
    costs.add({textCell(m.expensesCount), amountCell(fixed(f.expenses, 2), body8(), cur), textCell(txt("433"))});
    costs.add({textCell(m.salaryPaymentsCount), amountCell(fixed(f.salaries, 2), body8(), cur), textCell(txt("875"))});
    out << panel({heading(txt("1149"), 12, darkRed), Print::gap(8), costs.build()}, KitPalette::Material::red50,
                 KitPalette::Material::red200)
        << Print::gap(15);

    if (!m.paymentMethods.isEmpty()) {
        Table t({txt("1044"), txt("280"), txt("1150"), txt("274")});
        // There is no percentage column here, so the row has one cell fewer than its counterpart
        // in sales(); the kind is settled by saleKindOf in the same way.
        for (const ReportPaymentRow& r : m.paymentMethods)
            t.add({textCell(r.count), amountCell(Money::text(r.amount), body8(), cur),
                   textCell(paymentKindText(saleKindOf(r.method, r.kind))), textCell(paymentMethodText(r.method))});
        section(out, txt("1033"), t);
    }
    if (!m.expensesByCategory.isEmpty()) {
        Table t({txt("1044"), txt("280"), txt("965")});
        for (const ReportExpenseCategoryRow& r : m.expensesByCategory)
            t.add({textCell(r.count), amountCell(Money::text(r.amount), body8(), cur), textCell(r.category)});
        section(out, txt("1034"), t);
    }
    if (!m.days.isEmpty()) {
        Table t({txt("1044"), txt("420"), txt("943")});
        // Uses the same row type as the daily tables of sales() and purchases() but leaves out the
        // average and the day name, so an absent day name needs no handling here.
        for (const ReportDayRow& r : m.days)
            t.add({textCell(r.count), amountCell(Money::text(r.total), body8(), cur), textCell(r.date)});
        out << heading(txt("1151")) << Print::gap(8) << t.build();
    }
    return out;
}

}  // namespace FinancialReportDocs
