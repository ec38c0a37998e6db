/*
 * Builds the report cards straight from variant maps and reads the finished widgets back, with no
 * server and no page around them. Each card is a function from a map to a widget; the tests find
 * its parts by object name and compare the dynamic properties that carry the shown text and
 * colour. Captions are compared in English, which ReportCardsTest sets before each of its tests.
 * The first test covers the value readers on their own, as they decide what a missing or ill-typed
 * value turns into.
 */
#include "core/localization/my_translation.h"
#include "financial_reports_screen/screen_helpers.h"
#include "support/navo_test.h"
#include "widget/financial_reports/report_blocks.h"
#include "widget/financial_reports/report_cards.h"
#include "core/functions/json_read.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>
#include <memory>

using namespace ScreenRead;
using FinReport::_i;
using FinReport::_s;

namespace {

// Colours are compared as the "#rrggbb" text that QColor::name() gives, the form used in the
// colorName and accent properties.
const QString kGreen = FinReport::green.name();
const QString kRed = FinReport::red.name();

// Text that does not parse, or whose root is no object, gives an empty map without an error, so a
// typo in a test's JSON shows up as missing figures.
QVariantMap json(const char* text) { return QJsonDocument::fromJson(QByteArray(text)).object().toVariantMap(); }

// Builds n rows of March 2025, oldest first: day 3 is dated 2025-03-03 with amount 30 and count 3.
// The keys are passed in because reports name their date and amount differently. Keep n at 31 or
// less, or the dates leave the calendar.
QVariantList days(int n, const char* dateKey, const char* amountKey) {
    QVariantList l;
    for (int d = 1; d <= n; ++d)
        l << QVariantMap{{QString::fromLatin1(dateKey), QStringLiteral("2025-03-%1").arg(d, 2, 10, QLatin1Char('0'))},
                         {QString::fromLatin1(amountKey), d * 10},
                         {QStringLiteral("daily_count"), d}};
    return l;
}

class ReportCardsTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        setLanguage(QStringLiteral("en"));
    }
    // Takes ownership of a card, which deletes its child widgets with it, so pointers found inside
    // are good only while the handle lives. Used inline, as in blocks(hold(...).get(), ...), the
    // card lasts to the end of that full expression.
    std::unique_ptr<QWidget> hold(QWidget* w) { return std::unique_ptr<QWidget>(w); }
};

TEST(FinancialReportReaders, NumbersTextsAndKindsThatDoNotFit) {
    // _d and _i: numbers, texts, and what is no plain number.
    const QList<std::tuple<QVariant, double, qint64>> cases = {
        {7, 7, 7},
        {QStringLiteral("7"), 7, 7},
        {7.0, 7, 7},
        {QStringLiteral("3.0"), 3, 3},
        {QStringLiteral("12.00"), 12, 12},
        {QStringLiteral("12.5"), 12.5, 0},
        {QStringLiteral("abc"), 0, 0},
        {QStringLiteral("1,234.50"), 0, 0},
        {QVariant(), 0, 0},
        {QStringLiteral(""), 0, 0},
        {-4, -4, -4},
        {12.5, 12.5, 0},
        {-3.0, -3, -3},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
        {qint64(5000000000), 5000000000.0, 5000000000},
    };
    // The whole-number reader does not round or cut: 12.5 gives 0, neither 12 nor 13, while
    // "12.00" gives 12 because nothing is lost. Grouped text such as "1,234.50" is no number to
    // either reader, and NaN becomes 0. The value 5000000000 does not fit 32 bits, so it shows
    // that counts stay 64 bits wide.
    for (const auto& [value, d, i] : cases) {
        EXPECT_DOUBLE_EQ(JsonRead::finiteDouble(value), d) << value.toString().toStdString();
        EXPECT_EQ(_i(value), i) << value.toString().toStdString();
    }
    // A null and an empty text both read as the dash, but 0 is a real value and is printed. A
    // second argument replaces the dash.
    EXPECT_EQ(_s(QVariant()), QStringLiteral("—"));
    EXPECT_EQ(_s(QString()), QStringLiteral("—"));
    EXPECT_EQ(_s(0), QStringLiteral("0"));
    EXPECT_EQ(_s(QVariant(), QStringLiteral("x")), QStringLiteral("x"));
    // A list where a map belongs, and a text where a list belongs, count as missing.
    EXPECT_TRUE(FinReport::mapOf(QVariantList{1, 2}).isEmpty());
    EXPECT_TRUE(FinReport::listOf(QStringLiteral("rows")).isEmpty());
    // Rounded to two places, -0.001 would keep its minus as "-0.00"; a figure that rounds to zero
    // must lose the sign.
    EXPECT_EQ(FinReport::fixed(-0.001, 2), QStringLiteral("0.00"));
}

TEST_F(ReportCardsTest, EmptyMapsShowTheirEmptyBlockWithTheHint) {
    // The builders share one signature, so a new card joins this check with a single entry: its
    // function and its English title.
    const QList<std::pair<QWidget* (*)(const QVariantMap&), const char*>> cards = {
        {FinReportCards::profitLoss, "P&L"}, {FinReportCards::sales, "Sales"},       {FinReportCards::purchases, "Purchases"},
        {FinReportCards::expenses, "Expenses"}, {FinReportCards::salaries, "Salaries"}, {FinReportCards::cashFlow, "Cash Flow"},
        {FinReportCards::inventory, "Inventory"}, {FinReportCards::topSelling, "Top Selling"}, {FinReportCards::customers, "Customers"},
        {FinReportCards::suppliers, "Suppliers"}, {FinReportCards::returns, "Returns"}, {FinReportCards::tax, "Tax"},
        {FinReportCards::employees, "Employees"}};
    for (const auto& [build, title] : cards) {
        auto w = hold(build({}));
        // The card returned is itself the empty block, not a frame with the block inside, so the
        // name is read from the root widget.
        EXPECT_EQ(w->objectName(), QStringLiteral("_Empty")) << title;
        EXPECT_EQ(w->property("title").toString(), QString::fromUtf8(title));
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("emptyHint"))->text(), QStringLiteral("Press Show to load data"));
    }
}

TEST_F(ReportCardsTest, ProfitAndLossWorksOutCostsNetAndMargin) {
    struct Case {
        QVariantMap map;
        QString costs;
        QStringList costLines;
        QString netLabel, net, color, badge;
    };
    // First case: 600 + 200 + 100 = 900 in costs, and the total_expenses of 900 is not added on
    // top; 1000 - 900 = 100, which is 10.0% of sales. Second: with no sales the margin reads 0.0%
    // instead of dividing by zero, the loss shows as 50.00 without a minus because the label says
    // it, and costs that are absent get no line. Third: breaking even counts as a profit and is
    // green.
    const QList<Case> cases = {
        {{{"total_sales", 1000}, {"total_purchases", 600}, {"total_salaries", 200}, {"general_expenses", 100}, {"total_expenses", 900}},
         "900.00", {"Purch.: 600.00", "Sal.: 200.00", "Exp.: 100.00"}, "Net Profit", "100.00", kGreen, "10.0% margin"},
        {{{"total_sales", 0}, {"total_purchases", "50"}}, "50.00", {"Purch.: 50.00"}, "Net Loss", "50.00", kRed, "0.0% margin"},
        {{{"total_sales", 300}, {"total_purchases", 300}}, "300.00", {"Purch.: 300.00"}, "Net Profit", "0.00", kGreen, "0.0% margin"},
    };
    for (const Case& c : cases) {
        auto w = hold(FinReportCards::profitLoss(c.map));
        EXPECT_EQ(w->property("accent").toString(), c.color);
        const QList<QWidget*> cols = blocks(w.get(), "_PLCol");
        // The columns are revenue, costs and net, in that order; the count is asserted first
        // because the checks below index into the list.
        ASSERT_EQ(cols.size(), 3);
        EXPECT_EQ(cols[1]->property("valueText").toString(), c.costs);
        EXPECT_EQ(cols[1]->property("lines").toStringList(), c.costLines);
        EXPECT_EQ(cols[2]->property("label").toString(), c.netLabel);
        EXPECT_EQ(cols[2]->property("valueText").toString(), c.net);
        EXPECT_EQ(cols[2]->property("colorName").toString(), c.color);
        QLabel* badge = w->findChild<QLabel*>(QStringLiteral("_Badge"));
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->property("valueText").toString(), c.badge);
        EXPECT_EQ(badge->property("colorName").toString(), c.color);
        // Returns 0: the revenue column has the net line only; no net_revenue: 0.
        EXPECT_EQ(cols[0]->property("lines").toStringList(), QStringList{"Net: 0.00"});
    }
    // Tax 0 gives five chips, 0.4 a sixth reading 0.40.
    EXPECT_EQ(blocks(hold(FinReportCards::profitLoss({{"total_sales", 1}})).get(), "_Chip2").size(), 5);
    auto taxed = hold(FinReportCards::profitLoss({{"total_sales", 1}, {"tax_collected", 0.4}}));
    const QList<QWidget*> chips = blocks(taxed.get(), "_Chip2");
    ASSERT_EQ(chips.size(), 6);
    // The tax chip comes after the five others, so it is the last one.
    EXPECT_EQ(chips.last()->property("valueText").toString(), QStringLiteral("0.40"));
    // Ten days, oldest first: the tenth down to the fourth.
    auto daily = hold(FinReportCards::profitLoss({{"total_sales", 1}, {"daily_sales", days(10, "sale_date", "daily_sales")}}));
    // The card turns the order round and stops at seven rows; ten days are given so that both the
    // order and the limit show.
    EXPECT_EQ(rowTitles(daily.get()), (QStringList{"2025-03-10", "2025-03-09", "2025-03-08", "2025-03-07", "2025-03-06", "2025-03-05", "2025-03-04"}));
}

TEST_F(ReportCardsTest, GrowthColoursFollowWhatIsGoodForTheShop) {
    struct Case {
        QWidget* (*build)(const QVariantMap&);
        QVariant growth;
        const char* text;
        QString color;
    };
    // The colour depends on the card as well as the sign: a rise of 8 is green for purchases but
    // red for expenses, and a fall in expenses is green. No change counts as good for sales. The
    // growth may come as text, as in "-3".
    const QList<Case> cases = {
        {FinReportCards::sales, -12.46, "-12.5%", kRed},  {FinReportCards::sales, 0, "0.0%", kGreen},
        {FinReportCards::purchases, 8, "8.0%", kGreen},    {FinReportCards::expenses, 8, "8.0%", kRed},
        {FinReportCards::expenses, "-3", "-3.0%", kGreen},
    };
    for (const Case& c : cases) {
        // A map with growth_rate alone is enough to leave the empty block and get the full card.
        auto w = hold(c.build({{"growth_rate", c.growth}}));
        const Figure f = kpi(w.get(), QStringLiteral("Growth"));
        EXPECT_EQ(f.value, QString::fromLatin1(c.text));
        EXPECT_EQ(f.color, c.color) << c.text;
    }
}

TEST_F(ReportCardsTest, TablesShadeAlternateRowsAndListsKeepTheirLimits) {
    QVariantList five;
    // The count is sent as the text "2.0" to show that the table prints it as the whole number 2.
    for (int i = 1; i <= 5; ++i) five << QVariantMap{{"customer_name", QStringLiteral("c%1").arg(i)}, {"total_spent", i}, {"invoice_count", "2.0"}};
    auto sales = hold(FinReportCards::sales({{"top_customers", five}}));
    QWidget* table = sales->findChild<QWidget*>(QStringLiteral("_Tbl"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->property("shades").toStringList(), (QStringList{"cream", "white", "cream", "white", "cream"}));
    EXPECT_EQ(tableRows(table).size(), 5);
    // The painted rows: down the edge of the first column, the header's navy
    // and then the five rows' own shades, in order.
    table->resize(360, table->sizeHint().height());
    // grab() paints the widget into a pixmap without showing it on screen. The table was first
    // given its own preferred height, so that the rows are all inside the picture.
    const QImage painted = table->grab().toImage();
    QStringList bands;
    for (int y = 0; y < painted.height(); ++y) {
        const QString c = QColor(painted.pixel(3, y)).name();
        // The match is exact: a pixel of any other colour, such as a line between rows, gives an
        // empty band and is skipped. These three values must therefore change together with the
        // table's shades.
        const QString band = c == QLatin1String("#1f3a6e") ? "navy" : c == QLatin1String("#f8f6f0") ? "cream" : c == QLatin1String("#ffffff") ? "white" : "";
        // Runs of one colour fold into a single band: navy, navy, cream, other, cream, white gives
        // navy, cream, white. Two neighbouring rows of the same shade would merge and make the
        // list too short, which is how a lost alternation is caught.
        if (!band.isEmpty() && (bands.isEmpty() || bands.last() != band)) bands << band;
    }
    EXPECT_EQ(bands, (QStringList{"navy", "cream", "white", "cream", "white", "cream"}));
    EXPECT_EQ(tableRows(table).first(), (QStringList{"c1", "1.00", "2"}));
    // Headers with no rows: nothing at all.
    std::unique_ptr<QWidget> empty(FinReport::_Tbl({"a", "b"}, {}));
    EXPECT_TRUE(empty->isHidden());
    // A maximum height of 0 keeps the empty table from taking room in a layout.
    EXPECT_EQ(empty->maximumHeight(), 0);
    // Ten new suppliers show four rows.
    QVariantList ten;
    for (int i = 0; i < 10; ++i) ten << QVariantMap{{"supplier_name", QStringLiteral("s%1").arg(i)}, {"total_purchased", 5}};
    auto suppliers = hold(FinReportCards::suppliers({{"new_suppliers", ten}}));
    EXPECT_EQ(rowTitles(suppliers.get()), (QStringList{"s0", "s1", "s2", "s3"}));
    // The rows carry just a name and an amount, so the subtitle has nothing to show and falls back
    // to the dash.
    EXPECT_EQ(rowSubtitles(suppliers.get()).first(), QStringLiteral("—"));
    // A general_stats that is a list counts as missing: zero figures.
    auto customers = hold(FinReportCards::customers({{"general_stats", QVariantList{1}}, {"top_by_revenue", "x"}}));
    EXPECT_EQ(kpi(customers.get(), QStringLiteral("Revenue")).value, QStringLiteral("0.00"));
    EXPECT_EQ(kpi(customers.get(), QStringLiteral("Customers")).value, QStringLiteral("0"));
    // The text given for top_by_revenue counts as an empty list, so its section is left out, title
    // included.
    EXPECT_TRUE(sectionTitles(customers.get()).isEmpty());
}

TEST_F(ReportCardsTest, SignedNetFiguresShowTheirSizeAndTheSignByColour) {
    // The tax figure drops its sign and leaves the direction to the colour: 150 and -150 both
    // print 150.00, red when it is owed and green when it is not. Zero takes the red side.
    const QList<std::tuple<QVariant, const char*, QString>> tax = {{150, "150.00", kRed}, {-150, "150.00", kGreen}, {0, "0.00", kRed}};
    for (const auto& [net, text, color] : tax) {
        auto w = hold(FinReportCards::tax({{"net_tax_calculation", QVariantMap{{"net_tax_payable", net}}}}));
        const Figure f = kpi(w.get(), QStringLiteral("Net Tax Due"));
        EXPECT_EQ(f.value, QString::fromLatin1(text));
        EXPECT_EQ(f.color, color) << text;
    }
    auto out = hold(FinReportCards::cashFlow({{"net_cash_flow", -250}, {"closing_balance", 10}}));
    // The net cash flow carries its sign: a net outflow reads as one.
    EXPECT_EQ(kpi(out.get(), QStringLiteral("Net Cash Flow")).value, QStringLiteral("-250.00"));
    EXPECT_EQ(kpi(out.get(), QStringLiteral("Net Cash Flow")).color, kRed);
    EXPECT_EQ(out->property("accent").toString(), kRed);
    // The two colours are decided separately: the closing balance of -0.01 is red by its own sign,
    // while the card's accent stays green because it follows the net flow of 40.
    auto in = hold(FinReportCards::cashFlow({{"net_cash_flow", 40}, {"closing_balance", -0.01}}));
    EXPECT_EQ(kpi(in.get(), QStringLiteral("Closing")).color, kRed);
    EXPECT_EQ(kpi(in.get(), QStringLiteral("Closing")).value, QStringLiteral("-0.01"));
    EXPECT_EQ(in->property("accent").toString(), kGreen);
}

TEST_F(ReportCardsTest, ReturnsTaxReasonsRatesAndStockLevels) {
    // The first row alone decides whether the section appears: its total is 0, so the 9 in the
    // second row does not bring the section back.
    auto hidden = hold(FinReportCards::tax({{"returns_tax", QVariantList{QVariantMap{{"total_returns_tax", 0}}, QVariantMap{{"total_returns_tax", 9}}}}}));
    EXPECT_FALSE(sectionTitles(hidden.get()).contains(QStringLiteral("Returns Tax")));
    auto shown = hold(FinReportCards::tax({{"returns_tax", QVariantList{QVariantMap{{"total_returns_tax", 9}, {"total_returns_count", "3"}}}}}));
    EXPECT_TRUE(sectionTitles(shown.get()).contains(QStringLiteral("Returns Tax")));
    EXPECT_EQ(rowSubtitles(shown.get()), QStringList{"3 returns"});

    // The reason is null and the frequency a decimal, to show that the row still gets a title and
    // that 3.0 reads as "3 times". Rates are cut to one decimal place, 12.34 to 12.3%, and may
    // come as text.
    const QVariantMap returnsMap = json(R"({"return_rate_analysis": {"return_rate_percentage": 12.34, "return_amount_percentage": "5"},
        "return_reasons_analysis": [{"return_reason": null, "frequency": 3.0, "source_type": "sales", "total_amount": 30}]})");
    auto returns = hold(FinReportCards::returns(returnsMap));
    EXPECT_EQ(kpi(returns.get(), QStringLiteral("Return Rate")).value, QStringLiteral("12.3%"));
    EXPECT_EQ(kpi(returns.get(), QStringLiteral("Value Rate")).value, QStringLiteral("5.0%"));
    EXPECT_EQ(rowTitles(returns.get()), QStringList{"Unspecified"});
    EXPECT_EQ(rowSubtitles(returns.get()), QStringList{"3 times | sales"});
    setLanguage(QStringLiteral("ar"));
    // The same map is built again after the switch: the title for a null reason is translated
    // text, whereas the source type comes from the data.
    auto arabic = hold(FinReportCards::returns(returnsMap));
    EXPECT_EQ(rowTitles(arabic.get()), QStringList{QStringLiteral("غير محدد")});
    setLanguage(QStringLiteral("en"));

    // The level is recognised by the words in the caption, in either language, whatever language
    // the screen is in: the Arabic captions are tested here with English set. Low and out of stock
    // are red and win over medium, as "Out of stock, medium" shows; medium alone is gold, and a
    // high level is green.
    const QList<std::pair<const char*, QString>> levels = {
        {"Low stock", kRed}, {"medium", FinReport::gold.name()}, {"Out of stock, medium", kRed}, {"مخزون منخفض", kRed},
        {"مخزون متوسط", FinReport::gold.name()}, {"نفاد المخزون", kRed}, {"مخزون مرتفع", kGreen}};
    QVariantList stock;
    for (const auto& [caption, color] : levels) stock << QVariantMap{{"stock_level", QString::fromUtf8(caption)}, {"items_count", 2}};
    auto inventory = hold(FinReportCards::inventory({{"stock_analysis", stock}}));
    const QList<QWidget*> chips = blocks(inventory.get(), "_Chip2");
    // With stock_analysis as the only key, the card's chips are exactly the stock levels, in the
    // order given, so chip i can be compared with level i.
    ASSERT_EQ(chips.size(), levels.size());
    for (int i = 0; i < chips.size(); ++i) EXPECT_EQ(chips[i]->property("colorName").toString(), levels[i].second) << levels[i].first;
}


// A loss's margin is printed with its minus: "-213.8% margin", never the
// "213.8%" a profit would read.
class AfterWeekOne : public ReportCardsTest {};

TEST_F(AfterWeekOne, ALossMarginKeepsItsMinus) {
    struct Case {
        QVariantMap map;
        QString badge;
    };
    // The margin is net over sales: (100 - 313.8) / 100 = -213.8%. In the last case the net of
    // -0.04 gives -0.04%, which rounds to zero at one decimal and must read "0.0%", not "-0.0%".
    const QList<Case> cases = {
        {{{"total_sales", 100}, {"total_purchases", 313.8}}, "-213.8% margin"},
        {{{"total_sales", 100}, {"total_purchases", 80}}, "20.0% margin"},
        {{{"total_sales", 100}, {"total_purchases", 100.04}}, "0.0% margin"},
    };
    for (const Case& c : cases) {
        auto w = hold(FinReportCards::profitLoss(c.map));
        QLabel* badge = w->findChild<QLabel*>(QStringLiteral("_Badge"));
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->property("valueText").toString(), c.badge);
    }
}

}  // namespace
