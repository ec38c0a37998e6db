/*
 * Lays out the employees register as an A4 report and outputs it. print() hands build() to
 * StaffReportParts, which runs it and takes the document on to the print dialog or the share step.
 * figuresOf() makes the sums shown above and below the table, while each row works out its own
 * amounts from the same two salary calls, so the two must change together. One helper gives the
 * column widths to both tables and to the name measurement.
 */
#include "documents/employees_print/employees_report.h"

#include "core/functions/app_clock.h"

#include "data/domain/employees/employee_texts.h"
#include "core/localization/my_translation.h"
#include "documents/employees_print/staff_report_parts.h"
#include "documents/print/plain_list_cell.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#include <cmath>
#include <functional>
#include "core/constant/kit_palette.h"

namespace {

// Left to right: status, total, allowances, basic, position, department,
// English name, Arabic name, code, "#" (the page reads from the right).
QList<double> employeeColumnShares(const Print::PageFormat& format) {
    const double width = format.size.width() - 2 * StaffReportParts::kReportMargin;
    // The six fixed columns take 300 points. A4 is about 595 wide and the 15-point margins leave
    // 565, so rest is about 265 for the four text columns.
    const double rest = width - (25 + 55 + 60 + 55 + 60 + 45);
    // The weights add up to 6.6, so a unit is about 40 points: some 80 for the Arabic name, 72 for
    // the English one and 56 each for position and department.
    const double unit = rest / (2 + 1.8 + 1.4 + 1.4);
    // The shares add up to the usable width, so they are also widths in points; buildReportContent
    // measures names against entries 6 and 7 and relies on this order.
    return {45, 60, 55, 60, 1.4 * unit, 1.4 * unit, 1.8 * unit, 2 * unit, 55, 25};
}

Print::BlockPtr employeeAmount(const QString& amount, const QImage& currency, double size, double symbol, bool bold,
                               QColor color = Qt::black) {
    return StaffReportParts::amount(amount, currency, size, symbol, bold, color);
}

Print::BlockPtr employeeFigure(const QString& caption, Print::BlockPtr value) {
    return StaffReportParts::figure(caption, 10, std::move(value));
}

}  // namespace

namespace EmployeesReport {

// Sums the whole list, employees who are not active included. Basics of 1000 and 2000 with
// allowances of 200 and 0 give a payroll of 3200, an average basic of 1500 and average allowances
// of 100.
Figures figuresOf(const QList<EmployeeModel>& employees) {
    Figures f;
    f.count = int(employees.size());
    for (const EmployeeModel& e : employees) {
        // Any status other than exactly "active" counts as not active, so the two counts add up to
        // count.
        if (e.employeeStatus == QStringLiteral("active")) ++f.active;
        else ++f.notActive;
        f.totalBasic += e.basicSalaryValue();
        f.totalAllowances += EmployeeTexts::fixedAllowances(e);
    }
    f.totalPayroll = f.totalBasic + f.totalAllowances;
    // An empty list keeps both averages at 0 instead of dividing by zero.
    if (f.count > 0) {
        f.averageBasic = f.totalBasic / f.count;
        f.averageAllowances = f.totalAllowances / f.count;
    }
    return f;
}

QString fileName(qint64 epochMs) { return txt("1317") + QString::number(epochMs) + QStringLiteral(".pdf"); }

Print::BlockPtr buildReportHeader(const EmployeesReportInput& in, const QString& printDate) {
    using namespace Print;
    const Blocks company = StaffReportParts::companyLines({in.companyName, in.address, in.phone, in.email},
                                                          {Qt::AlignLeading, 0, false}, 3);
    Blocks band{text(txt("1316"), {.size = 20, .bold = true}, {Qt::AlignHCenter, 0, false}), gap(4),
                text(txt("308") + QStringLiteral(" : ") + printDate, {.size = 12}, {Qt::AlignHCenter, 0, false})};
    // A filter that is not set adds no line, so the band names only what narrowed the list.
    if (in.department)
        band.append(text(txt("805") + QStringLiteral(" : ") + *in.department, {.size = 12}, {Qt::AlignHCenter, 0, false}));
    if (in.status)
        band.append(text(txt("868") + QStringLiteral(" : ") + EmployeeTexts::statusText(in.status),
                         {.size = 12}, {Qt::AlignHCenter, 0, false}));
    // The logo box keeps its place when there is no logo.
    const BlockPtr logo = box(image(in.logo, 80, 80), {.width = 80, .height = 80});
    return StaffReportParts::heading(company, logo, band, KitPalette::neutral94);
}

// Returns the body from top to bottom: summary, column titles, rows, totals. The titles are a
// table of their own, with the same shares and border as the rows so that the two line up as one.
Print::Blocks buildReportContent(const EmployeesReportInput& in, const Print::PrintFont& font) {
    using namespace Print;
    const Figures f = figuresOf(in.employees);
    const auto count = [](int n, QColor color) {
        return text(QString::number(n), {.size = 16, .bold = true, .color = color}, {Qt::AlignHCenter, 0, false});
    };
    const BlockPtr summary = box(
        column({row({RowItem{employeeFigure(txt("990"), count(f.count, Qt::black)), 1},
                     RowItem{employeeFigure(txt("839"), count(f.active, StaffReportParts::kReportGreen)), 1},
                     RowItem{employeeFigure(txt("840"), count(f.notActive, StaffReportParts::kReportRed)), 1}}),
                gap(6), rule(0.5, KitPalette::Material::grey400), gap(6),
                row({RowItem{employeeFigure(txt("1272"), employeeAmount(Print::money(f.averageBasic), in.currency, 14, 12, true)), 1},
                     RowItem{employeeFigure(txt("1318"),
                                            employeeAmount(Print::money(f.averageAllowances), in.currency, 14, 12, true)),
                             1},
                     RowItem{employeeFigure(txt("1319"), employeeAmount(Print::money(f.totalPayroll), in.currency, 14, 12, true)),
                             1}})}),
        {.padding = Edges::all(10), .background = KitPalette::Material::grey100, .radius = 6});

    const QList<double> shares = employeeColumnShares(PageFormat::a4(StaffReportParts::kReportMargin));
    const TextStyle head{.size = 9, .bold = true, .color = Qt::white};
    const auto title = [&head](const QString& t) { return StaffReportParts::columnTitle(t, head); };
    TableSpec heading{.columnShares = shares, .borderWidth = 0.8, .borderColor = KitPalette::Material::grey500};
    heading.rows.append({.cells = {title(txt("868")), title(txt("189")), title(txt("822")), title(txt("807")),
                                   title(txt("806")), title(txt("805")), title(txt("66")), title(txt("65")),
                                   title(txt("782")), title(QStringLiteral("#"))},
                         .background = StaffReportParts::kReportBlue});

    TableSpec body{.columnShares = shares, .borderWidth = 0.8, .borderColor = KitPalette::Material::grey500};
    body.rows.reserve(in.employees.size());
    const TextStyle plain{.size = 8};
    const TextStyle bold{.size = 8, .bold = true};
    const TextStyle small{.size = 7};
    const QColor green = StaffReportParts::kReportGreen;
    const QColor red = StaffReportParts::kReportRed;
    // Row tags are square: thousands of rounded outlines cost the PDF more than the text.
    // Cells that repeat from row to row (departments, positions, statuses,
    // amounts) are made once and shared: a list of thousands of rows shapes
    // each distinct text once.
    QHash<QString, BlockPtr> shared;
    // Makes a cell on the first request for its key and returns that same block afterwards. make
    // runs before once returns, so the lambdas below may hold loop variables by reference. The
    // key's prefix stands for the column, because equal text is drawn differently there: one
    // amount under "t|" is a tinted box, under "b|" a plain cell.
    const auto once = [&shared](const QString& key, const std::function<BlockPtr()>& make) {
        auto it = shared.find(key);
        if (it == shared.end()) it = shared.insert(key, make());
        return *it;
    };
    // A name that fits its column on one line takes the one-line cell
    // (measured from the face's metrics); a longer one wraps into two lines.
    QFont face(font.family);
    // Both name styles are 8 points, so this size must follow them; the plain English names are
    // measured in bold as well.
    face.setPointSizeF(8);
    face.setBold(true);
    const QFontMetricsF metrics(face);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The metrics count screen pixels while column widths are points: at 96 dots per inch a pixel
    // is 0.75 point. With no screen, 96 is assumed.
    const double pointsPerPixel = 72.0 / (screen ? screen->logicalDotsPerInch() : 96.0);
    const auto nameCell = [&](const QString& name, const TextStyle& style, Qt::Alignment edge, double width) {
        // The 8 is the padding of 4 on both sides. The Arabic column of about 80 points leaves 72
        // inside it and 61 after the 0.85, so a name measuring 90 pixels at 96 dots per inch, 67.5
        // points, takes the wrapping cell.
        if (metrics.horizontalAdvance(name) * pointsPerPixel < (width - 8) * 0.85)
            return plainCell(name, style, 4, QImage(), 0, edge);
        // AlignAbsolute keeps left and right as physical edges, so a right-to-left layout does not
        // mirror them.
        return cell(name, style, Edges::all(4), {edge | Qt::AlignAbsolute, 2, false});
    };
    for (int i = 0; i < in.employees.size(); ++i) {
        const EmployeeModel& e = in.employees[i];
        const double basic = e.basicSalaryValue();
        const double allowances = EmployeeTexts::fixedAllowances(e);
        const bool active = e.employeeStatus == QStringLiteral("active");
        const QString statusText = EmployeeTexts::statusText(e.employeeStatus);
        // The digit keeps active and not active cells apart even where their texts are equal,
        // since their colours differ.
        const BlockPtr status = once(QStringLiteral("s|") + statusText + (active ? QStringLiteral("1") : QStringLiteral("0")), [&] {
            return box(box(plainCell(statusText, {.size = 7, .bold = true, .color = active ? green : red}, 2),
                           {.padding = Edges::all(2),
                            .background = active ? KitPalette::Material::green50 : KitPalette::Material::red50}),
                       {.padding = Edges::all(3)});
        });
        const QString totalText = Print::money(basic + allowances);
        const BlockPtr total = once(QStringLiteral("t|") + totalText, [&] {
            return box(box(plainCell(totalText, bold, 2, in.currency, 8),
                           {.padding = Edges::all(2), .background = StaffReportParts::kReportLightBlue}),
                       {.padding = Edges::all(3)});
        });
        const QString allowText = Print::money(allowances);
        const BlockPtr allow = once(QStringLiteral("a|") + allowText,
                                    [&] { return plainCell(allowText, {.size = 8, .bold = true, .color = green}, 4, in.currency, 8); });
        const QString basicText = Print::money(basic);
        const BlockPtr basicCell = once(QStringLiteral("b|") + basicText, [&] { return plainCell(basicText, bold, 4, in.currency, 8); });
        // A missing position or department becomes empty text, and such rows share one blank cell
        // per column.
        const QString position = e.positionName.value_or(QString());
        const QString department = e.departmentName.value_or(QString());
        // The cells must follow the order of employeeColumnShares and of the heading row, status
        // first and "#" last; a new column has to be added in all three places.
        body.rows.append(
            {.cells = {status, total, allow, basicCell,
                       once(QStringLiteral("p|") + position,
                            [&] { return cell(position, small, Edges::all(4), {Qt::AlignHCenter, 2, false}); }),
                       once(QStringLiteral("d|") + department,
                            [&] { return cell(department, small, Edges::all(4), {Qt::AlignHCenter, 2, false}); }),
                       nameCell(e.nameEn.value_or(QString()), plain, Qt::AlignLeft, shares[6]),
                       nameCell(e.nameAr.value_or(QString()), bold, Qt::AlignRight, shares[7]),
                       plainCell(e.employeeCode.value_or(QString()), plain), plainCell(QString::number(i + 1), bold)},
             .background = i % 2 == 1 ? StaffReportParts::kReportLightBlue : QColor(Qt::white)});
    }

    const auto totalLine = [&in](const QString& label, double amount, double labelSize, double amountSize, double symbol) {
        return row({RowItem{text(label, {.size = labelSize, .bold = true}), 1},
                    RowItem{employeeAmount(Print::money(amount), in.currency, amountSize, symbol, true, StaffReportParts::kReportBlue), 0}});
    };
    // These sums come from figuresOf, not from the printed cell texts; the line under the rule is
    // the sum of the two above it.
    const BlockPtr totals =
        box(column({totalLine(txt("1320") + QStringLiteral(" : "), f.totalBasic, 12, 12, 16),
                    gap(4), totalLine(txt("833"), f.totalAllowances, 12, 12, 16), gap(4),
                    rule(0.5, StaffReportParts::kReportBlue), gap(4),
                    totalLine(txt("1319") + QStringLiteral(" : "), f.totalPayroll, 14, 16, 20)}),
            {.padding = Edges::all(10), .background = StaffReportParts::kReportLightBlue, .border = StaffReportParts::kReportBlue, .borderWidth = 1,
             .radius = 6});
    return {gap(10), summary, gap(10), table(std::move(heading)), table(std::move(body)), gap(10), totals};
}

Print::PrintDocument build(const EmployeesReportInput& in) {
    // document() loads the font that buildReportContent measures with, so it has to come first.
    // The print time is already text here, so every page shows the same one.
    Print::PrintDocument doc = StaffReportParts::document(txt("1316"), 8, buildReportHeader(in, printDateText(in.printedAt)));
    doc.body = buildReportContent(in, doc.font);
    return doc;
}

void print(const EmployeesReportInput& in, std::function<void(bool ok)> done) {
    // The build function runs before StaffReportParts::print returns, so holding in by reference
    // is enough. The file name takes the time of this call, not printedAt.
    StaffReportParts::print([&in] { return build(in); }, {.fileName = fileName(AppClock::nowMSecs())},
                            std::move(done));
}

}  // namespace EmployeesReport
