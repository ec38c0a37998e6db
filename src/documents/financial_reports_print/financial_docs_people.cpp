// The employee performance, salaries and expenses documents.

#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/financial_reports_print/financial_report_docs.h"
#include "documents/financial_reports_print/report_doc_kit.h"
#include "documents/print/print_format.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"

#include <QHash>
#include "core/constant/kit_palette.h"

namespace FinancialReportDocs {

namespace {

QColor ratingColour(const QString& rating, const QList<std::pair<const char*, QColor>>& known) {
    for (const auto& [text, colour] : known)
        if (rating == QString::fromUtf8(text)) return colour;
    return FinDoc::greyMid;
}

const QColor lightGreenRating = KitPalette::Material::lightGreen500;

// One employee list section: heading, table, optionally framed on a pale ground.
void employeeSection(Print::Blocks& out, const char* headingKey, const QColor& headingColour, const FinDoc::Table& t,
                     const QColor& frame = {}, const QColor& frameBorder = {}) {
    using namespace FinDoc;
    if (!frame.isValid()) {
        section(out, txt(headingKey), t, headingColour);
        return;
    }
    out << panel({heading(txt(headingKey), 14, headingColour), Print::gap(8), t.build()}, frame, frameBorder, 10)
        << Print::gap(15);
}

Print::BlockPtr bold8(const QString& text, const QColor& colour = Qt::black) {
    return FinDoc::textCell(text, {.size = 8, .bold = true, .color = colour});
}

}  // namespace

QColor performanceRatingColor(const QString& r) {
    using namespace FinDoc;
    return ratingColour(r, {{"ممتاز", green}, {"جيد جداً", lightGreenRating}, {"جيد", blue}, {"مقبول", gold}, {"ضعيف", red}});
}

QColor accuracyRatingColor(const QString& r) {
    using namespace FinDoc;
    return ratingColour(r, {{"ممتاز", green}, {"جيد جداً", lightGreenRating}, {"جيد", blue}, {"مقبول", gold}, {"يحتاج تحسين", red}});
}

QColor departmentRatingColor(const QString& r) {
    using namespace FinDoc;
    return ratingColour(r, {{"ممتاز", green}, {"جيد جداً", lightGreenRating}, {"جيد", blue}, {"مقبول", gold}, {"ضعيف", red}});
}

QColor activityLevelColor(const QString& r) {
    using namespace FinDoc;
    return ratingColour(r, {{"نشاط استثنائي", purple}, {"نشاط عالي", green}, {"نشاط جيد", blue}, {"نشاط مقبول", gold}, {"نشاط ضعيف", red}});
}

Print::Blocks employeePerformance(const QVariantMap& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    titleAndPeriodMap(out, txt("1265"), m);

    const QVariantMap stats = mapAt(m, "employee_statistics");
    if (!stats.isEmpty()) {
        const Print::TextStyle nine{.size = 9};
        auto wholeCell = [&](const char* key, const QColor& colour) {
            return textCell(QString::number(whole(stats.value(QString::fromLatin1(key)))), {.size = 9, .color = colour});
        };
        auto amountOf = [&](const char* key, const QColor& colour) {
            return amountCell(fixed(JsonRead::groupedDouble(stats.value(QString::fromLatin1(key))), 2), {.size = 9, .bold = true, .color = colour}, cur);
        };
        Table general({txt("1186"), txt("688")}, headerLight, 10);
        general.add({wholeCell("total_active_employees", blue), textCell(txt("1267"), nine)});
        general.add({wholeCell("employees_with_sales", green), textCell(txt("1268"), nine)});
        general.add({wholeCell("employees_with_closures", blue), textCell(txt("1269"), nine)});
        general.add({wholeCell("sales_finance_employees", KitPalette::Material::indigo500), textCell(txt("1227"), nine)});
        general.add({wholeCell("support_department_employees", greyMid), textCell(txt("1231"), nine)});
        general.add({wholeCell("total_departments", purple), textCell(txt("1270"), nine)});
        general.add({wholeCell("total_positions", gold), textCell(txt("1271"), nine)});
        general.add({amountOf("average_basic_salary", red), textCell(txt("1272"), {.size = 9, .bold = true})}, lightBlue);
        Table money2({txt("1186"), txt("1273")}, lightGreen, 10);
        money2.add({amountOf("total_company_sales", green), textCell(txt("1229"), nine)});
        money2.add({amountOf("total_actual_commissions", KitPalette::Material::cyan500), textCell(txt("1230"), nine)});
        out << panel({heading(txt("1266")), Print::gap(10), general.build(), Print::gap(10), money2.build()},
                     KitPalette::Material::blue50, KitPalette::Material::blue200)
            << Print::gap(15);
    }
    const QVariantMap summary = mapAt(m, "performance_summary");
    if (!summary.isEmpty()) {
        Table t({txt("1044"), txt("1274")}, KitPalette::Material::teal100);
        const QList<std::tuple<const char*, QColor, const char*>> rows = {
            {"active_sales_employees", green, "1233"},          {"active_finance_employees", blue, "1234"},
            {"inactive_sales_employees_count", gold, "1235"},   {"inactive_finance_employees_count", red, "1236"},
            {"support_employees_count", greyMid, "1231"},
        };
        for (const auto& [key, colour, label] : rows)
            t.add({textCell(countText(summary.value(QString::fromLatin1(key))), {.size = 8, .color = colour}), textCell(txt(label))});
        out << panel({heading(txt("1232"), 14, KitPalette::Material::teal800), Print::gap(10), t.build()}, KitPalette::Material::teal50,
                     KitPalette::Material::teal200)
            << Print::gap(15);
    }

    auto amt = [&](const QVariantMap& r, const char* key, const QColor& colour = Qt::black, bool isBold = false) {
        return amountCell(fixed(JsonRead::groupedDouble(r.value(QString::fromLatin1(key))), 2), {.size = 8, .bold = isBold, .color = colour}, cur);
    };
    auto count = [](const QVariantMap& r, const char* key, const QColor& colour = Qt::black, bool isBold = false) {
        return textCell(countText(r.value(QString::fromLatin1(key))), {.size = 8, .bold = isBold, .color = colour});
    };
    auto text = [](const QVariantMap& r, const char* key) { return textCell(textOf(r.value(QString::fromLatin1(key)))); };
    auto name = [](const QVariantMap& r, const char* key) { return bold8(textOf(r.value(QString::fromLatin1(key)))); };
    auto rating = [](const QVariantMap& r, const char* key, QColor (*colourOf)(const QString&)) {
        const QString t = textOf(r.value(QString::fromLatin1(key)));
        return bold8(t, colourOf(t));
    };

    if (const QList<QVariantMap> rows = rowsOf(m, "sales_performance", 15); !rows.isEmpty()) {
        Table t({txt("1276"), txt("1277"), txt("1278"), txt("1279"), txt("1280"), txt("670"), txt("997"), txt("805"), txt("995")},
                lightGreen);
        for (const QVariantMap& r : rows)
            t.add({rating(r, "performance_rating", &performanceRatingColor), amt(r, "calculated_commission", green),
                   amt(r, "lowest_sale"), amt(r, "highest_sale", green), amt(r, "average_sale_amount"),
                   amt(r, "total_sales_amount", darkGreen, true), textCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_sales"))))),
                   text(r, "department_name"), name(r, "employee_name")});
        employeeSection(out, "1275", darkGreen, t);
    }
    if (const QList<QVariantMap> rows = rowsOf(m, "closure_performance", 15); !rows.isEmpty()) {
        Table t({txt("1283"), txt("1284"), txt("1285"), txt("1286"), txt("670"), txt("566"), txt("1287"), txt("995")}, lightPurple);
        for (const QVariantMap& r : rows) {
            const double accuracy = JsonRead::groupedDouble(r.value(QStringLiteral("accuracy_percentage")));
            t.add({rating(r, "accuracy_rating", &accuracyRatingColor), bold8(fixed(accuracy, 2) + QLatin1Char('%'), accuracy >= 90 ? green : red),
                   count(r, "perfect_closures", green), amt(r, "average_cash_difference"), amt(r, "total_handled_sales"),
                   amt(r, "total_handled_returns", gold), count(r, "total_closures"), name(r, "employee_name")});
        }
        employeeSection(out, "1281", darkPurple, t);
    }
    if (const QList<QVariantMap> rows = rowsOf(m, "salary_performance", 15); !rows.isEmpty()) {
        Table t({txt("1288"), txt("1277"), txt("1289"), txt("997"), txt("1290"), txt("807"), txt("805"), txt("995")}, lightPurple);
        for (const QVariantMap& r : rows)
            t.add({amt(r, "total_expected_income", purple, true), amt(r, "calculated_commission", green), amt(r, "employee_sales_amount"),
                   count(r, "employee_sales_count"), amt(r, "average_monthly_salary"), amt(r, "basic_salary"),
                   text(r, "department_name"), name(r, "employee_name")});
        employeeSection(out, "1238", darkPurple, t);
    }
    if (const QList<QVariantMap> rows = rowsOf(m, "department_performance"); !rows.isEmpty()) {
        Table t({txt("1292"), txt("1293"), txt("1294"), txt("1295"), txt("856"), txt("1296"), txt("963"), txt("997"), txt("1297"),
                 txt("1298")},
                KitPalette::Material::indigo100);
        for (const QVariantMap& r : rows) {
            const double ratio = JsonRead::groupedDouble(r.value(QStringLiteral("revenue_to_salary_ratio")));
            t.add({rating(r, "department_rating", &departmentRatingColor), amt(r, "revenue_per_active_employee"),
                   count(r, "active_sales_employees", green), bold8(fixed(ratio, 2), ratio >= 2 ? green : gold),
                   amt(r, "total_department_salaries", red), amt(r, "average_sale_per_transaction"),
                   amt(r, "total_department_revenue", green, true), count(r, "total_department_sales"), count(r, "employees_count"),
                   name(r, "department_name")});
        }
        employeeSection(out, "1291", KitPalette::Material::indigo800, t);
    }
    if (const QList<QVariantMap> rows = rowsOf(m, "position_performance", 15); !rows.isEmpty()) {
        Table t({txt("1244"), txt("1245"), txt("842"), txt("1296"), txt("963"), txt("997"), txt("1297"), txt("805"), txt("806")},
                KitPalette::Material::brown100);
        for (const QVariantMap& r : rows)
            t.add({textCell(fixed(JsonRead::groupedDouble(r.value(QStringLiteral("sales_per_employee"))), 1), {.size = 8, .color = blue}),
                   amt(r, "revenue_per_employee", Qt::black, true), amt(r, "average_position_salary", red),
                   amt(r, "average_sale_per_transaction"), amt(r, "total_position_revenue", KitPalette::Material::brown500, true),
                   count(r, "total_position_sales"), count(r, "employees_count"), text(r, "department_name"), name(r, "position_name")});
        employeeSection(out, "1299", KitPalette::Material::brown800, t);
    }
    if (const QList<QVariantMap> rows = rowsOf(m, "most_active_employees", 15); !rows.isEmpty()) {
        Table t({txt("1301"), txt("1289"), txt("1302"), txt("1303"), txt("566"), txt("1304"), txt("420"), txt("806"), txt("805"),
                 txt("995")},
                KitPalette::Material::orange200);
        for (const QVariantMap& r : rows) {
            const QVariant weighted = r.value(QStringLiteral("weighted_activity_score"));
            t.add({rating(r, "activity_level", &activityLevelColor),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("total_sales_amount")))), {.size = 8, .color = green}, cur),
                   bold8(countText(present(weighted) ? weighted : r.value(QStringLiteral("total_activity_score"))), gold),
                   count(r, "total_activity_score", purple, true), count(r, "returns_handled"), count(r, "closures_count"),
                   count(r, "sales_count"), text(r, "position_name"), text(r, "department_name"), name(r, "employee_name")});
        }
        employeeSection(out, "1300", darkOrange, t, KitPalette::Material::orange50, KitPalette::Material::orange200);
    }
    struct Inactive {
        const char* list;
        const char* headingKey;
        QColor headingColour, header, frame;
        bool support;
    };
    const QList<Inactive> inactive = {
        {"inactive_sales_employees", "1305", darkRed, KitPalette::Material::red200, KitPalette::Material::red50, false},
        {"inactive_finance_employees", "1306", darkOrange, KitPalette::Material::orange200, KitPalette::Material::orange50, false},
        {"support_department_employees", "1307", KitPalette::Material::grey800, headerGrey, KitPalette::Material::grey100, true},
    };
    for (const Inactive& s : inactive) {
        const QList<QVariantMap> rows = rowsOf(m, s.list, 20);
        if (rows.isEmpty()) continue;
        const bool salesList = QLatin1String(s.list) == QLatin1String("inactive_sales_employees");
        const bool financeList = QLatin1String(s.list) == QLatin1String("inactive_finance_employees");
        QStringList headers{txt("1116"), txt("1287"), txt("997"), txt("806"), txt("805"), txt("782"), txt("995")};
        if (s.support) headers.prepend(txt("1308"));
        Table t(headers, s.header);
        for (const QVariantMap& r : rows) {
            Print::Blocks cells{count(r, "returns_count"), count(r, "closures_count", financeList ? gold : QColor(Qt::black)),
                                count(r, "sales_count", salesList ? red : QColor(Qt::black)), text(r, "position_name"),
                                text(r, "department_name"), text(r, "employee_code"), name(r, "employee_name")};
            if (s.support) cells.prepend(amt(r, "total_sales_amount", greyMid));
            t.add(cells);
        }
        employeeSection(out, s.headingKey, s.headingColour, t, s.frame, s.header);
    }
    return out;
}

Print::Blocks salaries(const QVariantMap& m, const Print::PrintFont& font) {
    Q_UNUSED(font);
    using namespace FinDoc;
    if (m.isEmpty()) return {Print::text(txt("1014"))};
    using Print::arEn;
    auto keyFigure = [](const QString& label, const QString& value) {
        const Print::BlockPtr inner = Print::box(
            Print::column({Print::text(label, {.size = 8, .color = greyText}), Print::gap(3),
                           Print::aligned(amount(value, {.size = 11, .bold = true}, {}, 0), Qt::AlignLeading)}),
            {.padding = Print::Edges::all(6), .border = KitPalette::Material::grey400, .borderWidth = 0.5});
        return Print::RowItem{Print::box(inner, {.padding = Print::Edges::all(3)}), 1};
    };
    auto moneyOf = [&](const char* key) { return Money::text(JsonRead::groupedDouble(m.value(QString::fromLatin1(key)))); };

    Print::Blocks out;
    out << Print::text(arEn(QStringLiteral("تقرير الرواتب"), QStringLiteral("Salaries Report")), {.size = 16, .bold = true})
        << Print::gap(10);
    out << Print::row(QList<Print::RowItem>{
               keyFigure(arEn(QStringLiteral("إجمالي الرواتب"), QStringLiteral("Total Paid")), moneyOf("total_paid")),
               keyFigure(arEn(QStringLiteral("عدد الموظفين"), QStringLiteral("Employees")),
                         QString::number(whole(m.value(QStringLiteral("employees_count"))))),
               keyFigure(arEn(QStringLiteral("متوسط الراتب"), QStringLiteral("Avg Salary")), moneyOf("average_salary"))})
        << Print::gap(6);
    out << Print::row(QList<Print::RowItem>{
        keyFigure(arEn(QStringLiteral("الراتب الأساسي"), QStringLiteral("Basic")), moneyOf("total_basic")),
        keyFigure(arEn(QStringLiteral("البدلات"), QStringLiteral("Allowances")), moneyOf("total_allowances")),
        keyFigure(arEn(QStringLiteral("المكافآت"), QStringLiteral("Bonuses")), moneyOf("total_bonuses")),
        keyFigure(arEn(QStringLiteral("الخصومات"), QStringLiteral("Deductions")), moneyOf("total_deductions"))});

    const QList<QVariantMap> departments = rowsOf(m, "departments");
    if (!departments.isEmpty()) {
        Table t({arEn(QStringLiteral("القسم"), QStringLiteral("Department")), arEn(QStringLiteral("عدد"), QStringLiteral("Count")),
                 arEn(QStringLiteral("الإجمالي"), QStringLiteral("Total"))},
                headerGrey, 8);
        for (const QVariantMap& r : departments)
            t.add({textCell(textOf(r.value(QStringLiteral("department_name")))),
                   textCell(QString::number(whole(r.value(QStringLiteral("department_count"))))),
                   textCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("department_total")))))});
        out << Print::gap(14) << heading(arEn(QStringLiteral("الرواتب حسب القسم"), QStringLiteral("By Department")), 12)
            << Print::gap(6) << t.build();
    }
    const QList<QVariantMap> top = rowsOf(m, "top_salaries", 10);
    if (!top.isEmpty()) {
        Table t({arEn(QStringLiteral("الموظف"), QStringLiteral("Employee")), arEn(QStringLiteral("القسم"), QStringLiteral("Dept")),
                 arEn(QStringLiteral("المبلغ"), QStringLiteral("Amount"))},
                headerGrey, 8);
        for (const QVariantMap& r : top)
            t.add({textCell(textOf(r.value(QStringLiteral("employee_name")))), textCell(textOf(r.value(QStringLiteral("department_name")))),
                   textCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("net_salary")))))});
        out << Print::gap(14) << heading(arEn(QStringLiteral("أعلى الرواتب"), QStringLiteral("Top Salaries")), 12) << Print::gap(6)
            << t.build();
    }
    return out;
}

QString monthNameText(const QVariant& month) {
    static const QStringList names = {QStringLiteral("january"), QStringLiteral("february"), QStringLiteral("march"),
                                      QStringLiteral("april"),   QStringLiteral("may"),      QStringLiteral("june"),
                                      QStringLiteral("july"),    QStringLiteral("august"),   QStringLiteral("september"),
                                      QStringLiteral("october"), QStringLiteral("november"), QStringLiteral("december")};
    if (!FinDoc::present(month)) return {};
    const QString t = month.toString().trimmed();
    int index = names.indexOf(t.toLower());
    if (index < 0 && t.size() == 2 && t.at(0).isDigit() && t.at(1).isDigit()) index = t.toInt() - 1;
    if (index < 0 || index > 11) return {};
    return txt(QString::number(3000 + index));
}

Print::Blocks expenses(const QVariantMap& m, const Print::PrintFont& font, const QImage& cur) {
    Q_UNUSED(font);
    using namespace FinDoc;
    Print::Blocks out;
    titleAndPeriod(out, txt("1173"), m, true);

    auto line = [&](const QString& label, const QString& value, Print::TextStyle style, bool withSymbol, double symbol = 12) {
        return labelled(label, value, style, withSymbol ? cur : QImage(), symbol);
    };
    const double growth = JsonRead::groupedDouble(m.value(QStringLiteral("growth_rate")));
    const Print::TextStyle eleven{.size = 11};
    const Print::BlockPtr right = Print::column(
        {line(txt("922"), Money::text(JsonRead::groupedDouble(m.value(QStringLiteral("total_expenses")))), {.size = 9, .bold = true, .color = red}, true, 14),
         Print::gap(4), line(txt("1035"), countText(m.value(QStringLiteral("expense_count"))), eleven, false), Print::gap(4),
         line(txt("1037"), fixed(JsonRead::groupedDouble(m.value(QStringLiteral("average_expense"))), 2), eleven, true)},
        Qt::AlignLeading);
    const Print::BlockPtr left = Print::column(
        {line(txt("1038"), fixed(growth, 1) + QLatin1Char('%'), {.size = 11, .color = growth > 0 ? red : green}, false),
         Print::gap(4), line(txt("1039"), fixed(JsonRead::groupedDouble(m.value(QStringLiteral("monthly_average"))), 2), eleven, true),
         Print::gap(4),
         line(txt("1040"), countText(m.value(QStringLiteral("invoices_percentage"))) + QLatin1Char('%'), eleven, false)},
        Qt::AlignLeading);
    out << panel({heading(txt("1174")), Print::gap(10), Print::row({right, left}, Print::Spread::SpaceBetween, Qt::AlignTop)},
                 KitPalette::Material::blue50, KitPalette::Material::blue200)
        << Print::gap(15);
    out << panel({heading(txt("1041"), 12), Print::gap(8),
                  Print::row({line(txt("1042"), countText(m.value(QStringLiteral("with_invoices_count"))), {.size = 10}, false),
                              line(txt("1043"), Money::text(JsonRead::groupedDouble(m.value(QStringLiteral("with_invoices_total")))), {.size = 10}, true)},
                             Print::Spread::SpaceBetween)},
                 KitPalette::Material::green50, KitPalette::Material::green200)
        << Print::gap(15);

    const Print::TextStyle nine{.size = 9};
    const QList<QVariantMap> categories = rowsOf(m, "categories");
    if (!categories.isEmpty()) {
        Table t({txt("1153"), txt("1045"), txt("1044"), txt("280"), txt("1176")}, headerGrey, 10);
        for (const QVariantMap& r : categories)
            t.add({textCell(percent(r.value(QStringLiteral("percentage"))), nine),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("category_average")))), nine, cur),
                   textCell(countText(r.value(QStringLiteral("category_count"))), nine),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("category_total")))), nine, cur),
                   textCell(textOf(r.value(QStringLiteral("expense_category"))), nine)});
        section(out, txt("1175"), t);
    }
    const QList<QVariantMap> largest = rowsOf(m, "largest_expenses", 10);
    if (!largest.isEmpty()) {
        // The column holds the expenses' titles.
        Table t({txt("231"), txt("965"), txt("280"), Print::arEn(txt("73"), QStringLiteral("Title"))}, headerGrey, 10);
        for (const QVariantMap& r : largest)
            t.add({textCell(textOf(r.value(QStringLiteral("expense_date"))), nine),
                   textCell(textOf(r.value(QStringLiteral("expense_category"))), nine),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("amount")))), {.size = 9, .bold = true, .color = red}, cur),
                   textCell(textOf(r.value(QStringLiteral("expense_title"))), nine)});
        section(out, txt("1177"), t);
    }
    const QList<QVariantMap> months = rowsOf(m, "monthly_expenses");
    if (months.size() >= 2) {
        Table t({txt("1044"), txt("189"), txt("777")}, headerGrey, 10);
        for (const QVariantMap& r : months)
            t.add({textCell(countText(r.value(QStringLiteral("monthly_count"))), nine),
                   amountCell(Money::text(JsonRead::groupedDouble(r.value(QStringLiteral("monthly_total")))), nine, cur),
                   textCell(monthNameText(r.value(QStringLiteral("month_name"))) + QLatin1Char(' ') +
                                textOf(r.value(QStringLiteral("year"))),
                            nine)});
        out << heading(txt("1049")) << Print::gap(8) << t.build();
    } else if (categories.isEmpty()) {
        out << note(txt("3012"), greyNote);
    }
    return out;
}

}  // namespace FinancialReportDocs
