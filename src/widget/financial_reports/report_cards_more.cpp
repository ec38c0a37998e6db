/*
 * Turns the data map of one financial report into a finished card widget; there is one builder for
 * each of eight reports. The builders share a path: an empty map gives a placeholder, otherwise a
 * column is filled with headline figures, then with a titled section for each list that has
 * entries, and the column is wrapped in a card. Values are looked up by key and converted on the
 * spot, and nothing is sorted here, so rows appear in the order the map delivers them. The
 * builders keep no state between calls and do not call one another, so they can run in any order.
 */
#include "widget/financial_reports/report_cards.h"

#include "data/model/financial_reports/report_fields.h"
#include "documents/financial_reports_print/report_doc_kit.h"
#include "widget/financial_reports/report_blocks.h"
#include "core/functions/money.h"
#include "core/functions/json_read.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace FinReport;

namespace FinReportCards {

namespace {

// Arabic letters have no case, so this changes the Latin part of a caption and leaves the Arabic
// words as they are.
QString lower(const QString& s) { return s.toLower(); }

// The colour of a stock level caption. Captions are compared without letter
// case, so a server's "Low stock" is red as "low stock" is.
QColor stockLevelColor(const QString& caption) {
    // Lowered once here because the tests below look for lower-case English words.
    const QString c = lower(caption);
    // Green is the result when no word matches, which includes an empty caption. The tests are
    // substring matches and run in sequence, each later match overwriting the colour chosen before
    // it. "Out of stock" starts green, misses the medium test and ends red; a caption holding both
    // "low" and "medium" goes from red to gold. Reordering these lines would change the colour of
    // such mixed captions.
    QColor colour = c.contains(QStringLiteral("منخفض")) || c.contains(QStringLiteral("low")) ? red : green;
    if (c.contains(QStringLiteral("متوسط")) || c.contains(QStringLiteral("medium"))) colour = gold;
    if (c.contains(QStringLiteral("نفاد")) || c.contains(QStringLiteral("out"))) colour = red;
    return colour;
}

// Cells are matched to headers by position, so callers must build each row in the same order as
// the header list they pass.
QWidget* table(const QStringList& headers, const QList<QStringList>& rows) { return _Tbl(headers, rows); }

}  // namespace

// Unlike the other cards, the accent of this one depends on the data: it follows the sign of the
// net flow.
QWidget* cashFlow(const QVariantMap& m) {
    // The test is on the map as a whole. A map that has keys but whose lists are empty still gets
    // a full card with its headline figures and no sections.
    if (m.isEmpty()) return _Empty(translateDatabase(QStringLiteral("التدفق النقدي"), QStringLiteral("Cash Flow")), AppIcon::Wallet);
    // Net and closing are read ahead of the layout because each is needed twice, once as the
    // figure and once to pick a colour.
    const double net = JsonRead::finiteDouble(m.value("net_cash_flow"));
    const double closing = JsonRead::finiteDouble(m.value("closing_balance"));
    // Zero counts as positive: a net of 0 gives a green card, and -0.01 a red one.
    const QColor accent = net >= 0 ? green : red;
    QVBoxLayout* col = nullptr;
    // column() hands the layout back through the pointer, so it has to run before the first use of
    // col. The returned body is the widget that goes into the card at the end.
    QWidget* body = column(&col);
    // Opening, inflow and outflow have fixed colours; the closing balance turns red when it is
    // below zero, independently of the sign of the net flow.
    col->addWidget(equalRow({_Kpi(translateDatabase(QStringLiteral("الرصيد الافتتاحي"), QStringLiteral("Opening")), JsonRead::finiteDouble(m.value("opening_balance")), navy, true),
                             _Kpi(translateDatabase(QStringLiteral("إجمالي الداخل"), QStringLiteral("Inflows")), JsonRead::finiteDouble(m.value("total_inflows")), green, true),
                             _Kpi(translateDatabase(QStringLiteral("إجمالي الخارج"), QStringLiteral("Outflows")), JsonRead::finiteDouble(m.value("total_outflows")), red, true),
                             _Kpi(translateDatabase(QStringLiteral("الرصيد الختامي"), QStringLiteral("Closing")), closing, closing >= 0 ? green : red, true)}));
    // The net figure sits on a row of its own and shares the card's accent, so the two cannot
    // disagree in colour.
    col->addWidget(_Kpi(translateDatabase(QStringLiteral("صافي التدفق النقدي"), QStringLiteral("Net Cash Flow")), net, accent, true));
    // The emptiness check comes before the heading is added, so a report without inflows does not
    // show a title with nothing under it. The other sections in these cards follow the same
    // pattern.
    const QList<QVariantMap> in = listOf(m.value("cash_inflows"));
    if (!in.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("التدفقات الداخلة"), QStringLiteral("Cash Inflows")), green);
        // Runs over the full list, with no cut to the first few entries as in the ranking sections
        // of other cards.
        for (const QVariantMap& e : in) col->addWidget(_Row(AppIcon::ArrowDownCircle, green, rowAmt(JsonRead::finiteDouble(e.value("amount")), green), _s(e.value("description")), {}));
    }
    // Outflow amounts are passed on with the sign they arrive with and are not negated here. The
    // red colour and the upward arrow mark the direction, so the map is expected to carry them as
    // positive numbers, as a total of outflows would be.
    const QList<QVariantMap> out = listOf(m.value("cash_outflows"));
    if (!out.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("التدفقات الخارجة"), QStringLiteral("Cash Outflows")), red);
        for (const QVariantMap& e : out) col->addWidget(_Row(AppIcon::ArrowUpCircle, red, rowAmt(JsonRead::finiteDouble(e.value("amount")), red), _s(e.value("description")), {}));
    }
    return _Card(translateDatabase(QStringLiteral("التدفق النقدي"), QStringLiteral("Cash Flow")), AppIcon::Wallet, body, accent);
}

// Totals are read from the nested "summary" map, while the lists below come from the top level of
// the report map. A key looked up in the wrong one yields an invalid QVariant rather than an
// error.
QWidget* inventory(const QVariantMap& m) {
    if (m.isEmpty()) return _Empty(translateDatabase(QStringLiteral("المخزون"), QStringLiteral("Inventory")), AppIcon::Box);
    const QVariantMap s = mapOf(m.value("summary"));
    QVBoxLayout* col = nullptr;
    QWidget* body = column(&col);
    // The last flag of _Kpi is true for money amounts and false for counts. The item count is read
    // as a whole number and then widened, since the figure is passed as a double.
    col->addWidget(equalRow({_Kpi(translateDatabase(QStringLiteral("قيمة المخزون"), QStringLiteral("Inventory")), JsonRead::finiteDouble(s.value("total_inventory_value")), navy, true),
                             _Kpi(translateDatabase(QStringLiteral("قيمة الإضافات"), QStringLiteral("Addons")), JsonRead::finiteDouble(s.value("total_addons_value")), gold, true),
                             _Kpi(translateDatabase(QStringLiteral("الإجمالي"), QStringLiteral("Grand Total")), JsonRead::finiteDouble(s.value("grand_total_value")), green, true),
                             _Kpi(translateDatabase(QStringLiteral("عدد الأصناف"), QStringLiteral("Items")), double(_i(s.value("total_items_count"))), blue, false)}));
    const QList<QVariantMap> levels = listOf(m.value("stock_analysis"));
    if (!levels.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("تحليل مستويات المخزون"), QStringLiteral("Stock Levels")));
        // The chips are gathered first because flow() takes the whole set in one call and lays it
        // out as a single block.
        QList<QWidget*> chips;
        for (const QVariantMap& e : levels) {
            // Kept in a variable because the same text is both shown on the chip and used to
            // choose its colour.
            const QString caption = _s(e.value("stock_level"));
            chips << _Chip2(AppIcon::Warehouse, caption, QString::number(_i(e.value("items_count"))), stockLevelColor(caption));
        }
        col->addWidget(flow(chips));
    }
    const QList<QVariantMap> cats = listOf(m.value("category_breakdown"));
    if (!cats.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("القيمة حسب الفئة"), QStringLiteral("By Category")));
        // Five entries are taken without sorting, so these are the leading categories only if the
        // map lists them by value. The second line joins a count and a quantity without decimals:
        // 12 items with a total quantity of 340 read as "12 items | qty:340" in English.
        for (const QVariantMap& e : firstOf(cats, 5))
            col->addWidget(_Row(AppIcon::Category, navy, rowAmt(JsonRead::finiteDouble(e.value("category_value")), ink), _s(e.value("category_name")),
                                QString::number(_i(e.value("items_count"))) + QLatin1Char(' ') + translateDatabase(QStringLiteral("صنف"), QStringLiteral("items")) +
                                    QStringLiteral(" | qty:") + fixed(JsonRead::finiteDouble(e.value("total_quantity")), 0)));
    }
    const QList<QVariantMap> top = listOf(m.value("top_valuable_items"));
    if (!top.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("أعلى الأصناف قيمة"), QStringLiteral("Most Valuable Items")));
        QList<QStringList> rows;
        // Cells are finished text by this point: the quantity is formatted with zero decimals and
        // the value through Money. Their order is item, quantity, value, as in the headers below.
        for (const QVariantMap& e : firstOf(top, 5))
            rows << QStringList{_s(e.value("product_name")), fixed(JsonRead::finiteDouble(e.value("quantity")), 0), Money::text(JsonRead::finiteDouble(e.value("total_value")))};
        col->addWidget(table({translateDatabase(QStringLiteral("الصنف"), QStringLiteral("Item")), translateDatabase(QStringLiteral("الكمية"), QStringLiteral("Qty")),
                              translateDatabase(QStringLiteral("القيمة"), QStringLiteral("Value"))},
                             rows));
    }
    return _Card(translateDatabase(QStringLiteral("تقييم المخزون"), QStringLiteral("Inventory")), AppIcon::Box, body, navy);
}

// The rankings by revenue, quantity and frequency arrive as separate lists and are shown as given,
// so one product may appear in several of them, and its figures are not compared between them.
QWidget* topSelling(const QVariantMap& m) {
    if (m.isEmpty()) return _Empty(translateDatabase(QStringLiteral("أفضل المنتجات"), QStringLiteral("Top Selling")), AppIcon::Star);
    const QVariantMap s = mapOf(m.value("summary"));
    QVBoxLayout* col = nullptr;
    QWidget* body = column(&col);
    // The total quantity is read as a double, which leaves room for goods sold in fractions; it
    // and the product count carry a false money flag.
    col->addWidget(equalRow({_Kpi(translateDatabase(QStringLiteral("إجمالي الإيراد"), QStringLiteral("Revenue")), JsonRead::finiteDouble(s.value("total_revenue")), green, true),
                             _Kpi(translateDatabase(QStringLiteral("إجمالي الكمية"), QStringLiteral("Total Qty")), JsonRead::finiteDouble(s.value("total_quantity")), navy, false),
                             _Kpi(translateDatabase(QStringLiteral("أصناف مباعة"), QStringLiteral("Unique Items")), JsonRead::finiteDouble(s.value("unique_products")), blue, false)}));
    // Translated once because the three product tables below share this header.
    const QString product = translateDatabase(QStringLiteral("المنتج"), QStringLiteral("Product"));
    const QList<QVariantMap> byRevenue = listOf(m.value("top_by_revenue"));
    if (!byRevenue.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("الأعلى إيراداً"), QStringLiteral("Top by Revenue")));
        QList<QStringList> rows;
        for (const QVariantMap& e : firstOf(byRevenue, 5)) rows << QStringList{_s(e.value("product_name")), Money::text(JsonRead::finiteDouble(e.value("total_revenue")))};
        col->addWidget(table({product, translateDatabase(QStringLiteral("الإيراد"), QStringLiteral("Revenue"))}, rows));
    }
    const QList<QVariantMap> byQty = listOf(m.value("top_by_quantity"));
    if (!byQty.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("الأعلى كمية"), QStringLiteral("Top by Qty")));
        QList<QStringList> rows;
        // Formatted with zero decimals, so a fractional quantity loses its fraction in this
        // column.
        for (const QVariantMap& e : firstOf(byQty, 5)) rows << QStringList{_s(e.value("product_name")), fixed(JsonRead::finiteDouble(e.value("total_quantity")), 0)};
        col->addWidget(table({product, translateDatabase(QStringLiteral("الكمية"), QStringLiteral("Qty"))}, rows));
    }
    const QList<QVariantMap> byFreq = listOf(m.value("top_by_frequency"));
    if (!byFreq.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("الأكثر طلباً"), QStringLiteral("Most Frequent")));
        QList<QStringList> rows;
        // Frequency is a count of occurrences and goes through the whole-number reader, unlike the
        // quantity in the table above.
        for (const QVariantMap& e : firstOf(byFreq, 5)) rows << QStringList{_s(e.value("product_name")), QString::number(_i(e.value("frequency")))};
        col->addWidget(table({product, translateDatabase(QStringLiteral("التكرار"), QStringLiteral("Freq."))}, rows));
    }
    const QList<QVariantMap> cats = listOf(m.value("top_categories"));
    if (!cats.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("أفضل الفئات"), QStringLiteral("Top Categories")));
        // Categories are drawn as rows with an amount instead of a table; the empty last argument
        // leaves the second line of the row without text.
        for (const QVariantMap& e : firstOf(cats, 5))
            col->addWidget(_Row(AppIcon::Category, gold, rowAmt(JsonRead::finiteDouble(e.value("category_revenue")), ink), _s(e.value("category_name")), {}));
    }
    return _Card(translateDatabase(QStringLiteral("أفضل المنتجات مبيعاً"), QStringLiteral("Top Selling Items")), AppIcon::Star, body, gold);
}

// Headline figures come from "general_stats" and the lists from the top level of the map. The
// rankings become tables, while customers who owe money become rows so that a phone number can
// stand under the name.
QWidget* customers(const QVariantMap& m) {
    if (m.isEmpty()) return _Empty(translateDatabase(QStringLiteral("العملاء"), QStringLiteral("Customers")), AppIcon::People);
    const QVariantMap g = mapOf(m.value("general_stats"));
    QVBoxLayout* col = nullptr;
    QWidget* body = column(&col);
    col->addWidget(equalRow({_Kpi(translateDatabase(QStringLiteral("إجمالي الإيراد"), QStringLiteral("Revenue")), JsonRead::finiteDouble(g.value("total_revenue")), green, true),
                             _Kpi(translateDatabase(QStringLiteral("عدد العملاء"), QStringLiteral("Customers")), double(_i(g.value("total_active_customers"))), navy, false),
                             _Kpi(translateDatabase(QStringLiteral("الرصيد المستحق"), QStringLiteral("Outstanding")), JsonRead::finiteDouble(g.value("total_outstanding_balance")), red, true),
                             _Kpi(translateDatabase(QStringLiteral("متوسط الفاتورة"), QStringLiteral("Avg Invoice")), JsonRead::finiteDouble(g.value("average_invoice_value")), gold, true)}));
    // These three headers serve both tables below, but in a different order in each, so they are
    // kept as separate strings and not as one ready-made list.
    const QString customer = translateDatabase(QStringLiteral("العميل"), QStringLiteral("Customer"));
    const QString total = translateDatabase(QStringLiteral("الإجمالي"), QStringLiteral("Total"));
    const QString invs = translateDatabase(QStringLiteral("فواتير"), QStringLiteral("Inv."));
    const QList<QVariantMap> byRevenue = listOf(m.value("top_by_revenue"));
    if (!byRevenue.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("أفضل العملاء (الإيراد)"), QStringLiteral("Top by Revenue")));
        QList<QStringList> rows;
        // Total before invoice count here, since this table ranks by revenue.
        for (const QVariantMap& e : firstOf(byRevenue, 5))
            rows << QStringList{_s(e.value("customer_name")), Money::text(JsonRead::finiteDouble(e.value("total_revenue"))), QString::number(_i(e.value("invoices_count")))};
        col->addWidget(table({customer, total, invs}, rows));
    }
    const QList<QVariantMap> byFreq = listOf(m.value("top_by_frequency"));
    if (!byFreq.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("أكثر العملاء تكراراً"), QStringLiteral("Most Frequent")));
        QList<QStringList> rows;
        // The ranking measure moves next to the name, so the invoice count now precedes the total.
        // Cells and headers must be swapped together; changing one side alone would put money
        // under the invoice heading.
        for (const QVariantMap& e : firstOf(byFreq, 5))
            rows << QStringList{_s(e.value("customer_name")), QString::number(_i(e.value("invoices_count"))), Money::text(JsonRead::finiteDouble(e.value("total_revenue")))};
        col->addWidget(table({customer, invs, total}, rows));
    }
    const QList<QVariantMap> owing = listOf(m.value("customers_with_balances"), 5);
    if (!owing.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("عملاء بأرصدة مستحقة"), QStringLiteral("With Outstanding")));
        // The phone number is the second line of the row, so the person to be contacted can be
        // reached straight from the report.
        for (const QVariantMap& e : firstOf(owing, 5))
            col->addWidget(_Row(AppIcon::Info, red, rowAmt(JsonRead::finiteDouble(e.value("outstanding_balance")), red), _s(e.value("customer_name")), _s(e.value("phone"))));
    }
    return _Card(translateDatabase(QStringLiteral("تقرير العملاء"), QStringLiteral("Customers Report")), AppIcon::People, body, navy);
}

// Laid out like the customers card, with a single ranking and an added section for newly
// registered suppliers.
QWidget* suppliers(const QVariantMap& m) {
    if (m.isEmpty()) return _Empty(translateDatabase(QStringLiteral("الموردين"), QStringLiteral("Suppliers")), AppIcon::Building);
    const QVariantMap g = mapOf(m.value("general_stats"));
    QVBoxLayout* col = nullptr;
    QWidget* body = column(&col);
    col->addWidget(equalRow({_Kpi(translateDatabase(QStringLiteral("إجمالي المشتريات"), QStringLiteral("Purchases")), JsonRead::finiteDouble(g.value("total_purchases")), blue, true),
                             _Kpi(translateDatabase(QStringLiteral("عدد الموردين"), QStringLiteral("Suppliers")), double(_i(g.value("total_active_suppliers"))), navy, false),
                             _Kpi(translateDatabase(QStringLiteral("الرصيد المستحق"), QStringLiteral("Outstanding")), JsonRead::finiteDouble(g.value("total_outstanding_balance")), red, true)}));
    const QList<QVariantMap> top = listOf(m.value("top_by_purchases"));
    if (!top.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("أكبر الموردين"), QStringLiteral("Top Suppliers")));
        QList<QStringList> rows;
        // Cell order is supplier, purchases, invoice count, matching the headers passed to the
        // table below.
        for (const QVariantMap& e : firstOf(top, 5))
            rows << QStringList{_s(e.value("supplier_name")), Money::text(JsonRead::finiteDouble(e.value("total_purchases"))), QString::number(_i(e.value("invoices_count")))};
        col->addWidget(table({translateDatabase(QStringLiteral("المورد"), QStringLiteral("Supplier")), translateDatabase(QStringLiteral("المشتريات"), QStringLiteral("Purchases")),
                              translateDatabase(QStringLiteral("فواتير"), QStringLiteral("Inv."))},
                             rows));
    }
    const QList<QVariantMap> owing = listOf(m.value("suppliers_with_balances"), 5);
    if (!owing.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("موردون بأرصدة مستحقة"), QStringLiteral("With Outstanding")));
        for (const QVariantMap& e : firstOf(owing, 5))
            col->addWidget(_Row(AppIcon::Info, red, rowAmt(JsonRead::finiteDouble(e.value("outstanding_balance")), red), _s(e.value("supplier_name")), _s(e.value("phone"))));
    }
    const QList<QVariantMap> fresh = listOf(m.value("new_suppliers"));
    if (!fresh.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("الموردون الجدد"), QStringLiteral("New Suppliers")));
        // Four entries are taken here, against five in the other lists of this card. The amount
        // key is "total_purchased", not the "total_purchases" of the ranking above; the two are
        // not interchangeable. The registration date is shown as the text the map supplies.
        for (const QVariantMap& e : firstOf(fresh, 4))
            col->addWidget(_Row(AppIcon::Plus, green, rowAmt(JsonRead::finiteDouble(e.value("total_purchased")), ink), _s(e.value("supplier_name")),
                                _s(e.value("registration_date"))));
    }
    return _Card(translateDatabase(QStringLiteral("تقرير الموردين"), QStringLiteral("Suppliers Report")), AppIcon::Building, body, blue);
}

// The headline figures of this card come from a list, so their number depends on the data, and the
// percentages follow in a row of their own.
QWidget* returns(const QVariantMap& m) {
    if (m.isEmpty()) return _Empty(translateDatabase(QStringLiteral("المرتجعات"), QStringLiteral("Returns")), AppIcon::Undo);
    QVBoxLayout* col = nullptr;
    QWidget* body = column(&col);
    const QList<QVariantMap> summary = listOf(m.value("returns_summary"));
    if (!summary.isEmpty()) {
        QList<QWidget*> kpis;
        // The second argument of _s is the text to fall back on: a row without a readable type
        // name is captioned with its raw return type instead.
        for (const QVariantMap& e : summary)
            kpis << _Kpi(_s(e.value("return_type_name"), _s(e.value("return_type"))), JsonRead::finiteDouble(e.value("total_amount")), red, true);
        col->addWidget(equalRow(kpis));
    }
    // The row of percentages is added without a check, so it is present even when the map has no
    // rate analysis.
    const QVariantMap rate = mapOf(m.value("return_rate_analysis"));
    // The values are taken as percentages already: 2.5 is passed on as 2.5 with a "%" suffix, and
    // a fraction such as 0.025 would have to be scaled before it reaches this card.
    col->addWidget(equalRow({_Kpi(translateDatabase(QStringLiteral("نسبة المرتجعات"), QStringLiteral("Return Rate")), JsonRead::finiteDouble(rate.value("return_rate_percentage")), gold,
                                  false, QStringLiteral("%")),
                             _Kpi(translateDatabase(QStringLiteral("نسبة القيمة"), QStringLiteral("Value Rate")), JsonRead::finiteDouble(rate.value("return_amount_percentage")), red,
                                  false, QStringLiteral("%"))}));
    // Amount heads the three tables below and date the two tables of single returns, so both are
    // translated once up front.
    const QString amount = translateDatabase(QStringLiteral("المبلغ"), QStringLiteral("Amount"));
    const QString date = translateDatabase(QStringLiteral("التاريخ"), QStringLiteral("Date"));
    const QList<QVariantMap> products = listOf(m.value("most_returned_sales_products"));
    if (!products.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("أكثر المنتجات إرجاعاً"), QStringLiteral("Most Returned Products")));
        QList<QStringList> rows;
        for (const QVariantMap& e : firstOf(products, 5))
            rows << QStringList{_s(e.value("product_name")), fixed(JsonRead::finiteDouble(e.value("total_returned_quantity")), 0), Money::text(JsonRead::finiteDouble(e.value("total_return_amount")))};
        col->addWidget(table({translateDatabase(QStringLiteral("المنتج"), QStringLiteral("Product")), translateDatabase(QStringLiteral("الكمية"), QStringLiteral("Qty")), amount}, rows));
    }
    const QList<QVariantMap> reasons = listOf(m.value("return_reasons_analysis"));
    if (!reasons.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("أسباب المرتجعات"), QStringLiteral("Return Reasons")));
        // A return without a stated reason still gets a row, captioned as unspecified. The second
        // line joins how often the reason occurred and where it came from: a frequency of 3 with
        // source "sales" reads "3 times | sales" in English.
        for (const QVariantMap& e : firstOf(reasons, 5))
            col->addWidget(_Row(AppIcon::Info, red, rowAmt(JsonRead::finiteDouble(e.value("total_amount")), ink),
                                _s(e.value("return_reason"), translateDatabase(QStringLiteral("غير محدد"), QStringLiteral("Unspecified"))),
                                QString::number(_i(e.value("frequency"))) + QLatin1Char(' ') + translateDatabase(QStringLiteral("مرة"), QStringLiteral("times")) +
                                    QStringLiteral(" | ") + _s(e.value("source_type"))));
    }
    // Stands in for a missing customer or supplier name in the two tables below, so the name cell
    // is not left blank.
    const QString na = translateDatabase(QStringLiteral("غير محدد"), QStringLiteral("N/A"));
    const QList<QVariantMap> sales = listOf(m.value("sales_returns"));
    if (!sales.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("مرتجعات المبيعات (آخر ٥)"), QStringLiteral("Sales Returns (Last 5)")));
        QList<QStringList> rows;
        // The heading speaks of the last five returns while the entries are taken from the front
        // of the list, so the list has to arrive with the newest return first.
        for (const QVariantMap& e : firstOf(sales, 5))
            rows << QStringList{_s(e.value("customer_name"), na), _s(e.value("return_date")), Money::text(JsonRead::finiteDouble(e.value("final_return_amount")))};
        col->addWidget(table({translateDatabase(QStringLiteral("العميل"), QStringLiteral("Customer")), date, amount}, rows));
    }
    const QList<QVariantMap> purchases = listOf(m.value("purchase_returns"));
    if (!purchases.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("مرتجعات المشتريات (آخر ٥)"), QStringLiteral("Purchase Returns (Last 5)")));
        QList<QStringList> rows;
        // The same shape as the sales table, with the supplier in place of the customer; it relies
        // on the same newest-first order.
        for (const QVariantMap& e : firstOf(purchases, 5))
            rows << QStringList{_s(e.value("supplier_name"), na), _s(e.value("return_date")), Money::text(JsonRead::finiteDouble(e.value("final_return_amount")))};
        col->addWidget(table({translateDatabase(QStringLiteral("المورد"), QStringLiteral("Supplier")), date, amount}, rows));
    }
    return _Card(translateDatabase(QStringLiteral("تقرير المرتجعات"), QStringLiteral("Returns Report")), AppIcon::Undo, body, red);
}

// Built from three independent parts of the map: the net calculation for the headline, the summary
// for one panel per tax, and the tax on returns.
QWidget* tax(const QVariantMap& m) {
    if (m.isEmpty()) return _Empty(translateDatabase(QStringLiteral("الضرائب"), QStringLiteral("Tax")), AppIcon::Receipt);
    const QVariantMap net = mapOf(m.value("net_tax_calculation"));
    // Held in a variable because its size and its sign are shown by different means below.
    const double payable = JsonRead::finiteDouble(net.value("net_tax_payable"));
    QVBoxLayout* col = nullptr;
    QWidget* body = column(&col);
    // The net figure is shown without its sign and the colour carries the meaning: 150 payable is
    // a red 150, and -150 is a green 150. Zero falls on the red side. Positive means red here, the
    // reverse of the cash flow card, because this is money owed.
    col->addWidget(equalRow({_Kpi(translateDatabase(QStringLiteral("ضريبة المبيعات (مستحقة)"), QStringLiteral("Output Tax")), JsonRead::finiteDouble(net.value("total_output_tax")), red, true),
                             _Kpi(translateDatabase(QStringLiteral("ضريبة المشتريات (قابلة)"), QStringLiteral("Input Tax")), JsonRead::finiteDouble(net.value("total_input_tax")), green, true),
                             _Kpi(translateDatabase(QStringLiteral("صافي الضريبة المستحقة"), QStringLiteral("Net Tax Due")), std::abs(payable),
                                  payable >= 0 ? red : green, true)}));
    const QList<QVariantMap> summary = listOf(m.value("tax_summary"));
    if (!summary.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("تفاصيل الضرائب"), QStringLiteral("Tax Details")));
        for (const QVariantMap& e : summary) {
            // These panels are assembled by hand since they need a coloured bar and a detail line
            // under the title. The loop covers the whole summary, with no limit on entries.
            QFrame* box = panel(cream, light, 10);
            // Object names let a style sheet selector or findChildren pick out these widgets;
            // renaming one breaks whatever looks it up.
            box->setObjectName(QStringLiteral("taxPanel"));
            auto* v = new QVBoxLayout(box);
            v->setContentsMargins(10, 8, 10, 8);
            // Created without a parent on purpose of order: its widgets are added first, and
            // v->addLayout below makes it and them part of the box.
            auto* top = new QHBoxLayout;
            // An exact, case-sensitive comparison. Any other type, including a missing one, takes
            // the green branch.
            const bool salesTax = e.value("tax_type").toString() == QLatin1String("sales_tax");
            QFrame* bar = panel(salesTax ? red : green, QColor(), 2);
            bar->setObjectName(QStringLiteral("taxBar"));
            bar->setFixedSize(4, 20);
            // Records the bar's colour as a "#rrggbb" string in a dynamic property, so it can be
            // read back from the widget without parsing its style. It repeats the choice made when
            // the bar was created, and the two must be kept equal.
            bar->setProperty("colorName", (salesTax ? red : green).name());
            top->addWidget(bar);
            // The stretch factor of 1 gives the description the spare width and so pushes the
            // amount to the far edge of the panel.
            top->addWidget(text(_s(e.value("tax_description")), ink, 0, true), 1);
            top->addWidget(_Amt(JsonRead::finiteDouble(e.value("total_tax_amount")), ink));
            v->addLayout(top);
            // One line of text holds the transaction count, the amount before tax and the average
            // rate. The rate is a percentage already, so it gets the same number formatting as the
            // money and a "%" with no scaling.
            QWidget* line = text(translateDatabase(QStringLiteral("معاملات"), QStringLiteral("Trans.")) + QStringLiteral(": ") + QString::number(_i(e.value("transactions_count"))) +
                                    QStringLiteral("   ") + translateDatabase(QStringLiteral("قبل الضريبة"), QStringLiteral("Before")) + QStringLiteral(": ") +
                                    Money::text(JsonRead::finiteDouble(e.value("total_before_tax"))) + QStringLiteral("   ") + translateDatabase(QStringLiteral("معدل"), QStringLiteral("Rate")) +
                                    QStringLiteral(": ") + Money::text(JsonRead::finiteDouble(e.value("average_tax_rate"))) + QLatin1Char('%'),
                                 grey, 8, false);
            line->setObjectName(QStringLiteral("taxLine"));
            v->addWidget(line);
            col->addWidget(box);
        }
    }
    // The returns' tax of each kind the map tells apart (sales returns',
    // purchase returns'); a map of one row for all returns shows its first.
    QList<QVariantMap> returnsTax = listOf(m.value("returns_tax"));
    // One entry with the key is enough to treat the whole list as split by kind. The test is for
    // the key's presence, so an empty value under it still counts; an empty list gives false.
    const bool byKind = std::any_of(returnsTax.cbegin(), returnsTax.cend(),
                                    [](const QVariantMap& e) { return e.contains(QStringLiteral("return_type")); });
    // Without kinds, two entries would appear under the same caption, so the list is cut to its
    // first. Two entries that carry "return_type" are both kept. The size check also keeps first()
    // from being called on an empty list.
    if (!byKind && returnsTax.size() > 1) returnsTax = {returnsTax.first()};
    // Entries with zero or negative tax are dropped before the heading is added, so no title
    // appears for nothing. This runs after the cut above: with no kinds and amounts of 0 and 12,
    // the first entry is kept, then filtered out, and the section is absent.
    QList<QVariantMap> shownReturnsTax;
    for (const QVariantMap& e : returnsTax)
        if (JsonRead::finiteDouble(e.value("total_returns_tax")) > 0) shownReturnsTax << e;
    if (!shownReturnsTax.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("ضريبة المرتجعات"), QStringLiteral("Returns Tax")));
        // When kinds are told apart, the caption is looked up from the return type through FinDoc;
        // otherwise a general caption for total returns tax is used.
        for (const QVariantMap& e : shownReturnsTax)
            col->addWidget(_Row(AppIcon::Undo, gold, rowAmt(JsonRead::finiteDouble(e.value("total_returns_tax")), ink),
                                byKind ? FinDoc::returnsTaxRow(ReportFields::textOf(e.value(QStringLiteral("return_type")))).name
                                    : translateDatabase(QStringLiteral("إجمالي ضريبة المرتجعات"), QStringLiteral("Total Returns Tax")),
                                QString::number(_i(e.value("total_returns_count"))) + QLatin1Char(' ') + translateDatabase(QStringLiteral("مرتجع"), QStringLiteral("returns"))));
    }
    return _Card(translateDatabase(QStringLiteral("تقرير الضرائب"), QStringLiteral("Tax Report")), AppIcon::Receipt, body, blue);
}

// Headline figures and chips draw on two different nested maps, "employee_statistics" and
// "performance_summary", so a key has to be looked up in the right one.
QWidget* employees(const QVariantMap& m) {
    if (m.isEmpty()) return _Empty(translateDatabase(QStringLiteral("أداء الموظفين"), QStringLiteral("Employees")), AppIcon::People);
    const QVariantMap st = mapOf(m.value("employee_statistics"));
    const QVariantMap ps = mapOf(m.value("performance_summary"));
    QVBoxLayout* col = nullptr;
    QWidget* body = column(&col);
    col->addWidget(equalRow({_Kpi(translateDatabase(QStringLiteral("إجمالي الموظفين"), QStringLiteral("Employees")), double(_i(st.value("total_active_employees"))), navy, false),
                             _Kpi(translateDatabase(QStringLiteral("لديهم مبيعات"), QStringLiteral("With Sales")), double(_i(st.value("employees_with_sales"))), green, false),
                             _Kpi(translateDatabase(QStringLiteral("مبيعات الشركة"), QStringLiteral("Company Sales")), JsonRead::finiteDouble(st.value("total_company_sales")), gold, true),
                             _Kpi(translateDatabase(QStringLiteral("إجمالي العمولات"), QStringLiteral("Commissions")), JsonRead::finiteDouble(st.value("total_actual_commissions")), blue, true)}));
    // The chips are added without a check, unlike the lists below, so they appear even when the
    // performance summary is missing from the map.
    col->addWidget(flow({_Chip2(AppIcon::People, translateDatabase(QStringLiteral("مبيعات نشطين"), QStringLiteral("Active Sales")),
                                QString::number(_i(ps.value("active_sales_employees"))), green),
                         _Chip2(AppIcon::Bank, translateDatabase(QStringLiteral("مالية نشطين"), QStringLiteral("Active Finance")),
                                QString::number(_i(ps.value("active_finance_employees"))), navy),
                         _Chip2(AppIcon::Star, translateDatabase(QStringLiteral("لديهم عمولة"), QStringLiteral("Commission")),
                                QString::number(_i(ps.value("employees_with_commission"))), gold)}));
    const QString employee = translateDatabase(QStringLiteral("الموظف"), QStringLiteral("Employee"));
    const QList<QVariantMap> sales = listOf(m.value("sales_performance"));
    if (!sales.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("أداء المبيعات"), QStringLiteral("Sales Performance")));
        QList<QStringList> rows;
        // The rating is shown as the text that arrives; no threshold is applied here to the sales
        // amount.
        for (const QVariantMap& e : firstOf(sales, 5))
            rows << QStringList{_s(e.value("employee_name")), Money::text(JsonRead::finiteDouble(e.value("total_sales_amount"))), _s(e.value("performance_rating"))};
        col->addWidget(table({employee, translateDatabase(QStringLiteral("المبيعات"), QStringLiteral("Sales Amt")), translateDatabase(QStringLiteral("التقييم"), QStringLiteral("Rating"))},
                             rows));
    }
    const QList<QVariantMap> deps = listOf(m.value("department_performance"));
    if (!deps.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("أداء الأقسام"), QStringLiteral("Dept. Performance")));
        // Departments are listed in full, while the employee tables on either side take five
        // entries. The second line joins head count and rating: 6 employees rated "Good" read "6
        // emp. | Good" in English.
        for (const QVariantMap& e : deps)
            col->addWidget(_Row(AppIcon::Business, navy, rowAmt(JsonRead::finiteDouble(e.value("total_department_revenue")), ink), _s(e.value("department_name")),
                                QString::number(_i(e.value("employees_count"))) + QLatin1Char(' ') + translateDatabase(QStringLiteral("موظف"), QStringLiteral("emp.")) +
                                    QStringLiteral(" | ") + _s(e.value("department_rating"))));
    }
    const QList<QVariantMap> active = listOf(m.value("most_active_employees"));
    if (!active.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("الأكثر نشاطاً"), QStringLiteral("Most Active")));
        QList<QStringList> rows;
        // The weighted score is computed before it reaches this card and is shown as a whole
        // number next to the activity level supplied with it.
        for (const QVariantMap& e : firstOf(active, 5))
            rows << QStringList{_s(e.value("employee_name")), QString::number(_i(e.value("weighted_activity_score"))), _s(e.value("activity_level"))};
        col->addWidget(table({employee, translateDatabase(QStringLiteral("نقاط النشاط"), QStringLiteral("Activity")), translateDatabase(QStringLiteral("المستوى"), QStringLiteral("Level"))},
                             rows));
    }
    return _Card(translateDatabase(QStringLiteral("أداء الموظفين"), QStringLiteral("Employee Performance")), AppIcon::People, body, navy);
}

}  // namespace FinReportCards
