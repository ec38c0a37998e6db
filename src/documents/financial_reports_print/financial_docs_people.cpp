// The employee performance, salaries and expenses documents.

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "data/model/financial_reports/report_fields.h"
#include "documents/financial_reports_print/financial_report_docs.h"
#include "documents/financial_reports_print/report_doc_kit.h"
#include "documents/print/print_format.h"
#include "core/functions/money.h"

#include <QHash>
#include "core/constant/kit_palette.h"

namespace FinancialReportDocs {

namespace {

// Compares the whole string with each entry in turn and returns the colour of the first match, so
// a short word cannot catch a longer one that begins with it: "جيد" does not match "جيد جداً". The
// literals are narrow byte strings, hence fromUtf8 before the comparison. A rating that equals no
// entry, such as an empty one or one with extra spaces, falls through to greyMid, so an unknown
// level still prints, in grey.
QColor ratingColour(const QString& rating, const QList<std::pair<const char*, QColor>>& known) {
    for (const auto& [text, colour] : known)
        if (rating == QString::fromUtf8(text)) return colour;
    return FinDoc::greyMid;
}

// Second level of the performance, accuracy and department scales, between green and blue; the
// activity scale does not use it.
const QColor lightGreenRating = KitPalette::Material::lightGreen500;

// One employee list section: heading, table, optionally framed on a pale ground.
void employeeSection(Print::Blocks& out, const char* headingKey, const QColor& headingColour, const FinDoc::Table& t,
                     const QColor& frame = {}, const QColor& frameBorder = {}) {
    using namespace FinDoc;
    // A default QColor is invalid, so a caller that leaves out the frame gets the plain section()
    // layout. frameBorder is read only on the framed path below.
    if (!frame.isValid()) {
        section(out, txt(headingKey), t, headingColour);
        return;
    }
    // Here the heading and the table share one panel, so this path writes its own heading and
    // trailing gap instead of going through section().
    out << panel({heading(txt(headingKey), 14, headingColour), Print::gap(8), t.build()}, frame, frameBorder, 10)
        << Print::gap(15);
}

// Uses the same size 8 as amt() and count() in employeePerformance, so these cells stand out in a
// row by weight and colour, not by size.
Print::BlockPtr bold8(const QString& text, const QColor& colour = Qt::black) {
    return FinDoc::textCell(text, {.size = 8, .bold = true, .color = colour});
}

}  // namespace

// The key is the Arabic word itself, so the report data must carry exactly these spellings; a
// different spelling there turns the cell grey without any error. The signature, one QString in
// and a QColor out, must stay alike in all four colour functions because employeePerformance
// passes them as plain function pointers.
QColor performanceRatingColor(const QString& r) {
    using namespace FinDoc;
    return ratingColour(r, {{"ممتاز", green}, {"جيد جداً", lightGreenRating}, {"جيد", blue}, {"مقبول", gold}, {"ضعيف", red}});
}

// Differs from the performance scale in its lowest level: the red phrase here is "يحتاج تحسين", so
// "ضعيف" gives grey.
QColor accuracyRatingColor(const QString& r) {
    using namespace FinDoc;
    return ratingColour(r, {{"ممتاز", green}, {"جيد جداً", lightGreenRating}, {"جيد", blue}, {"مقبول", gold}, {"يحتاج تحسين", red}});
}

// Holds the same five words and colours as performanceRatingColor, but as a separate list; a
// change to one does not reach the other.
QColor departmentRatingColor(const QString& r) {
    using namespace FinDoc;
    return ratingColour(r, {{"ممتاز", green}, {"جيد جداً", lightGreenRating}, {"جيد", blue}, {"مقبول", gold}, {"ضعيف", red}});
}

// A scale of its own with whole phrases as keys. Its top level is purple and green comes second,
// while the three scales above give green to the top level. The words of those scales match
// nothing here.
QColor activityLevelColor(const QString& r) {
    using namespace FinDoc;
    return ratingColour(r, {{"نشاط استثنائي", purple}, {"نشاط عالي", green}, {"نشاط جيد", blue}, {"نشاط مقبول", gold}, {"نشاط ضعيف", red}});
}

// Builds the document from top to bottom into one block list: title, statistics, summary, then a
// table per employee list. The two panels depend on optional parts of m and each table on its list
// having rows, so a report without data keeps just the title and period. Cells are matched to
// headers by position, with the name or label in the last column; moving a header means moving its
// cell in the rows too.
Print::Blocks employeePerformance(const EmployeePerformanceReport& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    titleAndPeriod(out, txt("1265"), m.period, false);

    // The statistics are optional and are dereferenced only inside this check; without them
    // neither of the two tables nor their blue panel is printed.
    if (m.statistics) {
        const EmployeeStatistics& stats = *m.statistics;
        const Print::TextStyle nine{.size = 9};
        auto wholeCell = [&](qint64 v, const QColor& colour) {
            return textCell(QString::number(v), {.size = 9, .color = colour});
        };
        auto amountOf = [&](double v, const QColor& colour) {
            return amountCell(fixed(v, 2), {.size = 9, .bold = true, .color = colour}, cur);
        };
        Table general({txt("1186"), txt("688")}, headerLight, 10);
        general.add({wholeCell(stats.totalActiveEmployees, blue), textCell(txt("1267"), nine)});
        general.add({wholeCell(stats.employeesWithSales, green), textCell(txt("1268"), nine)});
        general.add({wholeCell(stats.employeesWithClosures, blue), textCell(txt("1269"), nine)});
        general.add({wholeCell(stats.salesFinanceEmployees, KitPalette::Material::indigo500), textCell(txt("1227"), nine)});
        general.add({wholeCell(stats.supportDepartmentEmployees, greyMid), textCell(txt("1231"), nine)});
        general.add({wholeCell(stats.totalDepartments, purple), textCell(txt("1270"), nine)});
        general.add({wholeCell(stats.totalPositions, gold), textCell(txt("1271"), nine)});
        // The average is the one money value in this table, so it goes through amountOf, with two
        // decimals and the currency image, and gets a tinted row. The rows above are whole
        // numbers.
        general.add({amountOf(stats.averageBasicSalary, red), textCell(txt("1272"), {.size = 9, .bold = true})}, lightBlue);
        Table money2({txt("1186"), txt("1273")}, lightGreen, 10);
        money2.add({amountOf(stats.totalCompanySales, green), textCell(txt("1229"), nine)});
        money2.add({amountOf(stats.totalActualCommissions, KitPalette::Material::cyan500), textCell(txt("1230"), nine)});
        // build() is called here, once both tables have all their rows.
        out << panel({heading(txt("1266")), Print::gap(10), general.build(), Print::gap(10), money2.build()},
                     KitPalette::Material::blue50, KitPalette::Material::blue200)
            << Print::gap(15);
    }
    if (m.summary) {
        const PerformanceSummary& summary = *m.summary;
        Table t({txt("1044"), txt("1274")}, KitPalette::Material::teal100);
        // The values are already text and print as they come. Colour and label key travel with
        // each value, so another line in the panel needs just one more entry here.
        const QList<std::tuple<QString, QColor, const char*>> rows = {
            {summary.activeSalesEmployees, green, "1233"},       {summary.activeFinanceEmployees, blue, "1234"},
            {summary.inactiveSalesEmployees, gold, "1235"},      {summary.inactiveFinanceEmployees, red, "1236"},
            {summary.supportEmployees, greyMid, "1231"},
        };
        for (const auto& [value, colour, label] : rows)
            t.add({textCell(value, {.size = 8, .color = colour}), textCell(txt(label))});
        out << panel({heading(txt("1232"), 14, KitPalette::Material::teal800), Print::gap(10), t.build()}, KitPalette::Material::teal50,
                     KitPalette::Material::teal200)
            << Print::gap(15);
    }

    // These short helpers fix size 8 for the tables below. amt() takes a double and formats it to
    // two decimals, while count() takes text that is already formatted. amt() holds cur by
    // reference, so it must not outlive this call.
    auto amt = [&](double v, const QColor& colour = Qt::black, bool isBold = false) {
        return amountCell(fixed(v, 2), {.size = 8, .bold = isBold, .color = colour}, cur);
    };
    auto count = [](const QString& v, const QColor& colour = Qt::black, bool isBold = false) {
        return textCell(v, {.size = 8, .bold = isBold, .color = colour});
    };
    auto text = [](const QString& v) { return textCell(v); };
    auto name = [](const QString& v) { return bold8(v); };
    // Text and colour come from the same string, so they cannot disagree. The scale to use is
    // passed in as a function pointer.
    auto rating = [](const QString& t, QColor (*colourOf)(const QString&)) { return bold8(t, colourOf(t)); };

    if (!m.sales.isEmpty()) {
        Table t({txt("1276"), txt("1277"), txt("1278"), txt("1279"), txt("1280"), txt("670"), txt("997"), txt("805"), txt("995")},
                lightGreen);
        // totalSales goes into a text cell without the currency image, unlike the amounts beside
        // it.
        for (const SalesPerformanceRow& r : m.sales)
            t.add({rating(r.performanceRating, &performanceRatingColor), amt(r.calculatedCommission, green), amt(r.lowestSale),
                   amt(r.highestSale, green), amt(r.averageSaleAmount), amt(r.totalSalesAmount, darkGreen, true),
                   textCell(Money::text(r.totalSales)), text(r.departmentName), name(r.employeeName)});
        employeeSection(out, "1275", darkGreen, t);
    }
    if (!m.closures.isEmpty()) {
        Table t({txt("1283"), txt("1284"), txt("1285"), txt("1286"), txt("670"), txt("566"), txt("1287"), txt("995")}, lightPurple);
        for (const ClosurePerformanceRow& r : m.closures) {
            // The threshold is tested on the unrounded value: 90 and above is green, anything
            // lower is red, so 89.5 prints red. It is independent of the rating word in the next
            // column, which takes its colour from accuracyRatingColor.
            const double accuracy = r.accuracyPercentage;
            t.add({rating(r.accuracyRating, &accuracyRatingColor), bold8(fixed(accuracy, 2) + QLatin1Char('%'), accuracy >= 90 ? green : red),
                   count(r.perfectClosures, green), amt(r.averageCashDifference), amt(r.totalHandledSales),
                   amt(r.totalHandledReturns, gold), count(r.totalClosures), name(r.employeeName)});
        }
        employeeSection(out, "1281", darkPurple, t);
    }
    if (!m.salaries.isEmpty()) {
        Table t({txt("1288"), txt("1277"), txt("1289"), txt("997"), txt("1290"), txt("807"), txt("805"), txt("995")}, lightPurple);
        for (const SalaryPerformanceRow& r : m.salaries)
            t.add({amt(r.totalExpectedIncome, purple, true), amt(r.calculatedCommission, green), amt(r.employeeSalesAmount),
                   count(r.employeeSalesCount), amt(r.averageMonthlySalary), amt(r.basicSalary), text(r.departmentName),
                   name(r.employeeName)});
        employeeSection(out, "1238", darkPurple, t);
    }
    if (!m.departments.isEmpty()) {
        Table t({txt("1292"), txt("1293"), txt("1294"), txt("1295"), txt("856"), txt("1296"), txt("963"), txt("997"), txt("1297"),
                 txt("1298")},
                KitPalette::Material::indigo100);
        for (const DepartmentPerformanceRow& r : m.departments) {
            // Two steps and no red one: a ratio of 2 or more prints green, a lower one gold, so
            // 1.5 shows as 1.50 in gold.
            const double ratio = r.revenueToSalaryRatio;
            t.add({rating(r.departmentRating, &departmentRatingColor), amt(r.revenuePerActiveEmployee),
                   count(r.activeSalesEmployees, green), bold8(fixed(ratio, 2), ratio >= 2 ? green : gold),
                   amt(r.totalDepartmentSalaries, red), amt(r.averageSalePerTransaction), amt(r.totalDepartmentRevenue, green, true),
                   count(r.totalDepartmentSales), count(r.employeesCount), name(r.departmentName)});
        }
        employeeSection(out, "1291", KitPalette::Material::indigo800, t);
    }
    if (!m.positions.isEmpty()) {
        Table t({txt("1244"), txt("1245"), txt("842"), txt("1296"), txt("963"), txt("997"), txt("1297"), txt("805"), txt("806")},
                KitPalette::Material::brown100);
        // Sales per employee is a count spread over people, so it prints with one decimal and no
        // currency image, where the amounts in the row use amt() with two decimals.
        for (const PositionPerformanceRow& r : m.positions)
            t.add({textCell(fixed(r.salesPerEmployee, 1), {.size = 8, .color = blue}), amt(r.revenuePerEmployee, Qt::black, true),
                   amt(r.averagePositionSalary, red), amt(r.averageSalePerTransaction),
                   amt(r.totalPositionRevenue, KitPalette::Material::brown500, true), count(r.totalPositionSales),
                   count(r.employeesCount), text(r.departmentName), name(r.positionName)});
        employeeSection(out, "1299", KitPalette::Material::brown800, t);
    }
    if (!m.mostActive.isEmpty()) {
        Table t({txt("1301"), txt("1289"), txt("1302"), txt("1303"), txt("566"), txt("1304"), txt("420"), txt("806"), txt("805"),
                 txt("995")},
                KitPalette::Material::orange200);
        // The sales amount goes through Money::text here and the weighted score is ready text, so
        // the two decimals of amt() are applied to neither.
        for (const ActiveEmployeeRow& r : m.mostActive)
            t.add({rating(r.activityLevel, &activityLevelColor),
                   amountCell(Money::text(r.totalSalesAmount), {.size = 8, .color = green}, cur), bold8(r.weightedActivityScore, gold),
                   count(r.totalActivityScore, purple, true), count(r.returnsHandled), count(r.closuresCount), count(r.salesCount),
                   text(r.positionName), text(r.departmentName), name(r.employeeName)});
        employeeSection(out, "1300", darkOrange, t, KitPalette::Material::orange50, KitPalette::Material::orange200);
    }
    // One set of settings for each of the three inactive lists, so that a single loop prints them.
    // rows borrows a list from m and must not outlive it. The entries are filled by position and
    // five neighbouring fields are all QColor, so swapping two of them would still compile and
    // just print the wrong colours.
    struct Inactive {
        const QList<InactiveEmployeeRow>* rows;
        const char* headingKey;
        QColor headingColour, header, frame;
        QColor closures, sales;
        bool support;
    };
    // The last two colours apply to single columns: the sales list prints its sales count in red,
    // the finance list its closures count in gold, and the other count cells stay black.
    const QList<Inactive> inactive = {
        {&m.inactiveSales, "1305", darkRed, KitPalette::Material::red200, KitPalette::Material::red50, Qt::black, red, false},
        {&m.inactiveFinance, "1306", darkOrange, KitPalette::Material::orange200, KitPalette::Material::orange50, gold, Qt::black,
         false},
        {&m.support, "1307", KitPalette::Material::grey800, headerGrey, KitPalette::Material::grey100, Qt::black, Qt::black, true},
    };
    for (const Inactive& s : inactive) {
        // An empty list prints nothing, heading included.
        if (s.rows->isEmpty()) continue;
        QStringList headers{txt("1116"), txt("1287"), txt("997"), txt("806"), txt("805"), txt("782"), txt("995")};
        // The support table has an eighth column in front of the seven shared ones. This header
        // and the amount cell in the row loop are both prepended under the same flag; changing one
        // without the other would shift the cells against their headers.
        if (s.support) headers.prepend(txt("1308"));
        Table t(headers, s.header);
        for (const InactiveEmployeeRow& r : *s.rows) {
            Print::Blocks cells{count(r.returnsCount), count(r.closuresCount, s.closures), count(r.salesCount, s.sales),
                                text(r.positionName), text(r.departmentName), text(r.employeeCode), name(r.employeeName)};
            if (s.support) cells.prepend(amt(r.totalSalesAmount, greyMid));
            t.add(cells);
        }
        // The header colour serves a second time as the border of the frame. All three entries
        // name a frame colour, so these sections take the framed path.
        employeeSection(out, s.headingKey, s.headingColour, t, s.frame, s.header);
    }
    return out;
}

// Builds two rows of key figures followed by two optional tables. It takes no currency image, so
// amounts print without a symbol, and its headings are Arabic and English literals passed to
// arEn() instead of txt() keys.
Print::Blocks salaries(const SalariesFinancialReport& m, const Print::PrintFont& font) {
    Q_UNUSED(font);
    using namespace FinDoc;
    // An empty report returns this one line of text and no title; nothing below is reached.
    if (m.empty) return {Print::text(txt("1014"))};
    using Print::arEn;
    // The inner box draws the border around label and value; the outer one adds padding outside
    // that border, which keeps neighbouring figures from touching. The value is given an empty
    // image and a symbol size of 0, so the same layout serves money and the plain employee count.
    auto keyFigure = [](const QString& label, const QString& value) {
        const Print::BlockPtr inner = Print::box(
            Print::column({Print::text(label, {.size = 8, .color = greyText}), Print::gap(3),
                           Print::aligned(amount(value, {.size = 11, .bold = true}, {}, 0), Qt::AlignLeading)}),
            {.padding = Print::Edges::all(6), .border = KitPalette::Material::grey400, .borderWidth = 0.5});
        return Print::RowItem{Print::box(inner, {.padding = Print::Edges::all(3)}), 1};
    };

    Print::Blocks out;
    out << Print::text(arEn(QStringLiteral("تقرير الرواتب"), QStringLiteral("Salaries Report")), {.size = 16, .bold = true})
        << Print::gap(10);
    out << Print::row(QList<Print::RowItem>{
               keyFigure(arEn(QStringLiteral("إجمالي الرواتب"), QStringLiteral("Total Paid")), Money::text(m.totalPaid)),
               keyFigure(arEn(QStringLiteral("عدد الموظفين"), QStringLiteral("Employees")), QString::number(m.employeesCount)),
               keyFigure(arEn(QStringLiteral("متوسط الراتب"), QStringLiteral("Avg Salary")), Money::text(m.averageSalary))})
        << Print::gap(6);
    // The four parts print as they come; nothing here adds them up or checks them against the
    // total in the row above.
    out << Print::row(QList<Print::RowItem>{
        keyFigure(arEn(QStringLiteral("الراتب الأساسي"), QStringLiteral("Basic")), Money::text(m.totalBasic)),
        keyFigure(arEn(QStringLiteral("البدلات"), QStringLiteral("Allowances")), Money::text(m.totalAllowances)),
        keyFigure(arEn(QStringLiteral("المكافآت"), QStringLiteral("Bonuses")), Money::text(m.totalBonuses)),
        keyFigure(arEn(QStringLiteral("الخصومات"), QStringLiteral("Deductions")), Money::text(m.totalDeductions))});

    if (!m.departments.isEmpty()) {
        Table t({arEn(QStringLiteral("القسم"), QStringLiteral("Department")), arEn(QStringLiteral("عدد"), QStringLiteral("Count")),
                 arEn(QStringLiteral("الإجمالي"), QStringLiteral("Total"))},
                headerGrey, 8);
        // This table lists the name first and the total last, the reverse of the employee
        // performance tables. fromTheLeft() goes with that column order, so the two have to be
        // changed together.
        t.fromTheLeft();
        for (const SalaryDepartmentRow& r : m.departments)
            t.add({textCell(r.departmentName), textCell(QString::number(r.count)), textCell(Money::text(r.total))});
        out << Print::gap(14) << heading(arEn(QStringLiteral("الرواتب حسب القسم"), QStringLiteral("By Department")), 12)
            << Print::gap(6) << t.build();
    }
    if (!m.top.isEmpty()) {
        Table t({arEn(QStringLiteral("الموظف"), QStringLiteral("Employee")), arEn(QStringLiteral("القسم"), QStringLiteral("Dept")),
                 arEn(QStringLiteral("المبلغ"), QStringLiteral("Amount"))},
                headerGrey, 8);
        t.fromTheLeft();
        // Rows keep the order of m.top; there is no sorting or cut-off here, so the ranking must
        // be done before the report arrives.
        for (const TopSalaryRow& r : m.top)
            t.add({textCell(r.employeeName), textCell(r.departmentName), textCell(Money::text(r.netSalary))});
        out << Print::gap(14) << heading(arEn(QStringLiteral("أعلى الرواتب"), QStringLiteral("Top Salaries")), 12) << Print::gap(6)
            << t.build();
    }
    return out;
}

// Turns the variant into text with wordOf and hands it to the overload below, so both accept the
// same forms of a month.
QString monthNameText(const QVariant& month) { return monthNameText(ReportFields::wordOf(month)); }

// Accepts an English month name in any letter case or a two-digit number, with blanks around it
// ignored, and returns the translated name. "March" and "03" both reach index 2 and key 3002.
// Other input, a single digit such as "3" included, gives an empty string.
QString monthNameText(const QString& month) {
    // The position in this list is the offset from key 3000, from january at 3000 to december at
    // 3011, so the order must not change. The entries are lower case because the input is lowered
    // before the search.
    static const QStringList names = {QStringLiteral("january"), QStringLiteral("february"), QStringLiteral("march"),
                                      QStringLiteral("april"),   QStringLiteral("may"),      QStringLiteral("june"),
                                      QStringLiteral("july"),    QStringLiteral("august"),   QStringLiteral("september"),
                                      QStringLiteral("october"), QStringLiteral("november"), QStringLiteral("december")};
    const QString t = month.trimmed();
    int index = names.indexOf(t.toLower());
    // Tried only when the name was not found. The digits are read in base 10, so "08" is 8 and
    // becomes index 7. Exactly two characters are required, which keeps out longer numbers such as
    // a year.
    if (index < 0 && t.size() == 2 && t.at(0).isDigit() && t.at(1).isDigit()) index = t.toInt() - 1;
    // Catches unknown words, still at -1, and numbers outside 01 to 12: "00" gives -1 and "13"
    // gives 12. Without it they would ask for keys outside the twelve month names.
    if (index < 0 || index > 11) return {};
    return txt(QString::number(3000 + index));
}

// Prints two panels in every case, then tables for categories, largest expenses and months where
// the data allows. Sums, averages and shares come ready in m and are just formatted here.
Print::Blocks expenses(const ExpensesFinancialReport& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    titleAndPeriod(out, txt("1173"), m.period, true);

    // Chooses between the currency image and an empty one, so counts and percentages share the
    // layout of money values without a symbol. The symbol size is 12 unless given; the total
    // passes 14.
    auto line = [&](const QString& label, const QString& value, Print::TextStyle style, bool withSymbol, double symbol = 12) {
        return labelled(label, value, style, withSymbol ? cur : QImage(), symbol);
    };
    const double growth = m.growthRate;
    const Print::TextStyle eleven{.size = 11};
    const Print::BlockPtr right = Print::column(
        {line(txt("922"), Money::text(m.totalExpenses), {.size = 9, .bold = true, .color = red}, true, 14),
         Print::gap(4), line(txt("1035"), m.expenseCount, eleven, false), Print::gap(4),
         line(txt("1037"), fixed(m.averageExpense, 2), eleven, true)},
        Qt::AlignLeading);
    // Growing expenses are shown in red; 0 and below is green. The sign is tested before the
    // number is cut to one decimal, so 0.04 prints as 0.0% in red. The invoices percentage is
    // ready text and just gets its sign appended.
    const Print::BlockPtr left = Print::column(
        {line(txt("1038"), fixed(growth, 1) + QLatin1Char('%'), {.size = 11, .color = growth > 0 ? red : green}, false),
         Print::gap(4), line(txt("1039"), fixed(m.monthlyAverage, 2), eleven, true), Print::gap(4),
         line(txt("1040"), m.invoicesPercentage + QLatin1Char('%'), eleven, false)},
        Qt::AlignLeading);
    out << panel({heading(txt("1174")), Print::gap(10), Print::row({right, left}, Print::Spread::SpaceBetween, Qt::AlignTop)},
                 KitPalette::Material::blue50, KitPalette::Material::blue200)
        << Print::gap(15);
    out << panel({heading(txt("1041"), 12), Print::gap(8),
                  Print::row({line(txt("1042"), m.withInvoicesCount, {.size = 10}, false),
                              line(txt("1043"), Money::text(m.withInvoicesTotal), {.size = 10}, true)},
                             Print::Spread::SpaceBetween)},
                 KitPalette::Material::green50, KitPalette::Material::green200)
        << Print::gap(15);

    const Print::TextStyle nine{.size = 9};
    if (!m.categories.isEmpty()) {
        Table t({txt("1153"), txt("1045"), txt("1044"), txt("280"), txt("1176")}, headerGrey, 10);
        for (const ExpenseCategoryRow& r : m.categories)
            t.add({textCell(percent(r.percentage), nine), amountCell(Money::text(r.average), nine, cur), textCell(r.count, nine),
                   amountCell(Money::text(r.total), nine, cur), textCell(r.category, nine)});
        section(out, txt("1175"), t);
    }
    if (!m.largest.isEmpty()) {
        // The column holds the expenses' titles.
        Table t({txt("231"), txt("965"), txt("280"), Print::arEn(txt("73"), QStringLiteral("Title"))}, headerGrey, 10);
        for (const LargestExpenseRow& r : m.largest)
            t.add({textCell(r.date, nine), textCell(r.category, nine),
                   amountCell(Money::text(r.amount), {.size = 9, .bold = true, .color = red}, cur), textCell(r.title, nine)});
        section(out, txt("1177"), t);
    }
    // The monthly table is printed from two months on. With one or none, the note appears if the
    // categories are empty too; with one month and some categories, neither is added.
    if (m.months.size() >= 2) {
        Table t({txt("1044"), txt("189"), txt("777")}, headerGrey, 10);
        // An unknown month makes monthNameText return an empty string, and the cell then holds a
        // space and the year.
        for (const MonthlyExpenseRow& r : m.months)
            t.add({textCell(r.count, nine), amountCell(Money::text(r.total), nine, cur),
                   textCell(monthNameText(r.monthName) + QLatin1Char(' ') + r.year, nine)});
        out << heading(txt("1049")) << Print::gap(8) << t.build();
    } else if (m.categories.isEmpty()) {
        out << note(txt("3012"), greyNote);
    }
    return out;
}

}  // namespace FinancialReportDocs
