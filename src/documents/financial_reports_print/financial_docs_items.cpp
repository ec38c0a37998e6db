// The suppliers, customers, best-selling products and inventory documents.

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/financial_reports_print/financial_report_docs.h"
#include "documents/financial_reports_print/report_doc_kit.h"
#include "core/constant/kit_palette.h"
#include "core/functions/money.h"

namespace FinancialReportDocs {

namespace {

// The general statistics box of the parties documents: the labels of the
// active parties, the invoices, the total, the average and the balance.
Print::BlockPtr partyStatistics(const PartyStatistics& stats, const QImage& cur, const QList<const char*>& labels,
                                const QColor& fill, const QColor& border) {
    using namespace FinDoc;
    // Two columns, the value first and its label second; each statistic becomes one row.
    Table t({txt("1186"), txt("688")}, headerLight, 10);
    // The order is fixed: parties, invoices, total, average, balance. The labels are matched to it
    // by position alone, so a value inserted here needs a label at the same place in both
    // suppliers() and customers().
    const QList<Print::BlockPtr> values = {
        textCell(stats.activeParties, {.size = 9}),
        textCell(stats.totalInvoices, {.size = 9}),
        amountCell(fixed(stats.totalAmount, 2), {.size = 9, .color = green}, cur),
        amountCell(fixed(stats.averageInvoiceValue, 2), {.size = 9, .color = Qt::black}, cur),
        amountCell(fixed(stats.totalOutstandingBalance, 2), {.size = 9, .color = red}, cur),
    };
    // The loop runs over the values, so labels must hold at least as many entries, which is five;
    // QList::at() does not allow an index past the end. Extra labels would be ignored.
    for (int i = 0; i < values.size(); ++i) t.add({values.at(i), textCell(txt(labels.at(i)), {.size = 9})});
    return panel({heading(txt("1199")), Print::gap(10), t.build()}, fill, border);
}

// The two ranking tables of the parties documents: the average invoice with
// one decimal, the amount and count columns in the order given.
void partyRanking(Print::Blocks& out, const QList<PartyRankRow>& rows, const QImage& cur, const char* headingKey,
                  const QColor& headingColour, const QColor& ground, bool byCount, const char* amountHeader,
                  const char* nameHeader) {
    using namespace FinDoc;
    // Leaves before anything is added, so an empty ranking has no heading either.
    if (rows.isEmpty()) return;
    // byCount swaps the second and third columns: by count the amount comes before the number of
    // invoices, by amount it comes after. The two branches in the loop must make the same swap, or
    // figures end up under the wrong header.
    Table t = byCount ? Table({txt("970"), txt(amountHeader), txt("286"), txt("1097"), txt(nameHeader)}, ground)
                      : Table({txt("970"), txt("286"), txt(amountHeader), txt("1097"), txt(nameHeader)}, ground);
    // The rows are printed as they come. Nothing is sorted here, so the report must already hold
    // them in ranking order.
    for (const PartyRankRow& r : rows) {
        const Print::BlockPtr avg = amountCell(Money::text(r.averageInvoiceAmount), body8(), cur, 10);
        // Two decimals through fixed(), while the average beside it goes through Money::text(), so
        // the two columns can differ in form.
        const QString amountText = fixed(r.amount, 2);
        const Print::BlockPtr phone = textCell(r.phone);
        const Print::BlockPtr name = textCell(r.name);
        // The figure the table is ranked by is the bold, coloured one: the count in blue or the
        // amount in green.
        if (byCount)
            t.add({avg, amountCell(amountText, body8(), cur, 10), textCell(r.invoicesCount, {.size = 8, .bold = true, .color = blue}),
                   phone, name});
        else
            t.add({avg, textCell(r.invoicesCount), amountCell(amountText, {.size = 8, .bold = true, .color = green}, cur, 10), phone,
                   name});
    }
    section(out, txt(headingKey), t, headingColour);
}

void partyBalances(Print::Blocks& out, const QList<PartyBalanceRow>& rows, const QImage& cur, const char* headingKey,
                   const char* nameHeader) {
    using namespace FinDoc;
    // With no open balances the whole section is left out, heading included.
    if (rows.isEmpty()) return;
    Table t({txt("1205"), txt("1206"), txt("1207"), txt("1097"), txt(nameHeader)}, lightRed);
    // The bold red figure is the outstanding balance; the deferred total and its number of
    // invoices stand beside it in plain style. As in the rankings, the order is that of the
    // report.
    for (const PartyBalanceRow& r : rows)
        t.add({amountCell(Money::text(r.totalDeferredAmount), body8(), cur, 10), textCell(r.deferredInvoicesCount),
               amountCell(Money::text(r.outstandingBalance), {.size = 8, .bold = true, .color = red}, cur, 10),
               textCell(r.phone), textCell(r.name)});
    section(out, txt(headingKey), t, darkRed);
}

// What tells the suppliers and customers documents apart in their common
// opening: title, statistics, the two rankings and the open balances.
struct PartyDoc {
    // The char pointers here are translation keys, looked up only when a block is made. Both
    // callers fill the struct by field name, and C++ wants those names in the order of
    // declaration, so moving a field means changing the callers too.
    const char* title;
    // Five keys, in the order partyStatistics() lists its values: parties, invoices, total,
    // average, balance.
    QList<const char*> statLabels;
    QColor statsFill;
    QColor statsBorder;
    const char* topByAmountHeading;
    const char* topByCountHeading;
    // Used as a column header in both rankings, where its place depends on the order of the
    // ranking.
    const char* amountHeader;
    // Used in three tables: both rankings and the open balances.
    const char* nameHeader;
    const char* balancesHeading;
};

// Takes only the part that both reports have in common, so each caller passes its whole report and
// then adds its own tables below. The title and statistics are always printed; the other three
// parts drop out when their lists are empty.
void partyOpening(Print::Blocks& out, const PartyReportOpening& m, const QImage& cur, const PartyDoc& d) {
    using namespace FinDoc;
    titleAndPeriod(out, txt(d.title), m.period, false);
    out << partyStatistics(m.stats, cur, d.statLabels, d.statsFill, d.statsBorder) << Print::gap(15);
    // The flag and the colours belong together: false ranks by amount under a green heading, true
    // ranks by count under a blue one.
    partyRanking(out, m.topByAmount, cur, d.topByAmountHeading, darkGreen, lightGreen, false, d.amountHeader, d.nameHeader);
    partyRanking(out, m.topByCount, cur, d.topByCountHeading, darkBlue, lightBlue, true, d.amountHeader, d.nameHeader);
    partyBalances(out, m.balances, cur, d.balancesHeading, d.nameHeader);
}

}  // namespace

// The common opening comes first, followed by the two tables only suppliers have: payment methods
// and new suppliers.
Print::Blocks suppliers(const SuppliersReport& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    // The key 975 is given twice on purpose of the layout: once as the label of the total in the
    // statistics and once as the amount column of the rankings.
    partyOpening(out, m, cur,
                 {.title = "1210",
                  .statLabels = {"1211", "1089", "975", "1201", "1202"},
                  .statsFill = KitPalette::Material::green50,
                  .statsBorder = KitPalette::Material::green200,
                  .topByAmountHeading = "1213",
                  .topByCountHeading = "1214",
                  .amountHeader = "975",
                  .nameHeader = "1168",
                  .balancesHeading = "1215"});

    if (!m.paymentMethods.isEmpty()) {
        Table t({txt("1216"), txt("286"), txt("1217"), txt("274")}, lightPurple);
        // The method is stored as a code or name and goes through paymentMethodText() before it is
        // printed, unlike the other cells, which show their values directly.
        for (const SupplierPaymentRow& r : m.paymentMethods)
            t.add({amountCell(Money::text(r.totalAmount), {.size = 8, .bold = true, .color = purple}, cur, 10),
                   textCell(r.invoicesCount), textCell(r.uniqueSuppliers), textCell(paymentMethodText(r.method))});
        section(out, txt("1104"), t, darkPurple);
    }
    // Suppliers without purchases are not filtered out here; each row in the list is printed with
    // whatever amount and count it holds.
    if (!m.newSuppliers.isEmpty()) {
        Table t({txt("975"), txt("1219"), txt("1220"), txt("1097"), txt("1168")}, lightOrange);
        for (const NewSupplierRow& r : m.newSuppliers)
            t.add({amountCell(Money::text(r.totalPurchased), {.size = 8, .color = gold}, cur, 10), textCell(r.purchasesCount),
                   textCell(r.registrationDate), textCell(r.phone), textCell(r.name)});
        section(out, txt("1218"), t, darkOrange);
    }
    return out;
}

// Same opening as suppliers(), with its own keys and blue statistics, followed by one table of
// customer accounts.
Print::Blocks customers(const CustomersReport& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    partyOpening(out, m, cur,
                 {.title = "1198",
                  .statLabels = {"1200", "1089", "963", "1201", "1202"},
                  .statsFill = KitPalette::Material::blue50,
                  .statsBorder = KitPalette::Material::blue200,
                  .topByAmountHeading = "1203",
                  .topByCountHeading = "1204",
                  .amountHeader = "963",
                  .nameHeader = "1156",
                  .balancesHeading = "1093"});

    if (!m.accounts.isEmpty()) {
        // Six columns have to fit, so this table uses smaller type and a padding of 4. The same
        // padding is passed to the table and to each cell; change them together.
        const Print::TextStyle small{.size = 7};
        Table t({txt("75"), txt("1209"), txt("422"), txt("278"), txt("1097"), txt("418")}, headerGrey, 8, 4);
        for (const CustomerAccountRow& r : m.accounts) {
            // Only a balance above zero is red. Zero and negative balances stay black, so -50 is
            // not marked.
            const double balance = r.currentBalance;
            t.add({amountCell(fixed(balance, 2), {.size = 7, .color = balance > 0 ? red : QColor(Qt::black)}, cur, 10, 4),
                   amountCell(Money::text(r.totalPayments), small, cur, 10, 4),
                   amountCell(Money::text(r.totalPurchases), small, cur, 10, 4), textCell(r.totalInvoices, small, 4),
                   textCell(r.phone, small, 4), textCell(r.name, small, 4)});
        }
        // Nothing follows this table, so it is added without a gap after it instead of through
        // section().
        out << heading(txt("1208")) << Print::gap(8) << t.build();
    }
    return out;
}

// Prints the revenue, a small summary and then the list of products. The figures in the first two
// parts come from the report and are not worked out from the rows below.
Print::Blocks topSelling(const TopSellingReport& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    titleAndPeriod(out, txt("1192"), m.period, false);
    // Used in the badge and in the last summary row, both with two decimals, so the two always
    // read alike.
    const double revenue = m.totalRevenue;

    out << panel({headingLine(txt("1193"), badge(txt("1087"), fixed(revenue, 2), blue, 10, cur))},
                 KitPalette::Material::blue50, KitPalette::Material::blue200)
        << Print::gap(15);

    const Print::TextStyle ten{.size = 10};
    Table t({txt("1194"), txt("1186")}, headerGrey, 11);
    // The rows below put the label first and the value second, which goes with this call.
    t.fromTheLeft();
    t.add({textCell(txt("1195"), ten), textCell(QString::number(m.uniqueProducts), ten)});
    // Printed with no decimals, so a total with a fraction does not show it here, although single
    // products may show theirs through quantityText().
    t.add({textCell(txt("1196"), ten), textCell(fixed(m.totalQuantity, 0), ten)});
    t.add({textCell(txt("1197"), ten), amountCell(fixed(m.averageUnitPrice, 2), ten, cur)});
    t.add({textCell(txt("963"), {.size = 11, .bold = true}),
           amountCell(fixed(revenue, 2), {.size = 11, .bold = true, .color = blue}, cur)},
          lightBlue);
    out << panel({t.build()}, KitPalette::Material::grey50, headerGrey) << Print::gap(15);

    out << heading(txt("935"), 14, darkBlue) << Print::gap(8);
    // Without products a note takes the place of the table and the function ends here. The revenue
    // and the summary above are still printed.
    if (m.items.isEmpty()) {
        out << panel({Print::text(txt("966"), {.size = 12, .color = greyNote}, {.align = Qt::AlignHCenter})},
                     KitPalette::Material::grey100, headerGrey, 20);
        return out;
    }
    const Print::TextStyle nine{.size = 9};
    Table items15({txt("961"), txt("962"), txt("963"), txt("964"), txt("965")}, lightBlue, 10);
    // One share per column, in the order of the headers. They add up to 6.5, so the product name
    // gets 2 of 6.5 parts and the category 1.5. A new column needs a share here as well.
    items15.shares({2, 1, 1, 1, 1.5}).border(headerGrey).fromTheLeft();
    // quantityText() gets both the number and the written form of the quantity. A product without
    // a category shows text 457.
    for (const TopSellingRow& r : m.items)
        items15.add({textCell(r.productName, nine), textCell(quantityText(r.quantitySold, r.quantityWritten), nine),
                     amountCell(Money::text(r.totalRevenue), nine, cur), amountCell(Money::text(r.averagePrice), nine, cur),
                     textCell(r.categoryName.value_or(txt("457")), nine)});
    out << items15.build();
    return out;
}

// Two panels of figures come first and are always printed; after them come up to five tables, each
// left out when its list is empty.
Print::Blocks inventory(const InventoryValuationReport& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    // Both helpers give figures the same size and weight and leave only the colour to the caller.
    // This one is for money: two decimals and the currency image.
    auto value = [&](double v, const QColor& colour) {
        return amount(fixed(v, 2), {.size = 12, .bold = true, .color = colour}, cur);
    };
    // For counts, which arrive as text. isolateIfNeutral() is there so that digits or signs
    // without a direction of their own are not reordered by the text around them.
    auto count = [&](const QString& c, const QColor& colour) {
        return Print::text(isolateIfNeutral(c), {.size = 12, .bold = true, .color = colour}, {.align = Qt::AlignHCenter});
    };
    // Only the title, without a period line as in the other documents.
    out << title(txt("1183")) << Print::gap(15);
    out << panel({heading(txt("1184")), Print::gap(10),
                  figureLine({figure(txt("1185"), value(m.totalInventoryValue, green)),
                              figure(txt("228"), count(m.totalItemsCount, blue)),
                              figure(txt("958"), value(m.totalAddonsValue, gold))})},
                 KitPalette::Material::blue50, KitPalette::Material::blue200)
        << Print::gap(15);
    // Mixes money and counts in one line, so each figure must use the matching helper: value()
    // takes a number, count() takes text.
    out << panel({figureLine({figure(txt("959"), value(m.grandTotalValue, red)),
                              figure(txt("1074"), value(m.averageItemValue, purple)),
                              figure(txt("1075"), count(m.lowStockCount, gold)),
                              figure(txt("1076"), count(m.zeroStockCount, red))})},
                 KitPalette::Material::grey50, headerLight)
        << Print::gap(15);

    // Stock levels and categories use the same row type; this table leaves out the total quantity,
    // which only the category table shows.
    if (!m.levels.isEmpty()) {
        Table t({txt("1153"), txt("1186"), txt("1044"), txt("1187")});
        for (const StockShareRow& r : m.levels)
            t.add({textCell(percent(r.percentage)), amountCell(Money::text(r.value), body8(), cur), textCell(r.itemsCount),
                   textCell(r.name)});
        section(out, txt("1078"), t);
    }
    if (!m.categories.isEmpty()) {
        Table t({txt("1153"), txt("1186"), txt("59"), txt("1044"), txt("94")});
        // The percentages are printed as stored. They are not recalculated from the values, so
        // they add up only as well as the report's figures do.
        for (const StockShareRow& r : m.categories)
            t.add({textCell(percent(r.percentage)), amountCell(Money::text(r.value), {.size = 8, .bold = true, .color = green}, cur),
                   textCell(r.totalQuantity), textCell(r.itemsCount), textCell(r.name)});
        section(out, txt("1081"), t);
    }
    // The heading says ten: the table stops there.
    if (!m.mostValuable.isEmpty()) {
        const Print::TextStyle small{.size = 7};
        Table t({txt("95"), txt("94"), txt("1186"), txt("58"), txt("59"), txt("961")});
        for (const StockItemRow& r : m.mostValuable)
            t.add({textCell(r.branchName, small), textCell(r.categoryName, small),
                   amountCell(Money::text(r.totalValue), {.size = 7, .bold = true, .color = green}, cur, 10),
                   amountCell(Money::text(r.unitPrice), small, cur, 10), textCell(r.quantity, small), textCell(r.productName, small)});
        section(out, txt("1188"), t);
    }
    if (!m.lowStock.isEmpty()) {
        // The quantity is the emphasised figure here, not the value, since it is what puts an item
        // in this list.
        Table t({txt("1186"), txt("58"), txt("59"), txt("961")}, lightOrange);
        for (const StockItemRow& r : m.lowStock)
            t.add({amountCell(Money::text(r.totalValue), body8(), cur, 10), amountCell(Money::text(r.unitPrice), body8(), cur, 10),
                   textCell(r.quantity, {.size = 8, .bold = true, .color = gold}), textCell(r.productName)});
        section(out, txt("1189"), t, darkOrange);
    }
    if (!m.zeroStock.isEmpty()) {
        // There is no quantity or total value column, as both would be zero for these items. The
        // unit price, branch and category are shown instead.
        Table t({txt("1191"), txt("95"), txt("94"), txt("961")}, lightRed);
        for (const StockItemRow& r : m.zeroStock)
            t.add({amountCell(Money::text(r.unitPrice), body8(), cur, 10), textCell(r.branchName), textCell(r.categoryName),
                   textCell(r.productName, {.size = 8, .color = red})});
        // The last table of the document, added by hand so that no gap follows it.
        out << heading(txt("1190"), 14, darkRed) << Print::gap(8) << t.build();
    }
    return out;
}

}  // namespace FinancialReportDocs
