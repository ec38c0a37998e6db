/*
 * Builds the widgets for the profit and loss, sales, purchases, expenses and salaries cards, and
 * picks the cards that make up a tab. tabCards reads the controller's report maps and hands each
 * to its card function, which returns a placeholder block for an empty map. Otherwise a card fills
 * one column from top to bottom: headline figures first, then a titled section for each nested
 * list that has entries, and last the column is wrapped in a coloured frame. Nothing is cached or
 * shared between calls, so a card shows the values its map held when it was built, and new data
 * needs a new card. Lists are shown in the order the report gives them or cut from one end; no
 * sorting happens here.
 */
#include "widget/financial_reports/report_cards.h"
#include "core/constant/kit_palette.h"

#include "controller/financial_reports/financial_reports_controller.h"
#include "documents/financial_reports_print/report_doc_kit.h"
#include "widget/financial_reports/report_blocks.h"
#include "widget/general/padded_box.h"
#include "core/functions/money.h"
#include "core/functions/json_read.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

using namespace FinReport;

namespace FinReportCards {

namespace {

// The unit word put after invoice counts in the payment method and daily rows, kept in one place
// so that those rows read alike.
QString inv() { return translateDatabase(QStringLiteral("فاتورة"), QStringLiteral("inv.")); }

// Green when the direction of change is the welcome one, red otherwise. With g = -5 and upIsGood
// false, up is false, the two agree and the result is green; with g = 5 they differ and it is red.
// Zero counts as up, so an unchanged period is green where a rise is good and red where it is not.
QColor growthColor(double g, bool upIsGood) {
    const bool up = g >= 0;
    return up == upIsGood ? green : red;
}

// The growth figure is a percentage, so it is passed as non-money with a "%" suffix. The value
// keeps its sign; the colour adds whether that sign is good news for the card in question.
QWidget* growthKpi(double g, bool upIsGood) {
    return _Kpi(translateDatabase(QStringLiteral("نمو الفترة"), QStringLiteral("Growth")), g, growthColor(g, upIsGood), false, QStringLiteral("%"));
}

// Lays the heading above a row of columns on a dark rounded panel. The heading and the columns
// come in without a parent and end up owned by the panel through its layouts, so the caller must
// not delete them or place them elsewhere afterwards.
QWidget* darkSummary(QWidget* heading, const QList<QWidget*>& cols) {
    QFrame* box = panel(ink, QColor(), 12);
    box->setObjectName(QStringLiteral("plSummary"));
    QVBoxLayout* v = paddedColumn(box, {14, 12, 14, 12}, 10);
    v->addWidget(heading);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    for (int i = 0; i < cols.size(); ++i) {
        // A one-pixel rule goes before every column but the first, so three columns get two rules
        // and none stands at the outer edges.
        if (i > 0) {
            QFrame* rule = panel(KitPalette::withAlpha(KitPalette::white, 38), QColor(), 0);
            rule->setFixedWidth(1);
            row->addWidget(rule);
        }
        // Ignored makes the layout disregard the column's own width hint, so the equal stretch of
        // 1 gives equal columns even when one holds a much longer amount. With the default policy
        // the widest text would push the others narrower. The vertical policy is kept, because the
        // height must still follow the number of lines.
        cols.at(i)->setSizePolicy(QSizePolicy::Ignored, cols.at(i)->sizePolicy().verticalPolicy());
        row->addWidget(cols.at(i), 1);
    }
    // The row layout was made without a parent, so the widgets added to it so far have none
    // either. Joining it to v is what reparents them into the panel; left out, they would not be
    // shown in it.
    v->addLayout(row);
    return box;
}

}  // namespace

// Besides showing report values, this card derives its own result: costs, profit or loss, and
// margin are calculated here from the totals. The sign of the result then decides the accent of
// the badge, the net column and the whole card, so these cannot disagree.
QWidget* profitLoss(const QVariantMap& m) {
    if (m.isEmpty()) return _Empty(translateDatabase(QStringLiteral("الأرباح والخسائر"), QStringLiteral("P&L")), AppIcon::Bank);
    const double S = JsonRead::finiteDouble(m.value("total_sales")), P = JsonRead::finiteDouble(m.value("total_purchases")), W = JsonRead::finiteDouble(m.value("total_salaries")),
                 G = JsonRead::finiteDouble(m.value("general_expenses")), R = JsonRead::finiteDouble(m.value("total_returns")), T = JsonRead::finiteDouble(m.value("tax_collected")),
                 N = JsonRead::finiteDouble(m.value("net_revenue"));
    // Costs are purchases, salaries and general expenses, and the result is sales less those. With
    // S = 1000, P = 400, W = 200 and G = 100, C is 700, E is 300 and the margin M is 30. Returns,
    // tax and the report's net revenue do not enter C, E or M; they are used for display further
    // down.
    const double C = P + W + G;
    const double E = S - C;
    // Breaking even counts as profit: E = 0 is shown in green under the profit label.
    const bool profit = E >= 0;
    // Without sales there is no base for a percentage, so the margin is set to 0 instead of
    // dividing by zero. A loss gives a negative margin: S = 1000 and E = -200 make it -20.
    const double M = S != 0 ? E / S * 100 : 0;
    const QColor accent = profit ? green : red;

    // column creates the body widget and hands its layout back through the pointer, so col may be
    // used only after this call. The cards below start the same way.
    QVBoxLayout* col = nullptr;
    QWidget* body = column(&col);
    // Missing dates come out as the reader's dash and a missing day count as 0, so the banner is
    // shown even for a report without period fields.
    col->addWidget(_PeriodBanner(_s(m.value("from_date")), _s(m.value("to_date")), _i(m.value("period_days"))));

    // The heading is one widget because darkSummary takes a single heading. The stretch of 1 on
    // the title gives it the spare width and keeps the margin badge at the far end of the line.
    auto* heading = new QWidget;
    auto* hh = new QHBoxLayout(heading);
    hh->setContentsMargins(0, 0, 0, 0);
    hh->addWidget(text(translateDatabase(QStringLiteral("ملخص الأرباح والخسائر"), QStringLiteral("P&L Summary")), Qt::white, 11, true), 1);
    hh->addWidget(_Badge(M, QStringLiteral("%"), translateDatabase(QStringLiteral("هامش"), QStringLiteral("margin")), accent));

    // The returns are taken off the revenue before them, so that the lines
    // read as a sum: revenue - returns = net.
    const double revenueBeforeReturns = R > 0 ? N + R : S;
    // These lines must use the same R > 0 test as the headline value above. With N = 900 and R =
    // 100 the column is headed 1000 and lists returns of 100 and a net of 900. When R is not above
    // 0 the column is headed by S and has the net line alone.
    QStringList revenueLines;
    if (R > 0) revenueLines << translateDatabase(QStringLiteral("مرتجعات"), QStringLiteral("Returns")) + QStringLiteral(": -") + Money::text(R);
    revenueLines << translateDatabase(QStringLiteral("صافي"), QStringLiteral("Net")) + QStringLiteral(": ") + Money::text(N);
    // A cost part that is not above zero gets no line but is still part of C, so leaving out a
    // zero part does not change the sum the reader can check.
    QStringList costLines;
    if (P > 0) costLines << translateDatabase(QStringLiteral("مشتريات"), QStringLiteral("Purch.")) + QStringLiteral(": ") + Money::text(P);
    if (W > 0) costLines << translateDatabase(QStringLiteral("رواتب"), QStringLiteral("Sal.")) + QStringLiteral(": ") + Money::text(W);
    if (G > 0) costLines << translateDatabase(QStringLiteral("مصروفات"), QStringLiteral("Exp.")) + QStringLiteral(": ") + Money::text(G);
    const QString netLabel = profit ? translateDatabase(QStringLiteral("صافي الربح"), QStringLiteral("Net Profit"))
                                    : translateDatabase(QStringLiteral("صافي الخسارة"), QStringLiteral("Net Loss"));
    // The third column shows the size of the result without its sign, because the label already
    // says profit or loss and the accent colour repeats it: E = -200 reads as a net loss of 200.
    // It is the column drawn big and has no detail lines.
    col->addWidget(darkSummary(heading, {_PLCol(translateDatabase(QStringLiteral("الإيرادات"), QStringLiteral("Revenue")), revenueBeforeReturns, revenueLines, green, false),
                                         _PLCol(translateDatabase(QStringLiteral("التكاليف"), QStringLiteral("Costs")), C, costLines, red, false),
                                         _PLCol(netLabel, std::abs(E), {}, accent, true)}));

    addSection(col, translateDatabase(QStringLiteral("إحصائيات المعاملات"), QStringLiteral("Transaction Stats")));
    // These five counts are shown even when they are 0, so the row keeps its shape from period to
    // period.
    QList<QWidget*> chips{
        _Chip2(AppIcon::Receipt, translateDatabase(QStringLiteral("فواتير البيع"), QStringLiteral("Sales")), QString::number(_i(m.value("sales_count"))), green),
        _Chip2(AppIcon::ShoppingCart, translateDatabase(QStringLiteral("فواتير الشراء"), QStringLiteral("Purchases")),
               QString::number(_i(m.value("purchases_count"))), navy),
        _Chip2(AppIcon::Money, translateDatabase(QStringLiteral("المصاريف"), QStringLiteral("Expenses")), QString::number(_i(m.value("expenses_count"))), gold),
        _Chip2(AppIcon::People, translateDatabase(QStringLiteral("الرواتب"), QStringLiteral("Salaries")),
               QString::number(_i(m.value("salary_payments_count"))), blue),
        _Chip2(AppIcon::Undo, translateDatabase(QStringLiteral("المرتجعات"), QStringLiteral("Returns")), QString::number(_i(m.value("returns_count"))), red)};
    // Tax is an amount, not a count, so it is formatted as money, and its chip is left out when
    // nothing was collected.
    if (T > 0) chips << _Chip2(AppIcon::Bank, translateDatabase(QStringLiteral("الضريبة"), QStringLiteral("Tax")), Money::text(T), blue);
    col->addWidget(flow(chips));

    // A missing key or a value that is not a list reads as an empty list, so the section
    // disappears along with its title. The title is added inside the test for that reason; the
    // optional sections of the other cards follow the same pattern.
    const QList<QVariantMap> methods = listOf(m.value("payment_methods"));
    if (!methods.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("طرق الدفع"), QStringLiteral("Payment Methods")));
        for (const QVariantMap& e : methods) {
            // Both fields are needed to recognise cash: an entry whose method is "cash" but whose
            // second field is "network_payment" gets the wallet icon and navy, not the cash icon
            // and green. A missing second field reads as an empty text, so "cash" alone still
            // counts as cash.
            const bool cash = e.value("selected_payment_method").toString() == QLatin1String("cash") &&
                              e.value("selected_network_or_cash_payment").toString() != QLatin1String("network_payment");
            col->addWidget(_Row(cash ? AppIcon::Payments : AppIcon::Wallet, cash ? green : navy, rowAmt(JsonRead::finiteDouble(e.value("amount")), ink),
                                FinDoc::paymentRowText(e.value("selected_payment_method"), e.value("selected_network_or_cash_payment")),
                                QString::number(_i(e.value("count"))) + QLatin1Char(' ') + inv()));
        }
    }
    const QList<QVariantMap> cats = listOf(m.value("expenses_by_category"));
    if (!cats.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("المصروفات حسب الحساب"), QStringLiteral("Expenses by Account")));
        // Takes the first eight entries as they come, so they are the largest accounts only if the
        // report lists them in that order. An entry without a name is labelled "Other" instead of
        // the usual dash.
        for (const QVariantMap& e : firstOf(cats, 8))
            col->addWidget(_Row(AppIcon::None, gold, rowAmt(JsonRead::finiteDouble(e.value("amount")), ink),
                                _s(e.value("expense_category"), translateDatabase(QStringLiteral("أخرى"), QStringLiteral("Other"))),
                                QString::number(_i(e.value("count"))) + QLatin1Char(' ') + translateDatabase(QStringLiteral("عملية"), QStringLiteral("entries"))));
    }
    const QList<QVariantMap> days = listOf(m.value("daily_sales"));
    if (!days.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("المبيعات اليومية (آخر ٧)"), QStringLiteral("Daily Sales (Last 7)")));
        // The rows are taken from the end of the list and turned round: of ten days, the tenth
        // comes first and the fourth last. This relies on the report listing days oldest first.
        // The section title names the number 7 in both languages, so the two must change together.
        for (const QVariantMap& e : lastNewestFirst(days, 7))
            col->addWidget(_Row(AppIcon::Calendar, navy, rowAmt(JsonRead::finiteDouble(e.value("daily_sales")), ink), _s(e.value("sale_date")),
                                QString::number(_i(e.value("daily_count"))) + QLatin1Char(' ') + inv()));
    }
    return _Card(translateDatabase(QStringLiteral("الأرباح والخسائر"), QStringLiteral("Profit & Loss")), AppIcon::Bank, body, accent);
}

// Totals, average and growth are taken from the report as they are; nothing is recalculated from
// the lists, so the top five customers or products need not add up to the total above them.
QWidget* sales(const QVariantMap& m) {
    if (m.isEmpty()) return _Empty(translateDatabase(QStringLiteral("المبيعات"), QStringLiteral("Sales")), AppIcon::TrendingUp);
    QVBoxLayout* col = nullptr;
    QWidget* body = column(&col);
    // The invoice count is read as a whole number and then widened to double, since _Kpi takes a
    // single numeric type; the false that follows keeps it from being shown as money. The closing
    // true on the growth figure makes a rise green.
    col->addWidget(equalRow({_Kpi(translateDatabase(QStringLiteral("إجمالي المبيعات"), QStringLiteral("Total")), JsonRead::finiteDouble(m.value("total_amount")), green, true),
                             _Kpi(translateDatabase(QStringLiteral("عدد الفواتير"), QStringLiteral("Count")), double(_i(m.value("invoice_count"))), navy, false),
                             _Kpi(translateDatabase(QStringLiteral("متوسط الفاتورة"), QStringLiteral("Avg")), JsonRead::finiteDouble(m.value("average_invoice_value")), blue, true),
                             growthKpi(JsonRead::finiteDouble(m.value("growth_rate")), true)}));
    const QList<QVariantMap> customers = listOf(m.value("top_customers"));
    if (!customers.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("أفضل العملاء"), QStringLiteral("Top Customers")));
        QList<QStringList> rows;
        // A customer entry with a missing or empty name is shown as "Cash". The table takes plain
        // texts, so amounts and counts are formatted here, and the three cells must stay in the
        // order of the three headers passed to _Tbl below.
        for (const QVariantMap& e : firstOf(customers, 5))
            rows << QStringList{_s(e.value("customer_name"), translateDatabase(QStringLiteral("نقدي"), QStringLiteral("Cash"))), Money::text(JsonRead::finiteDouble(e.value("total_spent"))),
                                QString::number(_i(e.value("invoice_count")))};
        col->addWidget(_Tbl({translateDatabase(QStringLiteral("العميل"), QStringLiteral("Customer")), translateDatabase(QStringLiteral("الإجمالي"), QStringLiteral("Total")),
                             translateDatabase(QStringLiteral("فواتير"), QStringLiteral("Inv."))},
                            rows));
    }
    const QList<QVariantMap> products = listOf(m.value("top_products"));
    if (!products.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("أفضل المنتجات"), QStringLiteral("Top Products")));
        QList<QStringList> rows;
        // Quantities are shown without decimals, so a quantity of 12.4 appears as 12. The exact
        // value is not visible in the table.
        for (const QVariantMap& e : firstOf(products, 5))
            rows << QStringList{_s(e.value("product_name")), Money::text(JsonRead::finiteDouble(e.value("total_revenue"))), fixed(JsonRead::finiteDouble(e.value("total_quantity")), 0)};
        col->addWidget(_Tbl({translateDatabase(QStringLiteral("المنتج"), QStringLiteral("Product")), translateDatabase(QStringLiteral("الإيراد"), QStringLiteral("Revenue")),
                             translateDatabase(QStringLiteral("كمية"), QStringLiteral("Qty"))},
                            rows));
    }
    // This list shares its key with the one in the profit and loss map, but its entries differ:
    // the day's amount is under "daily_total" here and under "daily_sales" there. The two loops
    // therefore cannot simply be merged.
    const QList<QVariantMap> days = listOf(m.value("daily_sales"));
    if (!days.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("المبيعات اليومية (آخر ٧)"), QStringLiteral("Daily (Last 7)")));
        for (const QVariantMap& e : lastNewestFirst(days, 7))
            col->addWidget(_Row(AppIcon::Calendar, green, rowAmt(JsonRead::finiteDouble(e.value("daily_total")), ink), _s(e.value("sale_date")),
                                QString::number(_i(e.value("daily_count"))) + QLatin1Char(' ') + inv() + QStringLiteral(" | avg:") +
                                    fixed(JsonRead::finiteDouble(e.value("daily_average")), 0)));
    }
    return _Card(translateDatabase(QStringLiteral("تقرير المبيعات"), QStringLiteral("Sales Report")), AppIcon::TrendingUp, body, green);
}

// Has the same layout as the sales card, with suppliers in place of customers. Growth is coloured
// as it is there, so a rise in purchases is green.
QWidget* purchases(const QVariantMap& m) {
    if (m.isEmpty()) return _Empty(translateDatabase(QStringLiteral("المشتريات"), QStringLiteral("Purchases")), AppIcon::ShoppingCart);
    QVBoxLayout* col = nullptr;
    QWidget* body = column(&col);
    col->addWidget(equalRow({_Kpi(translateDatabase(QStringLiteral("إجمالي المشتريات"), QStringLiteral("Total")), JsonRead::finiteDouble(m.value("total_amount")), gold, true),
                             _Kpi(translateDatabase(QStringLiteral("عدد الفواتير"), QStringLiteral("Count")), double(_i(m.value("invoice_count"))), navy, false),
                             _Kpi(translateDatabase(QStringLiteral("متوسط الفاتورة"), QStringLiteral("Avg")), JsonRead::finiteDouble(m.value("average_invoice_value")), blue, true),
                             growthKpi(JsonRead::finiteDouble(m.value("growth_rate")), true)}));
    // The key is singular although it holds a list. Reading it under a plural name would give an
    // empty list and the section would silently vanish.
    const QList<QVariantMap> suppliers = listOf(m.value("top_supplier"));
    if (!suppliers.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("أفضل الموردين"), QStringLiteral("Top Suppliers")));
        QList<QStringList> rows;
        for (const QVariantMap& e : firstOf(suppliers, 5))
            rows << QStringList{_s(e.value("supplier_name")), Money::text(JsonRead::finiteDouble(e.value("total_spent"))), QString::number(_i(e.value("invoice_count")))};
        col->addWidget(_Tbl({translateDatabase(QStringLiteral("المورد"), QStringLiteral("Supplier")), translateDatabase(QStringLiteral("الإجمالي"), QStringLiteral("Total")),
                             translateDatabase(QStringLiteral("فواتير"), QStringLiteral("Inv."))},
                            rows));
    }
    const QList<QVariantMap> products = listOf(m.value("top_products"));
    if (!products.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("أكثر المنتجات شراءً"), QStringLiteral("Top Purchased")));
        QList<QStringList> rows;
        // The amount spent on a product comes under "total_revenue", the same key the sales report
        // uses for income; here it stands under the header "Total".
        for (const QVariantMap& e : firstOf(products, 5))
            rows << QStringList{_s(e.value("product_name")), Money::text(JsonRead::finiteDouble(e.value("total_revenue"))), fixed(JsonRead::finiteDouble(e.value("total_quantity")), 0)};
        col->addWidget(_Tbl({translateDatabase(QStringLiteral("المنتج"), QStringLiteral("Product")), translateDatabase(QStringLiteral("الإجمالي"), QStringLiteral("Total")),
                             translateDatabase(QStringLiteral("كمية"), QStringLiteral("Qty"))},
                            rows));
    }
    const QList<QVariantMap> days = listOf(m.value("daily_purchases"));
    if (!days.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("المشتريات اليومية (آخر ٧)"), QStringLiteral("Daily (Last 7)")));
        // Days are dated by "purchase_date" here, not "sale_date"; a wrong key would not fail but
        // show a dash in each row.
        for (const QVariantMap& e : lastNewestFirst(days, 7))
            col->addWidget(_Row(AppIcon::Calendar, gold, rowAmt(JsonRead::finiteDouble(e.value("daily_total")), ink), _s(e.value("purchase_date")),
                                QString::number(_i(e.value("daily_count"))) + QLatin1Char(' ') + inv()));
    }
    return _Card(translateDatabase(QStringLiteral("تقرير المشتريات"), QStringLiteral("Purchases Report")), AppIcon::ShoppingCart, body, gold);
}

// Here growth is passed with upIsGood false, so the colours are reversed: spending up by 5 percent
// is red, down by 5 percent is green.
QWidget* expenses(const QVariantMap& m) {
    if (m.isEmpty()) return _Empty(translateDatabase(QStringLiteral("المصروفات"), QStringLiteral("Expenses")), AppIcon::Money);
    QVBoxLayout* col = nullptr;
    QWidget* body = column(&col);
    col->addWidget(equalRow({_Kpi(translateDatabase(QStringLiteral("إجمالي المصروفات"), QStringLiteral("Total")), JsonRead::finiteDouble(m.value("total_expenses")), red, true),
                             _Kpi(translateDatabase(QStringLiteral("عدد المصروفات"), QStringLiteral("Count")), double(_i(m.value("expense_count"))), navy, false),
                             _Kpi(translateDatabase(QStringLiteral("متوسط المصروف"), QStringLiteral("Avg")), JsonRead::finiteDouble(m.value("average_expense")), gold, true),
                             growthKpi(JsonRead::finiteDouble(m.value("growth_rate")), false)}));
    const QList<QVariantMap> cats = listOf(m.value("categories"));
    if (!cats.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("المصروفات حسب الفئة"), QStringLiteral("By Category")));
        // QColor is a value type, so dot is a copy, and lowering its opacity to 70 percent leaves
        // the palette's red as it was for the other blocks.
        QColor dot = red;
        dot.setAlphaF(0.7);
        // The share of each category comes from the report and is not worked out from the rows, so
        // the six shown need not add up to 100. A count of 3 and a share of 12.5 read "3 | 12.5%".
        for (const QVariantMap& e : firstOf(cats, 6))
            col->addWidget(_Row(AppIcon::None, dot, rowAmt(JsonRead::finiteDouble(e.value("category_total")), ink),
                                _s(e.value("expense_category"), translateDatabase(QStringLiteral("غير محدد"), QStringLiteral("Other"))),
                                QString::number(_i(e.value("category_count"))) + QStringLiteral(" | ") + fixed(JsonRead::finiteDouble(e.value("percentage")), 1) +
                                    QLatin1Char('%')));
    }
    const QList<QVariantMap> largest = listOf(m.value("largest_expenses"));
    if (!largest.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("أكبر المصروفات"), QStringLiteral("Largest Expenses")));
        QList<QStringList> rows;
        // Unlike in the category rows above, an expense without a category shows the plain dash
        // here, as no other fallback is passed.
        for (const QVariantMap& e : firstOf(largest, 5))
            rows << QStringList{_s(e.value("expense_title")), _s(e.value("expense_category")), Money::text(JsonRead::finiteDouble(e.value("amount")))};
        col->addWidget(_Tbl({translateDatabase(QStringLiteral("المصروف"), QStringLiteral("Title")), translateDatabase(QStringLiteral("الفئة"), QStringLiteral("Category")),
                             translateDatabase(QStringLiteral("المبلغ"), QStringLiteral("Amount"))},
                            rows));
    }
    return _Card(translateDatabase(QStringLiteral("تقرير المصروفات"), QStringLiteral("Expenses Report")), AppIcon::Money, body, red);
}

// Two rows of figures head this card: what was paid, then the parts that make up pay. Each figure
// is read from its own key, and no check is made that basic, allowances and bonuses less
// deductions give the total paid.
QWidget* salaries(const QVariantMap& m) {
    if (m.isEmpty()) return _Empty(translateDatabase(QStringLiteral("الرواتب"), QStringLiteral("Salaries")), AppIcon::People);
    QVBoxLayout* col = nullptr;
    QWidget* body = column(&col);
    col->addWidget(equalRow({_Kpi(translateDatabase(QStringLiteral("إجمالي الرواتب"), QStringLiteral("Total Paid")), JsonRead::finiteDouble(m.value("total_paid")), blue, true),
                             _Kpi(translateDatabase(QStringLiteral("عدد الموظفين"), QStringLiteral("Employees")), double(_i(m.value("employees_count"))), navy, false),
                             _Kpi(translateDatabase(QStringLiteral("متوسط الراتب"), QStringLiteral("Avg Salary")), JsonRead::finiteDouble(m.value("average_salary")), gold, true)}));
    // Adds two pixels to the column's normal spacing, to set the two rows of figures slightly
    // apart.
    col->addSpacing(2);
    col->addWidget(equalRow({_Kpi(translateDatabase(QStringLiteral("الراتب الأساسي"), QStringLiteral("Basic")), JsonRead::finiteDouble(m.value("total_basic")), navy, true),
                             _Kpi(translateDatabase(QStringLiteral("البدلات"), QStringLiteral("Allowances")), JsonRead::finiteDouble(m.value("total_allowances")), green, true),
                             _Kpi(translateDatabase(QStringLiteral("المكافآت"), QStringLiteral("Bonuses")), JsonRead::finiteDouble(m.value("total_bonuses")), gold, true),
                             _Kpi(translateDatabase(QStringLiteral("الخصومات"), QStringLiteral("Deductions")), JsonRead::finiteDouble(m.value("total_deductions")), red, true)}));
    const QList<QVariantMap> deps = listOf(m.value("departments"));
    if (!deps.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("الرواتب حسب القسم"), QStringLiteral("By Department")));
        // Departments are listed without a limit, unlike the top salaries below, so this section
        // grows with the number of departments in the report.
        for (const QVariantMap& e : deps)
            col->addWidget(_Row(AppIcon::Business, blue, rowAmt(JsonRead::finiteDouble(e.value("department_total")), ink), _s(e.value("department_name")),
                                QString::number(_i(e.value("department_count"))) + QLatin1Char(' ') + translateDatabase(QStringLiteral("موظف"), QStringLiteral("emp.")) +
                                    QStringLiteral(" | avg:") + fixed(JsonRead::finiteDouble(e.value("department_average")), 0)));
    }
    const QList<QVariantMap> top = listOf(m.value("top_salaries"));
    if (!top.isEmpty()) {
        addSection(col, translateDatabase(QStringLiteral("أعلى الرواتب"), QStringLiteral("Top Salaries")));
        QList<QStringList> rows;
        // Takes the first five as given, so the title holds only if the report puts the highest
        // salaries first.
        for (const QVariantMap& e : firstOf(top, 5))
            rows << QStringList{_s(e.value("employee_name")), _s(e.value("department_name")), Money::text(JsonRead::finiteDouble(e.value("net_salary")))};
        col->addWidget(_Tbl({translateDatabase(QStringLiteral("الموظف"), QStringLiteral("Employee")), translateDatabase(QStringLiteral("القسم"), QStringLiteral("Dept")),
                             translateDatabase(QStringLiteral("المبلغ"), QStringLiteral("Amount"))},
                            rows));
    }
    return _Card(translateDatabase(QStringLiteral("تقرير الرواتب"), QStringLiteral("Salaries Report")), AppIcon::People, body, blue);
}

// Builds a fresh set of widgets on each call, with no parent passed in, so the caller has to place
// or delete every widget it gets. They must be created in the GUI thread, as Qt requires for
// widgets. The order inside the braces is the order on the screen, and a new card has to be added
// to its tab here to appear.
QList<QWidget*> tabCards(int tab, const FinancialReportsController& c) {
    switch (tab) {
    case 0: return {profitLoss(c.profitLossData()), sales(c.salesData()), purchases(c.purchasesData()), expenses(c.expensesData()), salaries(c.salariesData())};
    case 1: return {cashFlow(c.cashFlowData()), inventory(c.inventoryData()), topSelling(c.topSellingData())};
    case 2: return {customers(c.customersData()), suppliers(c.suppliersData())};
    case 3: return {returns(c.returnsData()), tax(c.taxData()), employees(c.employeePerformanceData())};
    default: return {};
    }
}

}  // namespace FinReportCards
