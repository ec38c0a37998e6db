// The sales, purchases and profit and loss documents.

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/financial_reports_print/financial_report_docs.h"
#include "documents/financial_reports_print/financial_report_print.h"
#include "documents/financial_reports_print/report_doc_kit.h"
#include "core/constant/kit_palette.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"

namespace FinancialReportDocs {

namespace {

using namespace FinDoc;

Print::BlockPtr growthBadge(double growth, const QColor& fill) {
    return FinDoc::badge(txt("1038"), fixed(growth, 1) + QLatin1Char('%'), fill);
}

// The amount breakdown of the sales and purchases documents.
Print::BlockPtr breakdown(const QVariantMap& m, const QImage& cur, const QColor& discountColour, const QColor& totalColour,
                          const QColor& totalGround) {
    const double discount = strict(m.value(QStringLiteral("total_discount")), "total_discount");
    const double tax = strict(m.value(QStringLiteral("total_tax")), "total_tax");
    Table t({txt("280"), txt("688")}, headerLight);
    t.add({amountCell(Money::text(JsonRead::groupedDouble(m.value(QStringLiteral("subtotal")))), body8(), cur), textCell(txt("1054"))});
    if (discount > 0)
        t.add({amountCell(Money::text(JsonRead::groupedDouble(m.value(QStringLiteral("total_discount")))), {.size = 8, .color = discountColour}, cur),
               textCell(txt("1055"))});
    if (tax > 0) t.add({amountCell(Money::text(JsonRead::groupedDouble(m.value(QStringLiteral("total_tax")))), body8(), cur), textCell(txt("1056"))});
    t.add({amountCell(Money::text(JsonRead::groupedDouble(m.value(QStringLiteral("total_amount")))), {.size = 9, .bold = true, .color = totalColour}, cur),
           textCell(txt("1057"), {.size = 8, .bold = true})},
          totalGround);
    return panel({heading(txt("1053"), 12), Print::gap(8), t.build()}, KitPalette::Material::grey50, headerLight);
}

}  // namespace

Print::Blocks sales(const QVariantMap& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    titleAndPeriod(out, txt("1152"), m, true);

    const double growth = strict(m.value(QStringLiteral("growth_rate")), "growth_rate");
    const double average = strict(m.value(QStringLiteral("average_invoice_value")), "average_invoice_value");
    out << panel({headingLine(txt("669"), growthBadge(growth, growth >= 0 ? green : red)), Print::gap(12),
                  figureLine({figure(txt("670"), amount(Money::text(JsonRead::groupedDouble(m.value(QStringLiteral("total_amount")))),
                                                        {.size = 12, .bold = true, .color = green}, cur, 14)),
                              figure(txt("286"), Print::text(isolateIfNeutral(countText(m.value(QStringLiteral("invoice_count")))),
                                                             {.size = 12, .bold = true, .color = blue})),
                              figure(txt("970"), amount(Money::text(average), {.size = 12, .bold = true, .color = gold}, cur, 14))})},
                 KitPalette::Material::blue50, KitPalette::Material::blue200)
        << Print::gap(15);
    out << breakdown(m, cur, red, green, lightGreen) << Print::gap(15);

    const QList<QVariantMap> methods = rowsOf(m, "payment_methods");
    if (!methods.isEmpty()) {
        Table t({txt("1153"), txt("1044"), txt("280"), txt("1150"), txt("274")});
        for (const QVariantMap& r : methods)
            t.add({textCell(percent(r.value(QStringLiteral("percentage")))), textCell(countText(r.value(QStringLiteral("count")))),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("amount")))), body8(), cur),
                   textCell(paymentKindText(saleKindOf(r.value(QStringLiteral("selected_payment_method")),
                                                     textValue(r, "selected_network_or_cash_payment")))),
                   textCell(paymentMethodText(r.value(QStringLiteral("selected_payment_method"))))});
        section(out, txt("1033"), t);
    }
    const QList<QVariantMap> customers = rowsOf(m, "top_customers", 10);
    if (!customers.isEmpty()) {
        Table t({txt("970"), txt("286"), txt("1155"), txt("1156")});
        for (const QVariantMap& r : customers)
            t.add({amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("average_invoice")))), body8(), cur),
                   textCell(countText(r.value(QStringLiteral("invoice_count")))),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_spent")))), {.size = 8, .bold = true, .color = green}, cur),
                   textCell(textOf(r.value(QStringLiteral("customer_name")), txt("457")))});
        section(out, txt("1154"), t);
    }
    const QList<QVariantMap> products = rowsOf(m, "top_products", 10);
    if (!products.isEmpty()) {
        Table t({txt("286"), txt("964"), txt("1087"), txt("59"), txt("961")});
        for (const QVariantMap& r : products)
            t.add({textCell(countText(r.value(QStringLiteral("invoice_count")))),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("average_price")))), body8(), cur),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_revenue")))), {.size = 8, .bold = true, .color = green}, cur),
                   textCell(quantityText(r.value(QStringLiteral("total_quantity")))),
                   textCell(textOf(r.value(QStringLiteral("product_name"))))});
        section(out, txt("1157"), t);
    }
    const QList<QVariantMap> days = lastRowsFirst(m, "daily_sales", 10);
    if (!days.isEmpty()) {
        Table t({txt("970"), txt("1044"), txt("420"), txt("567"), txt("943")});
        for (const QVariantMap& r : days)
            t.add({amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("daily_average")))), body8(), cur),
                   textCell(countText(r.value(QStringLiteral("daily_count")))),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("daily_total")))), body8(), cur),
                   textCell(FinancialReportPrint::dayNameText(textValue(r, "day_name"))),
                   textCell(textOf(r.value(QStringLiteral("sale_date"))))});
        section(out, txt("1151"), t);
    }
    const QList<QVariantMap> invoices = rowsOf(m, "invoices", 20);
    if (invoices.isEmpty()) {
        out << note(txt("1027"));
        return out;
    }
    Table t({txt("274"), txt("418"), txt("945"), txt("231"), txt("942")});
    for (const QVariantMap& r : invoices)
        t.add({textCell(paymentRowText(r.value(QStringLiteral("selected_payment_method")),
                                       r.value(QStringLiteral("selected_network_or_cash_payment")))),
               textCell(textOf(r.value(QStringLiteral("customer_name")), txt("1009"))),
               amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("final_amount")))), body8(), cur),
               textCell(datePart(r.value(QStringLiteral("created_at")))), textCell(textOf(r.value(QStringLiteral("id"))))});
    out << heading(txt("1165")) << Print::gap(8) << t.build();
    return out;
}

Print::Blocks purchases(const QVariantMap& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    titleAndPeriod(out, txt("1166"), m, true);

    // Rising purchases are money going out: red.
    const double growth = strict(m.value(QStringLiteral("growth_rate")), "growth_rate");
    out << panel({headingLine(txt("1060"), growthBadge(growth, growth >= 0 ? red : green)), Print::gap(12),
                  figureLine({figure(txt("975"), amount(Money::text(JsonRead::groupedDouble(m.value(QStringLiteral("total_amount")))),
                                                        {.size = 12, .bold = true, .color = gold}, cur, 14)),
                              figure(txt("286"), Print::text(isolateIfNeutral(countText(m.value(QStringLiteral("invoice_count")))),
                                                             {.size = 12, .bold = true, .color = blue})),
                              figure(txt("970"), amount(Money::text(JsonRead::groupedDouble(m.value(QStringLiteral("average_invoice_value")))),
                                                        {.size = 12, .bold = true, .color = red}, cur, 14))})},
                 KitPalette::Material::orange50, KitPalette::Material::orange200)
        << Print::gap(15);
    out << breakdown(m, cur, green, gold, lightOrange) << Print::gap(15);

    const QList<QVariantMap> methods = rowsOf(m, "payment_methods");
    if (!methods.isEmpty()) {
        Table t({txt("1153"), txt("1044"), txt("280"), txt("946")});
        for (const QVariantMap& r : methods)
            t.add({textCell(percent(r.value(QStringLiteral("percentage")))), textCell(countText(r.value(QStringLiteral("count")))),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("amount")))), body8(), cur),
                   textCell(paymentMethodText(r.value(QStringLiteral("selected_payment_method"))))});
        section(out, txt("1061"), t);
    }
    const QList<QVariantMap> suppliers = rowsOf(m, "top_supplier", 10);
    if (!suppliers.isEmpty()) {
        Table t({txt("970"), txt("286"), txt("975"), txt("1168")});
        for (const QVariantMap& r : suppliers)
            t.add({amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("average_invoice")))), body8(), cur),
                   textCell(countText(r.value(QStringLiteral("invoice_count")))),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_spent")))), {.size = 8, .bold = true, .color = gold}, cur),
                   textCell(textOf(r.value(QStringLiteral("supplier_name")), txt("457")))});
        section(out, txt("1167"), t);
    }
    const QList<QVariantMap> products = rowsOf(m, "top_products", 10);
    if (!products.isEmpty()) {
        Table t({txt("286"), txt("964"), txt("1170"), txt("59"), txt("961")}, headerGrey, 9, 4);
        for (const QVariantMap& r : products)
            t.add({textCell(countText(r.value(QStringLiteral("invoice_count"))), body8(), 4),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("average_price")))), body8(), cur, 12, 4),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_revenue")))), {.size = 8, .bold = true, .color = gold}, cur, 12, 4),
                   textCell(fixed(JsonRead::groupedDouble(r.value(QStringLiteral("total_quantity"))), 0), body8(), 4),
                   textCell(textOf(r.value(QStringLiteral("product_name"))), body8(), 4)});
        section(out, txt("1169"), t);
    }
    const QList<QVariantMap> days = lastRowsFirst(m, "daily_purchases", 10);
    if (!days.isEmpty()) {
        Table t({txt("970"), txt("1044"), txt("422"), txt("567"), txt("943")});
        for (const QVariantMap& r : days)
            t.add({amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("daily_average")))), body8(), cur),
                   textCell(countText(r.value(QStringLiteral("daily_count")))),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("daily_total")))), body8(), cur),
                   textCell(FinancialReportPrint::dayNameText(textValue(r, "day_name"))),
                   textCell(textOf(r.value(QStringLiteral("purchase_date"))))});
        section(out, txt("1171"), t);
    }
    const QList<QVariantMap> invoices = rowsOf(m, "invoices", 20);
    if (invoices.isEmpty()) {
        out << note(txt("1026"));
        return out;
    }
    Table t({txt("274"), txt("279"), txt("280"), txt("943"), txt("230")}, headerGrey, 9, 4);
    for (const QVariantMap& r : invoices)
        t.add({textCell(paymentMethodText(r.value(QStringLiteral("selected_payment_method"))), body8(), 4),
               textCell(textOf(r.value(QStringLiteral("supplier_name")), txt("457")), body8(), 4),
               amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("final_amount")))), body8(), cur, 12, 4),
               textCell(datePart(r.value(QStringLiteral("created_at"))), body8(), 4),
               textCell(textOf(r.value(QStringLiteral("id"))), body8(), 4)});
    out << heading(txt("1172")) << Print::gap(8) << t.build();
    return out;
}

ProfitLossFigures profitLossFigures(const QVariantMap& m) {
    ProfitLossFigures f;
    f.revenue = JsonRead::groupedDouble(m.value(QStringLiteral("total_sales")));
    f.purchases = JsonRead::groupedDouble(m.value(QStringLiteral("total_purchases")));
    f.salaries = JsonRead::groupedDouble(m.value(QStringLiteral("total_salaries")));
    f.expenses = JsonRead::groupedDouble(m.value(QStringLiteral("general_expenses")));
    f.costs = f.purchases + f.salaries + f.expenses;
    f.net = f.revenue - f.costs;
    f.margin = f.revenue != 0 ? f.net / f.revenue * 100 : 0;
    return f;
}

Print::Blocks profitLoss(const QVariantMap& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    const ProfitLossFigures f = profitLossFigures(m);
    const bool profit = f.net >= 0;
    const double taxCollected = strict(m.value(QStringLiteral("tax_collected")), "tax_collected");
    Print::Blocks out;
    titleAndPeriod(out, txt("1145"), m, true);

    const QColor strong = profit ? green : red;
    Table summary({txt("945"), txt("688")}, headerGrey, 10);
    summary.add({amountCell(fixed(f.revenue, 2), {.size = 10, .bold = true, .color = green}, cur, 14),
                 textCell(txt("1146"), {.size = 10})});
    summary.add({amountCell(fixed(f.costs, 2), {.size = 10, .bold = true, .color = red}, cur, 14),
                 textCell(txt("911"), {.size = 10})});
    summary.add({amountCell(fixed(f.net, 2), {.size = 11, .bold = true, .color = strong}, cur, 14),
                 textCell(txt("1021") + QLatin1Char(' ') + txt(profit ? "1022" : "1023"), {.size = 10, .bold = true})},
                profit ? lightGreen : lightRed);
    out << panel({headingLine(txt("1020"), badge(txt("927"), fixed(f.margin, 2) + QLatin1Char('%'), strong, 10)), Print::gap(10), summary.build()},
                 profit ? KitPalette::Material::green50 : KitPalette::Material::red50,
                 profit ? KitPalette::Material::green200 : KitPalette::Material::red200)
        << Print::gap(15);

    Table revenue({txt("1044"), txt("280"), txt("687")}, lightGreen);
    revenue.add({textCell(countText(m.value(QStringLiteral("sales_count")))),
                 amountCell(Money::text(JsonRead::groupedDouble(m.value(QStringLiteral("total_sales")))), body8(), cur), textCell(txt("998"))});
    revenue.add({textCell(countText(m.value(QStringLiteral("returns_count")))),
                 amountCell(Money::text(JsonRead::groupedDouble(m.value(QStringLiteral("total_returns")))), {.size = 8, .color = red}, cur),
                 textCell(txt("566"))});
    if (taxCollected > 0)
        revenue.add({textCell(QStringLiteral("-")), amountCell(Money::text(JsonRead::groupedDouble(m.value(QStringLiteral("tax_collected")))), body8(), cur),
                     textCell(txt("1148"))});
    out << panel({heading(txt("1147"), 12, darkGreen), Print::gap(8), revenue.build()}, KitPalette::Material::green50,
                 KitPalette::Material::green200)
        << Print::gap(15);

    Table costs({txt("1044"), txt("280"), txt("687")}, lightRed);
    costs.add({textCell(countText(m.value(QStringLiteral("purchases_count")))), amountCell(fixed(f.purchases, 2), body8(), cur),
               textCell(txt("422"))});
    costs.add({textCell(countText(m.value(QStringLiteral("expenses_count")))), amountCell(fixed(f.expenses, 2), body8(), cur),
               textCell(txt("433"))});
    costs.add({textCell(countText(m.value(QStringLiteral("salary_payments_count")))),
               amountCell(fixed(f.salaries, 2), body8(), cur), textCell(txt("875"))});
    out << panel({heading(txt("1149"), 12, darkRed), Print::gap(8), costs.build()}, KitPalette::Material::red50,
                 KitPalette::Material::red200)
        << Print::gap(15);

    const QList<QVariantMap> methods = rowsOf(m, "payment_methods");
    if (!methods.isEmpty()) {
        Table t({txt("1044"), txt("280"), txt("1150"), txt("274")});
        for (const QVariantMap& r : methods)
            t.add({textCell(countText(r.value(QStringLiteral("count")))), amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("amount")))), body8(), cur),
                   textCell(paymentKindText(saleKindOf(r.value(QStringLiteral("selected_payment_method")),
                                                     textValue(r, "selected_network_or_cash_payment")))),
                   textCell(paymentMethodText(r.value(QStringLiteral("selected_payment_method"))))});
        section(out, txt("1033"), t);
    }
    const QList<QVariantMap> categories = rowsOf(m, "expenses_by_category");
    if (!categories.isEmpty()) {
        Table t({txt("1044"), txt("280"), txt("965")});
        for (const QVariantMap& r : categories)
            t.add({textCell(countText(r.value(QStringLiteral("count")))), amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("amount")))), body8(), cur),
                   textCell(textOf(r.value(QStringLiteral("expense_category"))))});
        section(out, txt("1034"), t);
    }
    const QList<QVariantMap> days = lastRowsFirst(m, "daily_sales", 10);
    if (!days.isEmpty()) {
        Table t({txt("1044"), txt("420"), txt("943")});
        for (const QVariantMap& r : days)
            t.add({textCell(countText(r.value(QStringLiteral("daily_count")))),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("daily_sales")))), body8(), cur),
                   textCell(textOf(r.value(QStringLiteral("sale_date"))))});
        out << heading(txt("1151")) << Print::gap(8) << t.build();
    }
    return out;
}

}  // namespace FinancialReportDocs
