// The returns, tax and cash flow documents.

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/financial_reports_print/financial_report_docs.h"
#include "documents/financial_reports_print/report_doc_kit.h"
#include "core/constant/kit_palette.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"

namespace FinancialReportDocs {

namespace {

struct ReturnsSection {
    const char* list;
    const char* heading;
    int limit;
    QColor headingColour;
    QColor header;
    QColor amount;
};

}  // namespace

Print::Blocks returns(const QVariantMap& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    titleAndPeriodMap(out, txt("1221"), m);

    const QList<QVariantMap> summary = rowsOf(m, "returns_summary");
    if (!summary.isEmpty()) {
        Table t({txt("1117"), txt("1216"), txt("1116"), txt("1222")}, headerLight, 10, 6);
        for (const QVariantMap& r : summary)
            t.add({amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("average_return_amount")))), {.size = 9}, cur, 12, 6),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_amount")))), {.size = 9, .bold = true, .color = gold}, cur, 12, 6),
                   textCell(countText(r.value(QStringLiteral("total_returns"))), {.size = 9}, 6),
                   textCell(textOf(r.value(QStringLiteral("return_type_name"))), {.size = 9}, 6)});
        out << panel({heading(txt("980")), Print::gap(10), t.build()}, KitPalette::Material::orange50, KitPalette::Material::orange200)
            << Print::gap(15);
    }
    const QVariantMap rate = mapAt(m, "return_rate_analysis");
    if (!rate.isEmpty()) {
        Table t({txt("1153"), txt("280"), txt("688")}, headerLight, 10, 6);
        t.add({textCell(percent(rate.value(QStringLiteral("return_rate_percentage"))), {.size = 9, .color = red}, 6),
               textCell(countText(rate.value(QStringLiteral("total_returns"))), {.size = 9}, 6),
               textCell(txt("1119"), {.size = 9}, 6)});
        t.add({textCell(percent(rate.value(QStringLiteral("return_amount_percentage"))), {.size = 9, .color = red}, 6),
               amountCell(Money::text(JsonRead::groupedDouble(rate.value(QStringLiteral("total_return_amount")))), {.size = 9}, cur, 12, 6),
               textCell(txt("1120"), {.size = 9}, 6)});
        out << panel({heading(txt("1118")), Print::gap(10), t.build()}, KitPalette::Material::red50, KitPalette::Material::red200)
            << Print::gap(15);
    }

    const QList<ReturnsSection> recent = {
        {"sales_returns", "1223", 15, darkBlue, lightBlue, blue},
        {"purchase_returns", "1225", 15, darkGreen, lightGreen, green},
    };
    for (const ReturnsSection& s : recent) {
        const bool sales = QLatin1String(s.list) == QLatin1String("sales_returns");
        const QList<QVariantMap> rows = rowsOf(m, s.list, s.limit);
        if (rows.isEmpty()) continue;
        Table t({txt("231"), txt("1224"), txt("280"), txt(sales ? "418" : "122"), txt("507")}, s.header);
        for (const QVariantMap& r : rows)
            t.add({textCell(textOf(r.value(QStringLiteral("return_date")))), textCell(textOf(r.value(QStringLiteral("refund_method")))),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("final_return_amount")))), {.size = 8, .bold = true, .color = s.amount}, cur),
                   textCell(textOf(r.value(sales ? QStringLiteral("customer_name") : QStringLiteral("supplier_name")), txt("457"))),
                   textCell(textOf(r.value(QStringLiteral("return_id"))))});
        section(out, txt(s.heading), t, s.headingColour);
    }
    const QList<ReturnsSection> products = {
        {"most_returned_sales_products", "1249", 10, darkRed, lightRed, red},
        {"most_returned_purchase_products", "1253", 10, darkPurple, lightPurple, purple},
    };
    for (const ReturnsSection& s : products) {
        const QList<QVariantMap> rows = rowsOf(m, s.list, s.limit);
        if (rows.isEmpty()) continue;
        Table t({txt("964"), txt("1250"), txt("1216"), txt("1251"), txt("1252")}, s.header);
        for (const QVariantMap& r : rows)
            t.add({amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("average_unit_price")))), body8(), cur),
                   textCell(countText(r.value(QStringLiteral("return_frequency")))),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_return_amount")))), {.size = 8, .bold = true, .color = s.amount}, cur),
                   textCell(countText(r.value(QStringLiteral("total_returned_quantity")))),
                   textCell(textOf(r.value(QStringLiteral("product_name"))))});
        section(out, txt(s.heading), t, s.headingColour);
    }
    const QList<ReturnsSection> analyses = {
        {"return_reasons_analysis", "1123", -1, darkOrange, lightOrange, gold},
        {"refund_methods_analysis", "1125", -1, KitPalette::Material::teal800, KitPalette::Material::teal100, KitPalette::Material::teal500},
    };
    for (const ReturnsSection& s : analyses) {
        const bool reasons = QLatin1String(s.list) == QLatin1String("return_reasons_analysis");
        const QList<QVariantMap> rows = rowsOf(m, s.list, s.limit);
        if (rows.isEmpty()) continue;
        Table t({txt("1216"), txt("1254"), txt("1255"), txt(reasons ? "512" : "511")}, s.header);
        for (const QVariantMap& r : rows) {
            const QVariant source = r.value(QStringLiteral("source_type"));
            t.add({amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_amount")))), {.size = 8, .bold = true, .color = s.amount}, cur),
                   textCell(countText(r.value(QStringLiteral("frequency")))),
                   textCell(txt(present(source) && source.toString() == QLatin1String("sales") ? "909" : "912")),
                   textCell(textOf(r.value(reasons ? QStringLiteral("return_reason") : QStringLiteral("refund_method"))))});
        }
        section(out, txt(s.heading), t, s.headingColour);
    }
    if (!out.isEmpty() && out.size() > 4) out.removeLast();  // no space after the last section
    return out;
}

Print::Blocks tax(const QVariantMap& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    titleAndPeriodMap(out, txt("1256"), m);

    const QVariantMap net = mapAt(m, "net_tax_calculation");
    const double netTax = JsonRead::groupedDouble(net.value(QStringLiteral("net_tax_payable")));
    const bool owed = netTax >= 0;
    const QColor strong = owed ? red : green;
    const QList<QVariantMap> returnsTax = rowsOf(m, "returns_tax");
    if (!net.isEmpty()) {
        // Every figure that makes the net stands above it with the sign it
        // enters with, so that the column adds up to the net: the input tax
        // and the sales returns' tax are taken off the output tax, the
        // purchase returns' tax is added back.
        Table t({txt("280"), txt("688")}, headerLight, 10);
        t.add({amountCell(Money::text(JsonRead::groupedDouble(net.value(QStringLiteral("total_output_tax")))), {.size = 9, .color = red}, cur),
               textCell(txt("1258"), {.size = 9})});
        t.add({amountCell(Money::text(-JsonRead::groupedDouble(net.value(QStringLiteral("total_input_tax")))), {.size = 9, .color = green}, cur),
               textCell(txt("1259"), {.size = 9})});
        for (const QVariantMap& r : returnsTax) {
            const ReturnsTaxRow kind = returnsTaxRow(r);
            t.add({amountCell(Money::text(kind.sign * JsonRead::groupedDouble(r.value(QStringLiteral("total_returns_tax")))),
                              {.size = 9, .color = gold}, cur),
                   textCell(kind.name, {.size = 9})});
        }
        t.add({amountCell(Money::text(netTax), {.size = 9, .bold = true, .color = strong}, cur),
               textCell(txt("986"), {.size = 9, .bold = true})},
              lightBlue);
        out << panel({heading(txt("1257")), Print::gap(10), t.build()}, KitPalette::Material::blue50, KitPalette::Material::blue200)
            << Print::gap(15);
    }
    const QList<QVariantMap> summary = rowsOf(m, "tax_summary");
    if (!summary.isEmpty()) {
        Table t({txt("1130"), txt("1260"), txt("1261"), txt("1262"), txt("1129"), txt("1263")}, lightPurple);
        for (const QVariantMap& r : summary) {
            const QVariant type = r.value(QStringLiteral("tax_type"));
            const bool onSales = present(type) && type.toString() == QLatin1String("sales_tax");
            t.add({textCell(fixed(JsonRead::groupedDouble(r.value(QStringLiteral("average_tax_rate"))), 2) + QLatin1Char('%')),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_after_tax")))), body8(), cur),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_tax_amount")))),
                              {.size = 8, .bold = true, .color = onSales ? red : green}, cur),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_before_tax")))), body8(), cur),
                   textCell(countText(r.value(QStringLiteral("transactions_count")))),
                   textCell(textOf(r.value(QStringLiteral("tax_description"))))});
        }
        section(out, txt("987"), t, darkPurple);
    }
    if (!returnsTax.isEmpty()) {
        Table t({txt("1264"), txt("650"), txt("1116"), txt("688")}, lightOrange);
        for (const QVariantMap& r : returnsTax)
            t.add({amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_returns_tax")))), {.size = 8, .bold = true, .color = gold}, cur),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_returns")))), body8(), cur),
                   textCell(countText(r.value(QStringLiteral("total_returns_count")))),
                   textCell(returnsTaxRow(r).name, body8())});
        section(out, txt("1133"), t, darkOrange);
    }
    out << panel({Print::text(txt(owed ? "1127" : "1128"), {.size = 14, .bold = true, .color = strong}, {.align = Qt::AlignHCenter}),
                  Print::gap(8),
                  Print::aligned(amount(Money::text(std::abs(netTax)), {.size = 20, .bold = true, .color = strong}, cur, 16),
                                 Qt::AlignHCenter)},
                 owed ? KitPalette::Material::red50 : KitPalette::Material::green50,
                 owed ? KitPalette::Material::red200 : KitPalette::Material::green200, 15);
    return out;
}

Print::Blocks cashFlow(const QVariantMap& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    titleAndPeriodMap(out, txt("1178"), m);

    const double netFlow = JsonRead::groupedDouble(m.value(QStringLiteral("net_cash_flow")));
    const double closing = JsonRead::groupedDouble(m.value(QStringLiteral("closing_balance")));
    const double opening = JsonRead::groupedDouble(m.value(QStringLiteral("opening_balance")));
    const double inflows = JsonRead::groupedDouble(m.value(QStringLiteral("total_inflows")));
    const double outflows = JsonRead::groupedDouble(m.value(QStringLiteral("total_outflows")));
    const double cashReturns = JsonRead::groupedDouble(m.value(QStringLiteral("cash_returns")));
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
    in.border(KitPalette::Material::green200);
    for (const QVariantMap& r : rowsOf(m, "cash_inflows"))
        in.add({amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("amount")))), cell9, cur, 12, 6),
                textCell(textOf(r.value(QStringLiteral("description"))), cell9, 6)});
    if (cashReturns > 0)
        in.add({amountCell(Money::text(-cashReturns), {.size = 9, .color = red}, cur, 12, 6),
                textCell(txt("648"), cell9, 6)});
    in.add({amountCell(Money::text(inflows), {.size = 10, .bold = true, .color = darkGreen}, cur, 12, 6),
            textCell(txt("1068"), {.size = 10, .bold = true}, 6)},
           KitPalette::Material::green200);
    section(out, txt("1180"), in, darkGreen);

    // Outflows.
    Table outT({txt("280"), txt("688")}, lightRed, 10, 6);
    outT.border(KitPalette::Material::red200);
    for (const QVariantMap& r : rowsOf(m, "cash_outflows"))
        outT.add({amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("amount")))), cell9, cur, 12, 6),
                  textCell(textOf(r.value(QStringLiteral("description"))), cell9, 6)});
    outT.add({amountCell(Money::text(outflows), {.size = 10, .bold = true, .color = darkRed}, cur, 12, 6),
              textCell(txt("1070"), {.size = 10, .bold = true}, 6)},
             KitPalette::Material::red200);
    section(out, txt("1181"), outT, darkRed);

    // Summary: the label on the left, the amount on the right.
    Table s({txt("688"), txt("945")}, headerGrey, 11, 8);
    s.add({textCell(txt("953"), {.size = 10}, 8), amountCell(Money::text(opening), {.size = 10}, cur, 12, 8)});
    s.add({textCell(txt("1068"), {.size = 10}, 8), amountCell(Money::text(inflows), {.size = 10, .color = green}, cur, 12, 8)});
    s.add({textCell(txt("1070"), {.size = 10}, 8), amountCell(Money::text(outflows), {.size = 10, .color = red}, cur, 12, 8)});
    s.add({textCell(txt("1182"), {.size = 10, .bold = true}, 8),
           amountCell(Money::text(netFlow), {.size = 10, .bold = true, .color = strong}, cur, 12, 8)},
          gain ? lightGreen : lightRed);
    s.add({textCell(txt("954"), {.size = 11, .bold = true}, 8),
           amountCell(Money::text(closing), {.size = 11, .bold = true, .color = closing >= 0 ? green : red}, cur, 14, 8)},
          KitPalette::Material::yellow100);
    out << panel({s.build()}, KitPalette::Material::grey50, headerGrey);
    return out;
}

}  // namespace FinancialReportDocs
