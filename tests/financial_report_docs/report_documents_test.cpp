// Every report kind's document rendered to PDF from a report map and read
// back, in Arabic and in English: sections, limits, defaults and formats.

#include "core/functions/json_read.h"
#include "financial_report_docs/doc_render.h"
#include "documents/financial_reports_print/financial_report_docs.h"
#include "documents/print/print_format.h"
#include "support/navo_test.h"

#include <QColor>

#include <functional>

namespace {

using DocRender::json;
using DocRender::texts;
using MapOf = std::function<QVariantMap()>;

// n rows, row i (from 1) made by make.
QVariantList rows(int n, const std::function<QVariantMap(int)>& make) {
    // Rows count from 1, not 0, so the number in a row's label is also its position: with 12 rows
    // and a limit of 10, the label ending in 10 must appear and the one ending in 11 must not. An
    // n of 0 gives an empty list.
    QVariantList out;
    for (int i = 1; i <= n; ++i) out.append(make(i));
    return out;
}

// Pads to two digits, 3 to "03" and 12 to "12". The page is searched by substring, so an unpadded
// "C1" would also be found inside "C10" and "C11". From 100 on the labels would grow to three
// digits and lose this property; the lists here stop at 40 rows.
QString two(int i) { return QString::number(i).rightJustified(2, QLatin1Char('0')); }

// One row of the table that drives the main test. The last two lists have defaults, so a case may
// stop after has; the order of the fields matters because the cases are written as plain brace
// lists.
struct DocCase {
    const char* name;
    const char* kind;
    // A function instead of a ready map, so the table holds no report data and each language pass
    // builds its own map when the case runs.
    MapOf map;
    // Texts that must appear ("{key}" is the key's text; "en:" / "ar:" only in that language).
    QStringList has;
    // Absence is a substring check over the whole page, so an entry must not be part of some other
    // text the page rightly prints.
    QStringList hasNot = {};
    // Texts that must appear in this order.
    QStringList ordered = {};
};

// The sales map for the limits and number formats. Amounts come both as numbers and as text: "7"
// must print as 7.00 and "15.5" as 15.50. A discount of 0.01 is enough to bring up {1055}, which
// the empty map must not show. In the payment methods 33.333 becomes 33.33%, and the unreadable
// "x" becomes 0.00% without failing the document.
QVariantMap richSales() {
    QVariantMap m = json(R"({"from_date": "2025-01-01", "to_date": "2025-01-31", "period_days": 31, "growth_rate": 12.5,
        "total_amount": 4321.5, "average_invoice_value": "7", "subtotal": 4000,
        "total_discount": 0.01, "total_tax": "15.5",
        "payment_methods": [
          {"selected_payment_method": "cash", "selected_network_or_cash_payment": "network_payment", "amount": 100, "count": 2, "percentage": 33.333},
          {"selected_payment_method": "deferred", "amount": 50, "count": 1},
          {"selected_payment_method": "cash", "selected_network_or_cash_payment": "Cash_Payment", "amount": 5, "count": 1, "percentage": "x"}]})");
    // Inserted from C++ so that the value is a double whatever the JSON reader makes of whole
    // numbers; the case expects "3.0" on the page.
    m.insert(QStringLiteral("invoice_count"), 3.0);  // a real count keeps its form
    // Twelve customers against a limit of ten: the case wants C10 and rejects C11.
    m.insert(QStringLiteral("top_customers"), rows(12, [](int i) {
                 QVariantMap r{{QStringLiteral("customer_name"), QStringLiteral("C") + two(i)}, {QStringLiteral("total_spent"), 100 * i},
                               {QStringLiteral("invoice_count"), i}, {QStringLiteral("average_invoice"), 12.34}};
                 if (i == 2) r.remove(QStringLiteral("average_invoice"));  // an unreadable cell prints 0.00
                 return r;
             }));
    // Fifteen products, again cut at ten: P10 is wanted and P11 rejected.
    m.insert(QStringLiteral("top_products"), rows(15, [](int i) {
                 return QVariantMap{{QStringLiteral("product_name"), QStringLiteral("P") + two(i)}, {QStringLiteral("total_quantity"), 3},
                                    {QStringLiteral("total_revenue"), 10}, {QStringLiteral("average_price"), 7}, {QStringLiteral("invoice_count"), 1}};
             }));
    // Fourteen days, oldest first. The page must keep the last ten and print them newest first: 14
    // down to 05, with 04 dropped. Taking the first ten instead would lose 2025-01-14 and show
    // 2025-01-04. Row 14, which is among those kept, spells its day in capitals, the others in the
    // short form.
    m.insert(QStringLiteral("daily_sales"), rows(14, [](int i) {
                 return QVariantMap{{QStringLiteral("sale_date"), QStringLiteral("2025-01-") + two(i)},
                                    {QStringLiteral("day_name"), i == 14 ? QStringLiteral("FRIDAY") : QStringLiteral("Fri")},
                                    {QStringLiteral("daily_total"), 10}, {QStringLiteral("daily_count"), 1}, {QStringLiteral("daily_average"), 10}};
             }));
    // Twenty-five invoices for a limit of twenty, N20 in and N21 out. Row 2 separates date and
    // time with "T" and the rest with a space; both must be cut to the bare date, so the case
    // rejects "T14:22" as well as "05 14:22".
    m.insert(QStringLiteral("invoices"), rows(25, [](int i) {
                 QVariantMap r{{QStringLiteral("id"), QStringLiteral("N") + two(i)},
                               {QStringLiteral("created_at"), i == 2 ? QStringLiteral("2025-03-06T14:22:10") : QStringLiteral("2025-03-05 14:22:10")},
                               {QStringLiteral("final_amount"), 99.5}, {QStringLiteral("selected_payment_method"), QStringLiteral("cash")}};
                 // Row 1 goes without a name, so one table holds both a missing and a present
                 // customer.
                 if (i != 1) r.insert(QStringLiteral("customer_name"), QStringLiteral("Buyer"));
                 return r;
             }));
    return m;
}

// Here the signs are negative: growth of -3.46 rounds to one decimal, -3.5%, while the method's
// share of 66.666 rounds to two, 66.67%. A discount of -5 must leave out {1055}, just as a missing
// one does.
QVariantMap richPurchases() {
    QVariantMap m = json(R"({"from_date": "2025-01-01", "to_date": "2025-01-31", "period_days": 31, "growth_rate": -3.46,
        "total_amount": 800, "invoice_count": 4, "average_invoice_value": 200, "subtotal": 800, "total_discount": -5,
        "payment_methods": [{"selected_payment_method": "deferred", "amount": 800, "count": 4, "percentage": 66.666}]})");
    // The list sits under the singular key top_supplier. Of the twelve rows S10 is the last to
    // print.
    m.insert(QStringLiteral("top_supplier"), rows(12, [](int i) {
                 QVariantMap r{{QStringLiteral("supplier_name"), QStringLiteral("S") + two(i)}, {QStringLiteral("total_spent"), 5},
                               {QStringLiteral("invoice_count"), 1}};
                 return r;
             }));
    // Quantities print as whole numbers in this report: 12.6 must show as 13, and "12.6" must not
    // appear. Both branches are wrapped in QVariant because a double and a QString have no common
    // type for the conditional operator.
    m.insert(QStringLiteral("top_products"), rows(2, [](int i) {
                 return QVariantMap{{QStringLiteral("product_name"), QStringLiteral("Q") + two(i)},
                                    {QStringLiteral("total_quantity"), i == 1 ? QVariant(12.6) : QVariant(QStringLiteral("7"))}};
             }));
    // Same limit of twenty as the sales invoices, B20 in and B21 out, with row 1 lacking its
    // supplier.
    m.insert(QStringLiteral("invoices"), rows(25, [](int i) {
                 QVariantMap r{{QStringLiteral("id"), QStringLiteral("B") + two(i)}, {QStringLiteral("final_amount"), 1}};
                 if (i != 1) r.insert(QStringLiteral("supplier_name"), QStringLiteral("Vendor"));
                 return r;
             }));
    return m;
}

// Unlike sales and purchases, this report takes its dates from a nested "period" map.
QVariantMap richEmployees() {
    QVariantMap m = json(R"({"period": {"from_date": "2025-01-01", "to_date": "2025-01-31"},
        "performance_summary": {"active_sales_employees": 3}})");
    // A whole count sent as 7.0 is 7.
    m.insert(QStringLiteral("employee_statistics"), QVariantMap{{QStringLiteral("total_active_employees"), 7.0},
                                                                {QStringLiteral("total_company_sales"), 1500}});
    // One row more than the limit of fifteen, so E16 must be missing. The count of 12 is expected
    // as 12.00, and 1234.56 must keep two decimals without a trailing zero.
    m.insert(QStringLiteral("sales_performance"), rows(16, [](int i) {
                 return QVariantMap{{QStringLiteral("employee_name"), QStringLiteral("E") + two(i)}, {QStringLiteral("total_sales"), 12},
                                    {QStringLiteral("total_sales_amount"), 1234.56}, {QStringLiteral("performance_rating"), QStringLiteral("ضعيف")}};
             }));
    // Thirty departments and D30 is still expected, so this list must not be cut at the lengths
    // used for the other lists. The ratio 2 prints as 2.00.
    m.insert(QStringLiteral("department_performance"), rows(30, [](int i) {
                 return QVariantMap{{QStringLiteral("department_name"), QStringLiteral("D") + two(i)}, {QStringLiteral("revenue_to_salary_ratio"), 2}};
             }));
    m.insert(QStringLiteral("most_active_employees"), rows(1, [](int) {
                 return QVariantMap{{QStringLiteral("employee_name"), QStringLiteral("Active")}, {QStringLiteral("total_sales_amount"), 234.56},
                                    {QStringLiteral("total_activity_score"), 41}};
             }));
    // Twenty-one rows against a limit of twenty; the name and the code carry the same number, so
    // I20 and K20 both mark the last printed row.
    m.insert(QStringLiteral("inactive_sales_employees"), rows(21, [](int i) {
                 return QVariantMap{{QStringLiteral("employee_name"), QStringLiteral("I") + two(i)}, {QStringLiteral("employee_code"), QStringLiteral("K") + two(i)}};
             }));
    return m;
}

// The table is a function-local static, built on the first call and shared by both language
// passes. A limit is tested by giving a list more rows than it may print, then wanting the last
// allowed label in has and the next one in hasNot. When a limit in a document changes, both labels
// change, and the row count must stay above the new limit.
const QList<DocCase>& cases() {
    static const QList<DocCase> all = {
        {"sales, empty map", "sales", [] { return QVariantMap(); },
         {"{1152}", "en:From To (0 Day)", "{669}", "0.0%", "{670}", "{1054}", "{1057}", "{1027}"},
         {"{1055}", "{1056}", "{1033}", "{1165}"},
         {"{1152}", "{669}", "{1053}", "{1027}"}},
        {"sales, a full month", "sales", richSales,
         {"en:From 2025-01-01 To 2025-01-31 (31 Day)", "12.5%", "4321.50", "3.0", "7.00", "{1055}", "0.01", "{1056}", "15.50",
          "33.33%", "0.00%", "{442}", "{457}", "{143}", "C10", "12.34", "0.00", "P10", "2025-01-14", "2025-01-05", "{1162}",
          "2025-03-05", "2025-03-06", "{1009}", "Buyer", "N20"},
         {"en:05 14:22", "T14:22", "C11", "P11", "2025-01-04", "N21", "{1027}"},
         {"{1033}", "{1154}", "{1157}", "{1151}", "2025-01-14", "2025-01-13", "2025-01-05", "{1165}", "N01", "N20"}},
        {"sales, a fall", "sales", [] { return json(R"({"growth_rate": -8})"); }, {"-8.0%"}},
        {"purchases, empty map", "purchases", [] { return QVariantMap(); },
         {"{1166}", "{1060}", "0.0%", "{1054}", "{1057}", "{1026}"}, {"{1055}", "{1056}", "{1061}"}},
        {"purchases, a month", "purchases", richPurchases,
         {"-3.5%", "66.67%", "{143}", "S10", "13", "Q02", "{457}", "Vendor", "B20", "200.00"},
         {"S11", "{1055}", "B21", "{1026}", "12.6"},
         {"{1061}", "{1167}", "{1169}", "{1172}"}},
        {"profit and loss, 1000 / 600 / 200 / 100", "profit_loss",
         [] {
             // Sales of 1000 less 600, 200 and 100 leave a profit of 100, which is 10.00% of
             // sales. The returns of 100 stay out of that sum, or the margin would be zero. The
             // given total_expenses of 1234 matches none of these figures on purpose: the case
             // rejects 1234.00, so the document must not print it. Tax of 0.01 is enough to show
             // {1148}.
             return json(R"({"total_sales": 1000, "total_purchases": 600, "total_salaries": 200, "general_expenses": 100,
                 "total_expenses": 1234, "total_returns": 100, "returns_count": 1, "tax_collected": 0.01, "sales_count": 3,
                 "payment_methods": [{"selected_payment_method": "cash", "selected_network_or_cash_payment": "exchange_payment", "amount": 1000, "count": 3}],
                 "expenses_by_category": [{"expense_category": "Rent", "amount": 100, "count": 1}]})");
         },
         {"1000.00", "900.00", "100.00", "10.00%", "{1021} {1022}", "{1148}", "0.01", "{596}", "Rent", "{1034}"},
         {"1234.00", "{1021} {1023}", "{1151}"},
         {"{1146}", "{911}", "{1021}", "{1147}", "{1149}", "{1033}", "{1034}"}},
        {"profit and loss, a loss", "profit_loss",
         [] {
             // Purchases of 50 with no sales give -50.00, and the margin must print as 0.00%
             // although there are no sales to divide by. The tax is the text "0.00", which has to
             // count as zero and hide {1148}.
             QVariantMap m = json(R"({"total_purchases": 50, "tax_collected": "0.00"})");
             // The last ten of 25 days, newest first: 25 down to 16, with 15 dropped. The key
             // daily_sales names both the list and the amount inside each row.
             m.insert(QStringLiteral("daily_sales"), rows(25, [](int i) {
                          return QVariantMap{{QStringLiteral("sale_date"), QStringLiteral("2025-02-") + two(i)}, {QStringLiteral("daily_sales"), 1}};
                      }));
             return m;
         },
         {"-50.00", "0.00%", "{1021} {1023}", "2025-02-25", "2025-02-16"}, {"{1148}", "2025-02-15", "{1021} {1022}"},
         {"2025-02-25", "2025-02-16"}},
        {"returns, empty map", "returns", [] { return QVariantMap(); }, {"{1221}", "en:From To"}, {"{980}", "{1118}", "{1223}"}},
        {"returns, lists", "returns",
         [] {
             // The period has a start but no end, and the page must still print the start. The
             // amount given as the text "150.5" prints as 150.50, and with no rate in the map
             // 0.00% is expected.
             QVariantMap m = json(R"({"period": {"from_date": "2025-01-01"}, "return_rate_analysis": {"total_returns": 4},
                 "returns_summary": [{"return_type_name": "Sales R", "total_returns": 2, "total_amount": "150.5", "average_return_amount": 75.25}]})");
             // Twenty returns cut at fifteen: R15 is wanted, R16 is not.
             m.insert(QStringLiteral("sales_returns"), rows(20, [](int i) {
                          QVariantMap r{{QStringLiteral("return_id"), QStringLiteral("R") + two(i)}, {QStringLiteral("final_return_amount"), 10}};
                          // Row 1 has no customer, so the table must print a row whose name is
                          // missing.
                          if (i > 1) r.insert(QStringLiteral("customer_name"), QStringLiteral("Cust"));
                          return r;
                      }));
             // Forty reasons and W40 is expected, so this list prints past the limits of the
             // others. Row 1 comes from sales and the rest from purchases, so both source types
             // are on the page.
             m.insert(QStringLiteral("return_reasons_analysis"), rows(40, [](int i) {
                          return QVariantMap{{QStringLiteral("return_reason"), QStringLiteral("W") + two(i)},
                                             {QStringLiteral("source_type"), i == 1 ? QStringLiteral("sales") : QStringLiteral("purchases")}};
                      }));
             return m;
         },
         {"2025-01-01", "150.50", "75.25", "0.00%", "R15", "{457}", "W40", "{909}", "{912}", "Sales R"},
         {"R16", "{1225}"},
         {"{980}", "{1118}", "{1223}", "{1123}"}},
        {"employee performance, empty map", "employee_performance", [] { return QVariantMap(); },
         {"{1265}"}, {"{1266}", "{1232}", "{1275}"}},
        {"employee performance, lists", "employee_performance", richEmployees,
         {"{1266}", "1500.00", "{1232}", "E15", "12.00", "1234.56", "D30", "2.00", "234.56", "41", "I20", "K20"},
         {"E16", "I21", "1234.560"},
         {"{1275}", "{1291}", "{1300}", "{1305}"}},
        {"tax, empty map", "tax", [] { return QVariantMap(); }, {"{1256}", "{1127}", "0.00"}, {"{1257}", "{987}", "{1133}"}},
        {"tax, refundable", "tax",
         [] {
             // Output tax of 100 less input tax of 350.5 gives -250.5, so the wording must switch
             // to {1128} and drop {1127}. The empty map, with a tax of zero, expects {1127}: zero
             // belongs to the side of tax owed.
             return json(R"({"net_tax_calculation": {"total_output_tax": 100, "total_input_tax": 350.5, "net_tax_payable": -250.5},
                 "tax_summary": [{"tax_type": "sales_tax", "tax_description": "VAT", "average_tax_rate": 15, "transactions_count": 7}],
                 "returns_tax": [{"total_returns_tax": 4.5, "total_returns": 30, "total_returns_count": 2}]})");
         },
         {"{1257}", "-250.50", "250.50", "{1128}", "15.00%", "VAT", "7", "4.50", "30.00"}, {"{1127}"},
         {"{1257}", "{987}", "{1133}", "{1128}"}},
        {"suppliers, empty map", "suppliers", [] { return QVariantMap(); }, {"{1210}", "{1199}", "{1211}", "{1202}"}, {"{1213}", "{1218}"}},
        {"suppliers, lists", "suppliers",
         [] {
             // The payment method analysis is the one list given inline; the longer ones are added
             // below, each with its own limit.
             QVariantMap m = json(R"({"payment_method_analysis": [{"selected_payment_method": "deferred", "total_amount": 5}]})");
             // The average and the total are nearly equal but must print as different texts,
             // 150.44 and 150.40, which also shows the second decimal being filled in. Ten of the
             // twelve rows print.
             m.insert(QStringLiteral("top_by_purchases"), rows(12, [](int i) {
                          return QVariantMap{{QStringLiteral("supplier_name"), QStringLiteral("T") + two(i)},
                                             {QStringLiteral("average_invoice_amount"), 150.44}, {QStringLiteral("total_purchases"), 150.4}};
                      }));
             // Balances have a limit of fifteen, not ten: L15 is in and L16 out. The rows hold a
             // name alone, so their amount cells are missing and must not stop the document.
             m.insert(QStringLiteral("suppliers_with_balances"), rows(20, [](int i) {
                          return QVariantMap{{QStringLiteral("supplier_name"), QStringLiteral("L") + two(i)}};
                      }));
             // New suppliers are cut at ten again, F10 in and F11 out.
             m.insert(QStringLiteral("new_suppliers"), rows(12, [](int i) {
                          return QVariantMap{{QStringLiteral("supplier_name"), QStringLiteral("F") + two(i)}};
                      }));
             return m;
         },
         {"T10", "150.44", "150.40", "L15", "F10", "{143}", "{1104}"}, {"T11", "L16", "F11"},
         {"{1199}", "{1213}", "{1215}", "{1104}", "{1218}"}},
        {"customers, lists", "customers",
         [] {
             // Revenue comes as text and the customer count as a number; they must print as 87.44
             // and 9.
             QVariantMap m = json(R"({"general_stats": {"total_active_customers": 9, "total_revenue": "87.44"}})");
             // Twelve rows for a limit of ten, T10 in and T11 out.
             m.insert(QStringLiteral("top_by_frequency"), rows(12, [](int i) {
                          return QVariantMap{{QStringLiteral("customer_name"), QStringLiteral("T") + two(i)}, {QStringLiteral("invoices_count"), 3}};
                      }));
             // Forty customers, of whom fifteen may print; U16 would show that the limit had gone.
             m.insert(QStringLiteral("customers_report"), rows(40, [](int i) {
                          return QVariantMap{{QStringLiteral("customer_name"), QStringLiteral("U") + two(i)}, {QStringLiteral("current_balance"), 120.5}};
                      }));
             return m;
         },
         {"{1198}", "87.44", "9", "T10", "U15", "120.50", "{1204}", "{1208}"}, {"T11", "U16", "{1203}", "{1093}"}},
        {"best-selling products, empty map", "top_selling", [] { return QVariantMap(); },
         {"{1192}", "{1193}", "{1195}", "{935}", "{966}"}},
        {"best-selling products, list", "top_selling",
         [] {
             // In the summary the product count 12.0 prints as 12 and the quantity 12.6 is
             // expected as the whole number 13, while the rows below keep their 12.6. The two
             // places follow different rules for the same figure.
             QVariantMap m{{QStringLiteral("summary"), QVariantMap{{QStringLiteral("unique_products"), 12.0},
                                                                   {QStringLiteral("total_quantity"), 12.6},
                                                                   {QStringLiteral("total_revenue"), 99}}}};
             // Twenty rows cut at fifteen. The average price "n/a" is an unreadable cell, which
             // must not make the build fail.
             m.insert(QStringLiteral("top_items"), rows(20, [](int i) {
                          QVariantMap r{{QStringLiteral("product_name"), QStringLiteral("X") + two(i)}, {QStringLiteral("total_quantity_sold"), 12.6},
                                        {QStringLiteral("average_price"), QStringLiteral("n/a")}};
                          // The first product has no category, the others have "Cat", so both
                          // forms of the cell are printed.
                          if (i > 1) r.insert(QStringLiteral("category_name"), QStringLiteral("Cat"));
                          return r;
                      }));
             return m;
         },
         {"12", "13", "99.00", "X15", "12.6", "{457}", "Cat"}, {"X16", "{966}"}},
        {"inventory, empty map", "inventory", [] { return QVariantMap(); },
         {"{1183}", "{1184}", "{1185}", "{959}", "{1076}"}, {"en:{271}", "{1078}", "{1189}", "{1190}"}},
        {"inventory, lists", "inventory",
         [] {
             // The level's share of 12.5 must print with two decimals, as 12.50%.
             QVariantMap m = json(R"({"stock_analysis": [{"stock_level": "Low", "percentage": 12.5, "level_value": 5}]})");
             // The item count keeps its form, 3.0, as the invoice count does in sales;
             // best-selling products and employee performance drop the ".0" of a whole count. The
             // average "x" is unreadable, yet the document must still be built.
             m.insert(QStringLiteral("summary"), QVariantMap{{QStringLiteral("total_items_count"), 3.0},
                                                             {QStringLiteral("average_item_value"), QStringLiteral("x")}});
             // The three lists of this report have three limits. This one is ten: V10 in, V11 out.
             m.insert(QStringLiteral("top_valuable_items"), rows(12, [](int i) {
                          return QVariantMap{{QStringLiteral("product_name"), QStringLiteral("V") + two(i)}, {QStringLiteral("total_value"), 1}};
                      }));
             // Low stock is cut at fifteen, so the sixteenth row, L16, must be missing.
             m.insert(QStringLiteral("low_stock_items"), rows(16, [](int i) {
                          return QVariantMap{{QStringLiteral("product_name"), QStringLiteral("L") + two(i)}, {QStringLiteral("quantity"), 2}};
                      }));
             // Items with no stock are cut at twenty: Z20 in, Z21 out.
             m.insert(QStringLiteral("zero_stock_items"), rows(25, [](int i) {
                          return QVariantMap{{QStringLiteral("product_name"), QStringLiteral("Z") + two(i)}};
                      }));
             return m;
         },
         {"3.0", "12.50%", "V10", "L15", "Z20", "{1189}", "{1190}"}, {"V11", "L16", "Z21"}},
        {"cash flow, a net outflow", "cash_flow",
         [] {
             // The figures agree with each other: inflows 1500 + 3500 = 5000, net 5000 - 6250.5 =
             // -1250.5, and closing 1750.5 - 1250.5 = 500. The returns of 300 are given as a
             // positive number but must print as -300.00, after the inflow rows and before {1068}.
             // One amount is text and one description is null, and both rows must still be
             // accepted.
             return json(R"({"net_cash_flow": -1250.5, "closing_balance": 500, "opening_balance": 1750.5, "total_inflows": 5000,
                 "total_outflows": 6250.5, "cash_returns": 300,
                 "cash_inflows": [{"amount": "1500", "description": "Sales cash"}, {"amount": 3500, "description": null}],
                 "cash_outflows": [{"amount": 6250.5, "description": "Rent"}]})");
         },
         {"{1178}", "-1250.50", "1750.50", "1500.00", "Sales cash", "-300.00", "{648}", "5000.00", "6250.50", "500.00"}, {},
         {"{1179}", "{953}", "{1180}", "Sales cash", "-300.00", "{1068}", "{1181}", "Rent", "{1070}", "{1182}", "{954}"}},
        {"cash flow, empty map", "cash_flow", [] { return QVariantMap(); }, {"{1178}", "{1068}", "{1070}", "{954}", "0.00"}, {"{648}"}},
        {"salaries, empty map", "salaries", [] { return QVariantMap(); }, {"{1014}"},
         {"en:Salaries Report", "ar:تقرير الرواتب", "en:Total Paid"}},
        {"salaries, figures only", "salaries",
         [] { return QVariantMap{{QStringLiteral("total_paid"), 12000}, {QStringLiteral("employees_count"), 7.0}}; },
         {"en:Salaries Report", "ar:تقرير الرواتب", "12000.00", "en:Total Paid", "en:Deductions", "7"},
         {"en:By Department", "en:Top Salaries", "{1014}"}},
        {"salaries, lists", "salaries",
         [] {
             // A negative average keeps its sign and prints as -250.00. The employee count arrives
             // as text with a fraction, which must not fail the build.
             QVariantMap m = json(R"({"average_salary": -250, "employees_count": "7.5"})");
             // Fifteen salaries with a limit of ten: M10 is wanted and M11 rejected.
             m.insert(QStringLiteral("top_salaries"), rows(15, [](int i) {
                          return QVariantMap{{QStringLiteral("employee_name"), QStringLiteral("M") + two(i)}, {QStringLiteral("net_salary"), 3000}};
                      }));
             // The same number of departments, but here G15 is expected, so the limit on salaries
             // must not be applied to them. The order check also puts the departments before the
             // salaries.
             m.insert(QStringLiteral("departments"), rows(15, [](int i) {
                          return QVariantMap{{QStringLiteral("department_name"), QStringLiteral("G") + two(i)}, {QStringLiteral("department_count"), 2}};
                      }));
             return m;
         },
         {"-250.00", "M10", "G15", "3000.00", "en:By Department", "ar:أعلى الرواتب"}, {"M11"},
         {"G01", "G15", "M01", "M10"}},
        {"expenses, empty map", "expenses", [] { return QVariantMap(); },
         {"{1173}", "en:From To (0 Day)", "{1174}", "0.0%", "{1041}", "{3012}"}, {"{1175}", "{1049}"}},
        {"expenses, one month in two categories", "expenses",
         [] {
             // Three percentages follow three rules: growth of -12.345 prints with one decimal as
             // -12.3%, the category share 66.666 with two as 66.67%, and the invoices share with
             // its digits unrounded. The two categories, 200 and the text "100", add up to the
             // month's 300. The second one lacks its average and share and must still print.
             return json(R"({"total_expenses": 300, "growth_rate": -12.345, "invoices_percentage": 33.33333333333333,
                 "categories": [{"expense_category": "Rent", "category_total": 200, "category_average": "200", "category_count": 1, "percentage": 66.666},
                                {"expense_category": "Power", "category_total": "100", "category_count": 2}],
                 "monthly_expenses": [{"month_name": "03", "year": "2025", "monthly_total": 300, "monthly_count": 3}]})");
         },
         {"300.00", "-12.3%", "33.33333333333333%", "{1175}", "Rent", "Power", "66.67%", "200.00", "100.00"},
         {"{1049}", "{3012}"}},
        {"expenses, invoice statistics", "expenses",
         [] { return json(R"({"with_invoices_count": 2, "with_invoices_total": 345.5})"); }, {"345.50"}},
        {"best-selling products, a whole quantity", "top_selling",
         [] {
             QVariantMap m;
             // A whole quantity drops its decimals, 37.0 to 37, although the same column prints
             // 12.6 in full in the case with the longer list.
             m.insert(QStringLiteral("top_items"),
                      QVariantList{QVariantMap{{QStringLiteral("product_name"), QStringLiteral("W01")},
                                               {QStringLiteral("total_quantity_sold"), 37.0},
                                               {QStringLiteral("total_revenue"), 10}, {QStringLiteral("average_price"), 5}}});
             return m;
         },
         {"W01", "37"}, {"37.0"}},
        {"expenses, months and the largest", "expenses",
         [] {
             // A month may come as a two-digit number or as an English name in capitals; both must
             // become the month's text followed by the year. March is {3002} and April {3003}, so
             // the key is 2999 plus the month's number.
             QVariantMap m = json(R"({"monthly_expenses": [{"month_name": "03", "year": "2025", "monthly_total": 1, "monthly_count": 1},
                 {"month_name": "APRIL", "year": "2025", "monthly_total": 1, "monthly_count": 1}]})");
             // Twelve expenses of which ten print, H10 in and H11 out.
             m.insert(QStringLiteral("largest_expenses"), rows(12, [](int i) {
                          return QVariantMap{{QStringLiteral("expense_title"), QStringLiteral("H") + two(i)}, {QStringLiteral("amount"), 5}};
                      }));
             return m;
         },
         {"{3002} 2025", "{3003} 2025", "{1049}", "H10", "{1177}", "en:Title", "ar:{73}"}, {"H11", "{3012}", "en:Address"}},
    };
    return all;
}

// Adds nothing to NavoTest; it gives the tests below their own suite name.
class ReportDocumentsTest : public NavoTest {};

// Renders each case once per language, reads the text back from the PDF and compares it with the
// three lists. The expected texts are looked up in the language just set, so one table serves both
// passes.
TEST_F(ReportDocumentsTest, EachKindPrintsItsSectionsLimitsAndFormatsInBothLanguages) {
    for (const char* lang : {"ar", "en"}) {
        // Has to come before the map is rendered and before a "{key}" is looked up, since the page
        // and the expected texts must be in the same language.
        setLanguage(QString::fromLatin1(lang));
        const QString own = QString::fromLatin1(lang) + QLatin1Char(':');
        // Both prefixes are three characters long, which is what mid(3) relies on when it strips
        // one below.
        const QString other = QString::fromLatin1(qstrcmp(lang, "ar") == 0 ? "en:" : "ar:");
        for (const DocCase& c : cases()) {
            // Adds the case and the language to each failure message until the end of this pass of
            // the loop; without it the table's failures could not be told apart.
            SCOPED_TRACE(std::string(c.name) + " / " + lang);
            const QByteArray pdf = DocRender::pdfOf(QString::fromLatin1(c.kind), c.map());
            // The page text and each expected text go through the same fold. Folding one side
            // alone could make equal texts differ.
            const QString text = DocRender::fold(PdfText::text(pdf));
            // On an empty text the hasNot checks would all pass. As an ASSERT it ends the whole
            // test, so the cases after it do not run.
            ASSERT_FALSE(text.isEmpty());
            // pdftotext reorders runs that mix Arabic letters with digits or
            // brackets; such texts are compared on the English page only.
            using DocRender::mixed;
            // Turns an entry into the text to search for and says whether it applies to this pass.
            // For "en:From To" the Arabic pass returns false at once, and the English pass strips
            // the prefix and searches for "From To". The output is usable only after a true
            // result: it is left alone for the other language but already overwritten when a mixed
            // text is refused.
            auto wanted = [&](const QString& entry, QString* out) {
                if (entry.startsWith(other)) return false;
                *out = DocRender::fold(texts(entry.startsWith(own) ? entry.mid(3) : entry));
                // Applies to entries without a prefix too: a figure or key whose text counts as
                // mixed is skipped in Arabic and checked in English.
                return !(own == QLatin1String("ar:") && mixed(*out));
            };
            QString t;
            for (const QString& e : c.has) {
                if (wanted(e, &t)) {
                    EXPECT_TRUE(text.contains(t)) << "missing: " << t.toStdString() << "\n" << text.toStdString();
                }
            }
            // Goes through the same filter, so a mixed text is not checked for absence on the
            // Arabic page either.
            for (const QString& e : c.hasNot) {
                if (wanted(e, &t)) {
                    EXPECT_FALSE(text.contains(t)) << "present: " << t.toStdString() << "\n" << text.toStdString();
                }
            }
            // Collected first and checked as one sequence, because the order matters between
            // entries, not within one.
            QStringList ordered;
            for (const QString& e : c.ordered)
                if (wanted(e, &t)) ordered << t;
            QString why;
            // Order is checked on the English page alone, so an "ar:" entry in the ordered list
            // would never be compared. An empty list means the case makes no demand on order.
            if (!ordered.isEmpty() && own == QLatin1String("en:")) {
                EXPECT_TRUE(PdfText::inOrder(text, ordered, &why)) << why.toStdString() << "\n" << text.toStdString();
            }
        }
    }
}

// A value of the wrong kind makes the document impossible: the print fails
// as a whole. A missing or unreadable cell never does.
TEST_F(ReportDocumentsTest, WrongKindsFailTheBuildUnreadableCellsPrintZero) {
    // Covers the shapes that must stop a build: text in a top-level figure, a map where a list
    // belongs, a list or plain value where a map belongs, a row that is not a map, and a number
    // where a row needs text. Even an empty list fails in place of the employee statistics map.
    const QList<std::pair<const char*, const char*>> failing = {
        {"sales", R"({"growth_rate": "abc"})"},
        {"sales", R"({"daily_sales": {"a": 1}})"},
        {"sales", R"({"daily_sales": [{"day_name": 5, "daily_average": 1}]})"},
        {"sales", R"({"invoices": [1]})"},
        {"sales", R"({"payment_methods": [{"selected_network_or_cash_payment": 3}]})"},
        {"purchases", R"({"total_tax": "x"})"},
        {"profit_loss", R"({"tax_collected": "n/a"})"},
        {"returns", R"({"period": [1]})"},
        {"returns", R"({"return_rate_analysis": "x"})"},
        {"employee_performance", R"({"employee_statistics": []})"},
        {"tax", R"({"returns_tax": 5})"},
        {"suppliers", R"({"general_stats": [1]})"},
        {"top_selling", R"({"summary": "x"})"},
        {"inventory", R"({"low_stock_items": {"a": 1}})"},
        {"cash_flow", R"({"cash_inflows": [[1]]})"},
        {"salaries", R"({"departments": "x"})"},
        {"expenses", R"({"categories": {"a": 1}})"},
    };
    const Print::PrintFont font = PrintHelper::loadArabicFont();
    // Calls fromJson directly, so the error has to arise while the map is read, before any page is
    // drawn. No exception, or one of another type, fails the check, and the remaining pairs still
    // run.
    for (const auto& [kind, map] : failing)
        EXPECT_THROW(FinancialReports::fromJson(QString::fromLatin1(kind), json(map)), JsonRead::RecordReadError)
            << kind << " " << map;

    // The counterpart to the list above: the containers have the right shape and just a cell
    // inside a row is missing or holds letters. Such a row must still produce a page with a zero
    // on it. A cell that becomes mandatory in a document would show up here as an exception.
    const QList<std::pair<const char*, const char*>> lenient = {
        {"sales", R"({"top_customers": [{"customer_name": "A"}], "daily_sales": [{"sale_date": "d"}]})"},
        {"purchases", R"({"top_supplier": [{"average_invoice": "x"}]})"},
        {"suppliers", R"({"top_by_purchases": [{"supplier_name": "A"}]})"},
        {"customers", R"({"top_by_revenue": [{"total_revenue": "x"}]})"},
        {"inventory", R"({"low_stock_items": [{"product_name": "A"}]})"},
        {"cash_flow", R"({"cash_inflows": [{"amount": "letters"}]})"},
        {"employee_performance", R"({"sales_performance": [{"total_sales_amount": "x"}]})"},
    };
    setLanguage(QStringLiteral("en"));
    for (const auto& [kind, map] : lenient) {
        const QString text = PdfText::text(DocRender::pdfOf(QString::fromLatin1(kind), json(map)));
        // Accepts a zero with one or two decimals, since growth rates print as 0.0% and amounts as
        // 0.00.
        EXPECT_TRUE(text.contains(QStringLiteral("0.00")) || text.contains(QStringLiteral("0.0"))) << kind << "\n" << text.toStdString();
    }
}

// Colours that carry meaning, read from the rendered page.
TEST_F(ReportDocumentsTest, SignColoursFollowTheFigures) {
    // These must stay in step with the colours the documents draw with. The rating test at the end
    // uses the same green and red.
    const QColor green(0x4C, 0xAF, 0x50), red(0xF4, 0x43, 0x36);
    // Pixels of each colour on the first page at twice the size: a badge,
    // band or box of the colour gives thousands, figures in it hundreds.
    struct ColourCase {
        const char* name;
        const char* kind;
        const char* map;
        // Both ends are inclusive. The maximum matters as much as the minimum: it shows that the
        // opposite colour is not used for an area.
        int greenMin, greenMax, redMin, redMax;
    };
    // big separates a filled area from coloured figures. any means no upper limit; 1 << 30 still
    // fits in an int and lies far above the pixel counts expected here.
    const int big = 1500, any = 1 << 30;
    // The sign does not mean the same in each report. Falling purchases are green and level ones
    // red, while rising sales are green. A net cash flow of exactly 0 counts as an inflow, and an
    // empty tax map as tax owed. In the two outflow cases the band is red either way, so the green
    // of the closing figure decides: 400 to 1500 pixels when it is 500, at most 400 when it is -5.
    const QList<ColourCase> colourCases = {
        {"sales growth up: green badge", "sales", R"({"growth_rate": 12.5})", big, any, 0, 100},
        {"sales growth down: red badge", "sales", R"({"growth_rate": -8})", 0, big, big, any},
        {"purchases falling: green badge", "purchases", R"({"growth_rate": -3.46})", big, any, 0, big},
        {"purchases level: red badge", "purchases", R"({"growth_rate": 0})", 0, 100, big, any},
        {"tax refundable: green", "tax", R"({"net_tax_calculation": {"net_tax_payable": -250.5}})", big, any, 0, big},
        {"tax owed: red", "tax", R"({})", 0, 100, big, any},
        {"cash flow out, closing up: red band, green closing", "cash_flow", R"({"net_cash_flow": -1250.5, "closing_balance": 500})",
         400, big, big, any},
        {"cash flow out, closing down: no green closing", "cash_flow", R"({"net_cash_flow": -1250.5, "closing_balance": -5})",
         0, 400, big, any},
        {"cash flow in: green band", "cash_flow", R"({"net_cash_flow": 0})", big, any, 0, big},
        {"profit: green", "profit_loss", R"({"total_sales": 10})", big, any, 0, big},
        {"loss: red", "profit_loss", R"({"total_purchases": 10})", 0, big, big, any},
    };
    setLanguage(QStringLiteral("en"));
    for (const ColourCase& c : colourCases) {
        // Page 0 at scale 2.0. The bounds above belong to that scale: pixels grow with its square,
        // so at 1.0 a badge would give about a quarter of them and 1500 would be far too high.
        const QImage page = PdfText::render(DocRender::pdfOf(QString::fromLatin1(c.kind), json(c.map)), 0, 2.0);
        const int g = PdfText::pixelsNear(page, green, 30), r = PdfText::pixelsNear(page, red, 30);
        EXPECT_TRUE(g >= c.greenMin && g <= c.greenMax) << c.name << ": green " << g;
        EXPECT_TRUE(r >= c.redMin && r <= c.redMax) << c.name << ": red " << r;
    }
}

}  // namespace

namespace {

// Checks the helper functions directly, without making a PDF, so a wrong month or colour is
// reported here by value instead of as a missing text or a pixel count.
TEST_F(ReportDocumentsTest, MonthNamesAndRatingColours) {
    using namespace FinancialReportDocs;
    setLanguage(QStringLiteral("ar"));
    // The number and the name in capitals must lead to the same month.
    EXPECT_EQ(monthNameText(QStringLiteral("03")), QStringLiteral("مارس"));
    EXPECT_EQ(monthNameText(QStringLiteral("MARCH")), QStringLiteral("مارس"));
    EXPECT_EQ(monthNameText(QStringLiteral("12")), QStringLiteral("ديسمبر"));
    // Input that is not a month gives an empty string, not the input itself. A number needs two
    // digits, so "3" is refused where "03" is accepted; 13 is out of range and the short "Mar" is
    // not known.
    for (const QVariant& none : {QVariant(), QVariant(QStringLiteral("13")), QVariant(QStringLiteral("3")), QVariant(QStringLiteral("Mar"))})
        EXPECT_EQ(monthNameText(none), QString()) << none.toString().toStdString();
    // Switching in the middle of the test shows that the name is looked up at each call, in the
    // language set at that moment.
    setLanguage(QStringLiteral("en"));
    EXPECT_EQ(monthNameText(QStringLiteral("april")), QStringLiteral("April"));

    const QColor green(0x4C, 0xAF, 0x50), red(0xF4, 0x43, 0x36), grey(0x9E, 0x9E, 0x9E), purple(0x9C, 0x27, 0xB0);
    // Each function knows its own set of ratings and answers grey for a word it does not know.
    // "ضعيف" is red for performance and departments but grey for accuracy, and "يحتاج تحسين" is
    // the reverse. Merging the functions into one table would break these checks.
    const QString weak = QStringLiteral("ضعيف"), improve = QStringLiteral("يحتاج تحسين"), support = QStringLiteral("قسم دعم");
    EXPECT_EQ(performanceRatingColor(weak), red);
    EXPECT_EQ(accuracyRatingColor(weak), grey);
    EXPECT_EQ(accuracyRatingColor(improve), red);
    EXPECT_EQ(performanceRatingColor(improve), grey);
    EXPECT_EQ(departmentRatingColor(weak), red);
    EXPECT_EQ(departmentRatingColor(support), grey);
    EXPECT_EQ(departmentRatingColor(QStringLiteral("ممتاز")), green);
    EXPECT_EQ(activityLevelColor(QStringLiteral("نشاط استثنائي")), purple);
    EXPECT_EQ(activityLevelColor(QStringLiteral("ممتاز")), grey);
    // The ratings are matched by their Arabic words even though the language is English at this
    // point. The colour follows the value in the data, not the language shown, so an English
    // rating falls back to grey, as an empty one does.
    EXPECT_EQ(performanceRatingColor(QStringLiteral("Excellent")), grey);
    EXPECT_EQ(performanceRatingColor(QString()), grey);
}

}  // namespace

// A credit sale's row keeps the cart's default card kind; its paper says
// what the sale was, on every report that lists the payment methods.
class AfterWeekOne : public NavoTest {};

TEST_F(AfterWeekOne, CreditSaleRowsPrintNoCardKind) {
    setLanguage(QStringLiteral("en"));
    // The three amounts differ because each one is used below to find its row on the page. The
    // first two are credit sales that still carry a kind, the third is a real card payment.
    const QVariantMap methods = json(R"({"payment_methods": [
        {"selected_payment_method": "deferred", "selected_network_or_cash_payment": "network_payment", "amount": 111, "count": 1},
        {"selected_payment_method": "deferred", "selected_network_or_cash_payment": "exchange_payment", "amount": 222, "count": 1},
        {"selected_payment_method": "cash", "selected_network_or_cash_payment": "network_payment", "amount": 333, "count": 1}]})");
    // Amount, then the text keys for the method and the kind its row must show. The credit sale
    // with network_payment must print 457 instead of 442, while exchange_payment keeps its own
    // text, 596, even on credit.
    const struct {
        const char* amount;
        const char* method;
        const char* kind;
    } rowsPrinted[] = {{"111.00", "143", "457"}, {"222.00", "143", "596"}, {"333.00", "142", "442"}};
    // Both reports print the payment methods, so the same rows must read alike in each.
    for (const char* kind : {"sales", "profit_loss"}) {
        const QString text = DocRender::fold(PdfText::text(DocRender::pdfOf(QString::fromLatin1(kind), methods)));
        for (const auto& r : rowsPrinted) {
            SCOPED_TRACE(std::string(kind) + " " + r.amount);
            // The checks look at the row's own line, not the whole page: 442 rightly appears in
            // the 333.00 row, so a search of the page could not show that the credit rows lack it.
            const QString line = PdfText::lineWith(text, QString::fromLatin1(r.amount));
            ASSERT_FALSE(line.isEmpty()) << text.toStdString();
            EXPECT_TRUE(line.contains(txt(r.method))) << line.toStdString();
            EXPECT_TRUE(line.contains(txt(r.kind))) << line.toStdString();
            // Skips the one row that should show 442; for the others its absence is the point of
            // the test.
            if (qstrcmp(r.kind, "442") != 0) {
                EXPECT_FALSE(line.contains(txt("442"))) << line.toStdString();
            }
        }
    }
}
