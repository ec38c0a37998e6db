// The suppliers, customers, best-selling products and inventory documents.

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/financial_reports_print/financial_report_docs.h"
#include "documents/financial_reports_print/report_doc_kit.h"
#include "core/constant/kit_palette.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"

namespace FinancialReportDocs {

namespace {

// The general statistics box of the parties documents.
Print::BlockPtr partyStatistics(const QVariantMap& stats, const QImage& cur, const QList<std::pair<const char*, const char*>>& rows,
                                const QColor& fill, const QColor& border) {
    using namespace FinDoc;
    Table t({txt("1186"), txt("688")}, headerLight, 10);
    const QList<QColor> colours = {Qt::black, Qt::black, green, Qt::black, red};
    for (int i = 0; i < rows.size(); ++i) {
        const QVariant v = stats.value(QString::fromLatin1(rows.at(i).first));
        Print::BlockPtr value = i < 2 ? textCell(countText(v), {.size = 9})
                                      : amountCell(fixed(JsonRead::groupedDouble(v), 2), {.size = 9, .color = colours.at(i)}, cur);
        t.add({value, textCell(txt(rows.at(i).second), {.size = 9})});
    }
    return panel({heading(txt("1199")), Print::gap(10), t.build()}, fill, border);
}

// The two ranking tables of the parties documents: the average invoice with
// one decimal, the amount and count columns in the order given.
void partyRanking(Print::Blocks& out, const QVariantMap& m, const QImage& cur, const char* list, const char* headingKey,
                  const QColor& headingColour, const QColor& ground, bool byCount, const char* amountKey,
                  const char* amountHeader, const char* nameKey, const char* nameHeader) {
    using namespace FinDoc;
    // The heading says ten: the table stops there.
    const QList<QVariantMap> rows = rowsOf(m, list, 10);
    if (rows.isEmpty()) return;
    Table t = byCount ? Table({txt("970"), txt(amountHeader), txt("286"), txt("1097"), txt(nameHeader)}, ground)
                      : Table({txt("970"), txt("286"), txt(amountHeader), txt("1097"), txt(nameHeader)}, ground);
    for (const QVariantMap& r : rows) {
        const Print::BlockPtr avg = amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("average_invoice_amount")))), body8(), cur, 10);
        const QString amountText = fixed(JsonRead::groupedDouble(r.value(QString::fromLatin1(amountKey))), 2);
        const QString count = countText(r.value(QStringLiteral("invoices_count")));
        const Print::BlockPtr phone = textCell(textOf(r.value(QStringLiteral("phone"))));
        const Print::BlockPtr name = textCell(textOf(r.value(QString::fromLatin1(nameKey))));
        if (byCount)
            t.add({avg, amountCell(amountText, body8(), cur, 10), textCell(count, {.size = 8, .bold = true, .color = blue}), phone, name});
        else
            t.add({avg, textCell(count), amountCell(amountText, {.size = 8, .bold = true, .color = green}, cur, 10), phone, name});
    }
    section(out, txt(headingKey), t, headingColour);
}

void partyBalances(Print::Blocks& out, const QVariantMap& m, const QImage& cur, const char* list, const char* headingKey,
                   const char* nameKey, const char* nameHeader) {
    using namespace FinDoc;
    const QList<QVariantMap> rows = rowsOf(m, list, 15);
    if (rows.isEmpty()) return;
    Table t({txt("1205"), txt("1206"), txt("1207"), txt("1097"), txt(nameHeader)}, lightRed);
    for (const QVariantMap& r : rows)
        t.add({amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_deferred_amount")))), body8(), cur, 10),
               textCell(countText(r.value(QStringLiteral("deferred_invoices_count")))),
               amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("outstanding_balance")))), {.size = 8, .bold = true, .color = red}, cur, 10),
               textCell(textOf(r.value(QStringLiteral("phone")))), textCell(textOf(r.value(QString::fromLatin1(nameKey))))});
    section(out, txt(headingKey), t, darkRed);
}

// What tells the suppliers and customers documents apart in their common
// opening: title, statistics, the two rankings and the open balances.
struct PartyDoc {
    const char* title;
    QList<std::pair<const char*, const char*>> stats;
    QColor statsFill;
    QColor statsBorder;
    const char* topByAmount;
    const char* topByAmountHeading;
    const char* topByCountHeading;
    const char* amountKey;
    const char* amountHeader;
    const char* nameKey;
    const char* nameHeader;
    const char* balances;
    const char* balancesHeading;
};

void partyOpening(Print::Blocks& out, const QVariantMap& m, const QImage& cur, const PartyDoc& d) {
    using namespace FinDoc;
    titleAndPeriodMap(out, txt(d.title), m);
    out << partyStatistics(mapAt(m, "general_stats"), cur, d.stats, d.statsFill, d.statsBorder) << Print::gap(15);
    partyRanking(out, m, cur, d.topByAmount, d.topByAmountHeading, darkGreen, lightGreen, false, d.amountKey, d.amountHeader,
                 d.nameKey, d.nameHeader);
    partyRanking(out, m, cur, "top_by_frequency", d.topByCountHeading, darkBlue, lightBlue, true, d.amountKey, d.amountHeader,
                 d.nameKey, d.nameHeader);
    partyBalances(out, m, cur, d.balances, d.balancesHeading, d.nameKey, d.nameHeader);
}

}  // namespace

Print::Blocks suppliers(const QVariantMap& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    partyOpening(out, m, cur,
                 {.title = "1210",
                  .stats = {{"total_active_suppliers", "1211"}, {"total_invoices", "1089"}, {"total_purchases", "975"},
                            {"average_invoice_value", "1201"}, {"total_outstanding_balance", "1202"}},
                  .statsFill = KitPalette::Material::green50,
                  .statsBorder = KitPalette::Material::green200,
                  .topByAmount = "top_by_purchases",
                  .topByAmountHeading = "1213",
                  .topByCountHeading = "1214",
                  .amountKey = "total_purchases",
                  .amountHeader = "975",
                  .nameKey = "supplier_name",
                  .nameHeader = "1168",
                  .balances = "suppliers_with_balances",
                  .balancesHeading = "1215"});

    const QList<QVariantMap> methods = rowsOf(m, "payment_method_analysis");
    if (!methods.isEmpty()) {
        Table t({txt("1216"), txt("286"), txt("1217"), txt("274")}, lightPurple);
        for (const QVariantMap& r : methods)
            t.add({amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_amount")))), {.size = 8, .bold = true, .color = purple}, cur, 10),
                   textCell(countText(r.value(QStringLiteral("invoices_count")))),
                   textCell(countText(r.value(QStringLiteral("unique_suppliers")))),
                   textCell(paymentMethodText(r.value(QStringLiteral("selected_payment_method"))))});
        section(out, txt("1104"), t, darkPurple);
    }
    const QList<QVariantMap> fresh = rowsOf(m, "new_suppliers", 10);
    if (!fresh.isEmpty()) {
        Table t({txt("975"), txt("1219"), txt("1220"), txt("1097"), txt("1168")}, lightOrange);
        for (const QVariantMap& r : fresh)
            t.add({amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_purchased")))), {.size = 8, .color = gold}, cur, 10),
                   textCell(countText(r.value(QStringLiteral("purchases_count")))),
                   textCell(textOf(r.value(QStringLiteral("registration_date")))), textCell(textOf(r.value(QStringLiteral("phone")))),
                   textCell(textOf(r.value(QStringLiteral("supplier_name"))))});
        section(out, txt("1218"), t, darkOrange);
    }
    return out;
}

Print::Blocks customers(const QVariantMap& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    partyOpening(out, m, cur,
                 {.title = "1198",
                  .stats = {{"total_active_customers", "1200"}, {"total_invoices", "1089"}, {"total_revenue", "963"},
                            {"average_invoice_value", "1201"}, {"total_outstanding_balance", "1202"}},
                  .statsFill = KitPalette::Material::blue50,
                  .statsBorder = KitPalette::Material::blue200,
                  .topByAmount = "top_by_revenue",
                  .topByAmountHeading = "1203",
                  .topByCountHeading = "1204",
                  .amountKey = "total_revenue",
                  .amountHeader = "963",
                  .nameKey = "customer_name",
                  .nameHeader = "1156",
                  .balances = "customers_with_balances",
                  .balancesHeading = "1093"});

    const QList<QVariantMap> details = rowsOf(m, "customers_report", 15);
    if (!details.isEmpty()) {
        const Print::TextStyle small{.size = 7};
        Table t({txt("75"), txt("1209"), txt("422"), txt("278"), txt("1097"), txt("418")}, headerGrey, 8, 4);
        for (const QVariantMap& r : details) {
            const double balance = JsonRead::groupedDouble(r.value(QStringLiteral("current_balance")));
            t.add({amountCell(fixed(balance, 2), {.size = 7, .color = balance > 0 ? red : QColor(Qt::black)}, cur, 10, 4),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_payments")))), small, cur, 10, 4),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_purchases")))), small, cur, 10, 4),
                   textCell(countText(r.value(QStringLiteral("total_invoices"))), small, 4),
                   textCell(textOf(r.value(QStringLiteral("phone"))), small, 4),
                   textCell(textOf(r.value(QStringLiteral("customer_name"))), small, 4)});
        }
        out << heading(txt("1208")) << Print::gap(8) << t.build();
    }
    return out;
}

Print::Blocks topSelling(const QVariantMap& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    titleAndPeriodMap(out, txt("1192"), m);
    const QVariantMap summary = mapAt(m, "summary");
    const QList<QVariantMap> items = rowsOf(m, "top_items", 15);
    const double revenue = JsonRead::groupedDouble(summary.value(QStringLiteral("total_revenue")));

    out << panel({headingLine(txt("1193"), badge(txt("1087"), fixed(revenue, 2), blue, 10, cur))},
                 KitPalette::Material::blue50, KitPalette::Material::blue200)
        << Print::gap(15);

    const Print::TextStyle ten{.size = 10};
    Table t({txt("1194"), txt("1186")}, headerGrey, 11);
    t.add({textCell(txt("1195"), ten), textCell(QString::number(whole(summary.value(QStringLiteral("unique_products")))), ten)});
    t.add({textCell(txt("1196"), ten), textCell(fixed(JsonRead::groupedDouble(summary.value(QStringLiteral("total_quantity"))), 0), ten)});
    t.add({textCell(txt("1197"), ten),
           amountCell(fixed(JsonRead::groupedDouble(summary.value(QStringLiteral("average_unit_price"))), 2), ten, cur)});
    t.add({textCell(txt("963"), {.size = 11, .bold = true}),
           amountCell(fixed(revenue, 2), {.size = 11, .bold = true, .color = blue}, cur)},
          lightBlue);
    out << panel({t.build()}, KitPalette::Material::grey50, headerGrey) << Print::gap(15);

    out << heading(txt("935"), 14, darkBlue) << Print::gap(8);
    if (items.isEmpty()) {
        out << panel({Print::text(txt("966"), {.size = 12, .color = greyNote}, {.align = Qt::AlignHCenter})},
                     KitPalette::Material::grey100, headerGrey, 20);
        return out;
    }
    const Print::TextStyle nine{.size = 9};
    Table items15({txt("961"), txt("962"), txt("963"), txt("964"), txt("965")}, lightBlue, 10);
    items15.shares({2, 1, 1, 1, 1.5}).border(headerGrey);
    for (const QVariantMap& r : items)
        items15.add({textCell(textOf(r.value(QStringLiteral("product_name"))), nine),
                     textCell(quantityText(r.value(QStringLiteral("total_quantity_sold"))), nine),
                     amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_revenue")))), nine, cur),
                     amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("average_price")))), nine, cur),
                     textCell(textOf(r.value(QStringLiteral("category_name")), txt("457")), nine)});
    out << items15.build();
    return out;
}

Print::Blocks inventory(const QVariantMap& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    const QVariantMap s = mapAt(m, "summary");
    auto value = [&](const char* key, const QColor& colour) {
        return amount(fixed(JsonRead::groupedDouble(s.value(QString::fromLatin1(key))), 2), {.size = 12, .bold = true, .color = colour}, cur);
    };
    auto count = [&](const char* key, const QColor& colour) {
        return Print::text(isolateIfNeutral(countText(s.value(QString::fromLatin1(key)))), {.size = 12, .bold = true, .color = colour},
                           {.align = Qt::AlignHCenter});
    };
    out << title(txt("1183")) << Print::gap(15);
    out << panel({heading(txt("1184")), Print::gap(10),
                  figureLine({figure(txt("1185"), value("total_inventory_value", green)),
                              figure(txt("228"), count("total_items_count", blue)),
                              figure(txt("958"), value("total_addons_value", gold))})},
                 KitPalette::Material::blue50, KitPalette::Material::blue200)
        << Print::gap(15);
    out << panel({figureLine({figure(txt("959"), value("grand_total_value", red)),
                              figure(txt("1074"), value("average_item_value", purple)),
                              figure(txt("1075"), count("low_stock_count", gold)),
                              figure(txt("1076"), count("zero_stock_count", red))})},
                 KitPalette::Material::grey50, headerLight)
        << Print::gap(15);

    const QList<QVariantMap> levels = rowsOf(m, "stock_analysis");
    if (!levels.isEmpty()) {
        Table t({txt("1153"), txt("1186"), txt("1044"), txt("1187")});
        for (const QVariantMap& r : levels)
            t.add({textCell(percent(r.value(QStringLiteral("percentage")))),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("level_value")))), body8(), cur),
                   textCell(countText(r.value(QStringLiteral("items_count")))),
                   textCell(textOf(r.value(QStringLiteral("stock_level"))))});
        section(out, txt("1078"), t);
    }
    const QList<QVariantMap> categories = rowsOf(m, "category_breakdown");
    if (!categories.isEmpty()) {
        Table t({txt("1153"), txt("1186"), txt("59"), txt("1044"), txt("94")});
        for (const QVariantMap& r : categories)
            t.add({textCell(percent(r.value(QStringLiteral("percentage")))),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("category_value")))), {.size = 8, .bold = true, .color = green}, cur),
                   textCell(countText(r.value(QStringLiteral("total_quantity")))),
                   textCell(countText(r.value(QStringLiteral("items_count")))),
                   textCell(textOf(r.value(QStringLiteral("category_name"))))});
        section(out, txt("1081"), t);
    }
    // The heading says ten: the table stops there.
    const QList<QVariantMap> valuable = rowsOf(m, "top_valuable_items", 10);
    if (!valuable.isEmpty()) {
        const Print::TextStyle small{.size = 7};
        Table t({txt("95"), txt("94"), txt("1186"), txt("58"), txt("59"), txt("961")});
        for (const QVariantMap& r : valuable)
            t.add({textCell(textOf(r.value(QStringLiteral("branch_name"))), small),
                   textCell(textOf(r.value(QStringLiteral("category_name"))), small),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_value")))), {.size = 7, .bold = true, .color = green}, cur, 10),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("unit_price")))), small, cur, 10),
                   textCell(countText(r.value(QStringLiteral("quantity"))), small),
                   textCell(textOf(r.value(QStringLiteral("product_name"))), small)});
        section(out, txt("1188"), t);
    }
    const QList<QVariantMap> low = rowsOf(m, "low_stock_items", 15);
    if (!low.isEmpty()) {
        Table t({txt("1186"), txt("58"), txt("59"), txt("961")}, lightOrange);
        for (const QVariantMap& r : low)
            t.add({amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_value")))), body8(), cur, 10),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("unit_price")))), body8(), cur, 10),
                   textCell(countText(r.value(QStringLiteral("quantity"))), {.size = 8, .bold = true, .color = gold}),
                   textCell(textOf(r.value(QStringLiteral("product_name"))))});
        section(out, txt("1189"), t, darkOrange);
    }
    const QList<QVariantMap> zero = rowsOf(m, "zero_stock_items", 20);
    if (!zero.isEmpty()) {
        Table t({txt("1191"), txt("95"), txt("94"), txt("961")}, lightRed);
        for (const QVariantMap& r : zero)
            t.add({amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("unit_price")))), body8(), cur, 10),
                   textCell(textOf(r.value(QStringLiteral("branch_name")))),
                   textCell(textOf(r.value(QStringLiteral("category_name")))),
                   textCell(textOf(r.value(QStringLiteral("product_name"))), {.size = 8, .color = red})});
        out << heading(txt("1190"), 14, darkRed) << Print::gap(8) << t.build();
    }
    return out;
}

}  // namespace FinancialReportDocs
