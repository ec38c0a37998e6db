/*
 * Lays out the salaries report: a heading with the active filters, a summary box, a table with one
 * row per salary, and a closing box of totals. print passes build as a callback to the shared
 * staff report step; build joins the header and the content, and both the summary and the totals
 * come from one figuresOf result. The sums read amounts leniently, whereas the table rows insist
 * on valid numbers and throw PrintError. To keep long reports small, equal cells are made once and
 * shared between rows, and badges are drawn with few painter operations.
 */
#include "documents/salaries_print/salaries_report.h"

#include "core/functions/app_clock.h"

#include "data/domain/employees/employee_texts.h"
#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "documents/employees_print/employees_report.h"
#include "documents/employees_print/staff_report_parts.h"
#include "documents/print/plain_list_cell.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"

#include <QHash>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include "core/constant/kit_palette.h"

namespace {

const QColor kSalariesDarkBlue = KitPalette::Material::blue900;

// A missing status equals none of the texts, so it gets the same grey as an unknown one.
QColor badgeColour(const std::optional<QString>& status) {
    if (status == QLatin1String("paid")) return KitPalette::Material::green600;
    if (status == QLatin1String("partially_paid")) return KitPalette::Material::orange600;
    if (status == QLatin1String("pending")) return KitPalette::Material::red600;
    return KitPalette::Material::grey600;
}

// An amount a row must hold: present and a number.
double strictAmount(const std::optional<QString>& v, const char* what, int row) {
    // Absent and unreadable values end in the same PrintError. It names the row as counted from 1,
    // matching the "#" column, and the field, so the broken record can be found.
    const std::optional<double> d = v ? JsonRead::finiteOrNull(*v) : std::nullopt;
    if (!d) throw PrintError(QStringLiteral("row %1: %2 is not a number").arg(row).arg(QString::fromLatin1(what)));
    return *d;
}

// Left to right: status, paid, net, deductions, allowances, basic, month, name, "#".
QList<double> salaryColumnShares(const Print::PageFormat& format) {
    const double width = format.size.width() - 2 * StaffReportParts::kReportMargin;
    // The fixed columns add up to 420, and the name column takes what is left of the printable
    // width: at 500 it would get 80. A change to one width must be made both here and in the list
    // below, or the columns no longer add up to the page.
    const double fixed = 60 + 50 + 65 + 50 + 50 + 65 + 55 + 25;
    return {60, 50, 65, 50, 50, 65, 55, width - fixed, 25};
}

// A table cell's coloured badge with rounded corners around its content,
// drawn as a filled rectangle whose outline of twice the radius has round
// joins: the same shape as a rounded rectangle in a few bytes of the page
// instead of four curves, and no painter state saved per cell (a report has
// two badges on each of thousands of rows).
class SalaryBadge : public Print::Block {
public:
    // The inset is the space on each side between the cell's edge and the content: the outer gap
    // plus the padding inside the badge. With inner 2 and outer 3 it is 5, so the badge adds 10 to
    // the content's width and height.
    SalaryBadge(Print::BlockPtr content, QColor fill, double radius, double inner, double outer)
        : m_content(std::move(content)), m_fill(std::move(fill)), m_radius(radius), m_inset(inner + outer), m_outer(outer) {}

    double naturalWidth(Print::LayoutContext& ctx) override { return m_content->naturalWidth(ctx) + 2 * m_inset; }
    double heightFor(Print::LayoutContext& ctx, double width) override {
        // The content is measured at the width that paint will give it. The clamp keeps a column
        // narrower than both insets from asking for a negative width.
        return m_content->heightFor(ctx, std::max(0.0, width - 2 * m_inset)) + 2 * m_inset;
    }
    void paint(Print::LayoutContext& ctx, QPainter& painter, const QRectF& rect) override {
        const QRectF badge = rect.adjusted(m_outer, m_outer, -m_outer, -m_outer);
        const QPen pen = painter.pen();
        const QBrush brush = painter.brush();
        // Limits the radius to half the shorter side, and to 0 when the cell is smaller than its
        // outer gaps, in which case no outline is drawn.
        const double r = std::max(0.0, std::min({m_radius, badge.width() / 2, badge.height() / 2}));
        painter.setPen(r > 0 ? QPen(m_fill, 2 * r, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin) : QPen(Qt::NoPen));
        painter.setBrush(m_fill);
        // The outline straddles the rectangle's edge, so the rectangle is drawn r smaller on each
        // side. For a 60 by 20 cell with outer 3 and radius 3, the badge is 54 by 14, the
        // rectangle 48 by 8 and the pen 6 wide; its outer half brings the shape back to 54 by 14
        // with round corners.
        painter.drawRect(badge.adjusted(r, r, -r, -r));
        // Pen and brush are put back by hand because the painter was not saved, and before the
        // content is painted so that it does not inherit the badge's colours.
        painter.setPen(pen);
        painter.setBrush(brush);
        const double w = std::max(0.0, rect.width() - 2 * m_inset);
        m_content->paint(ctx, painter,
                         QRectF(rect.left() + m_inset, rect.top() + m_inset, w, m_content->heightFor(ctx, w)));
    }

private:
    Print::BlockPtr m_content;
    QColor m_fill;
    double m_radius;
    double m_inset;
    double m_outer;
};

// The employee's name: bold, against the right edge, on at most two lines.
// A name that fits on one line (nearly all) is drawn as a plain cell; only a
// longer one is laid out over two lines.
class SalaryNameCell : public Print::Block {
public:
    SalaryNameCell(QString name, Print::TextStyle style) : m_name(std::move(name)), m_style(style) {}

    // Width 0 asks pick for the one-line form, so the natural width is that of the whole name
    // unwrapped.
    double naturalWidth(Print::LayoutContext& ctx) override { return pick(ctx, 0)->naturalWidth(ctx); }
    double heightFor(Print::LayoutContext& ctx, double width) override { return pick(ctx, width)->heightFor(ctx, width); }
    void paint(Print::LayoutContext& ctx, QPainter& painter, const QRectF& rect) override {
        pick(ctx, rect.width())->paint(ctx, painter, rect);
    }

private:
    static constexpr double kPadding = 4;
    // Chooses the form by the width at hand and builds each form at most once. heightFor and paint
    // must be given the same width, or the row could be measured for one form and painted with the
    // other. The returned pointer stays owned by this cell.
    Print::Block* pick(Print::LayoutContext& ctx, double width) {
        using namespace Print;
        if (!m_line)
            m_line = plainCell(m_name, m_style, kPadding, {}, 0, Qt::AlignRight);
        // A name holding a line break always takes the two-line form when a real width is given,
        // however short it is.
        if (width <= 0 || (!m_name.contains(QLatin1Char('\n')) && m_line->naturalWidth(ctx) <= width))
            return m_line.get();
        // AlignAbsolute keeps the text at the physical right; without it Qt mirrors AlignRight in
        // a right-to-left layout.
        if (!m_lines)
            m_lines = cell(m_name, m_style, Edges::all(kPadding), {Qt::AlignRight | Qt::AlignAbsolute, 2, false});
        return m_lines.get();
    }

    QString m_name;
    Print::TextStyle m_style;
    Print::BlockPtr m_line;
    Print::BlockPtr m_lines;
};

Print::BlockPtr salaryAmount(const QString& amount, const QImage& currency, double size, double symbol, bool bold,
                             QColor color = Qt::black) {
    return StaffReportParts::amount(amount, currency, size, symbol, bold, color);
}

}  // namespace

namespace SalariesReport {

QString collectionText(double paid, double net) {
    // Avoids dividing by zero. Otherwise 200 paid of 300 gives "66.7%", and the result is not
    // capped: 150 paid of 100 gives "150.0%".
    if (net == 0) return QStringLiteral("0.0%");
    return QString::number(paid / net * 100.0, 'f', 1) + QLatin1Char('%');
}

// A row with a status other than these three still counts in count and in the sums, so the three
// status counts can add up to less than count. An empty list gives zeros and "0.0%".
Figures figuresOf(const QList<EmployeeSalaryModel>& salaries) {
    Figures f;
    f.count = int(salaries.size());
    for (const EmployeeSalaryModel& s : salaries) {
        f.net += SalaryValues::number(s.netSalary);
        f.totalPaid += SalaryValues::number(s.paidAmount);
        f.remaining += SalaryValues::number(s.remainingBalance);
        if (s.paymentStatus == QLatin1String("paid")) ++f.paid;
        else if (s.paymentStatus == QLatin1String("partially_paid")) ++f.partial;
        else if (s.paymentStatus == QLatin1String("pending")) ++f.pending;
    }
    // Worked out from the summed amounts, not as an average of the rows' percentages, so large
    // salaries weigh more.
    f.collection = collectionText(f.totalPaid, f.net);
    return f;
}

QString fileName(qint64 epochMs) { return txt("1335") + QString::number(epochMs) + QStringLiteral(".pdf"); }

Print::BlockPtr buildReportHeader(const SalariesReportInput& in, const QString& printDate) {
    using namespace Print;
    // Absolute right alignment, so the company lines do not switch sides with the layout
    // direction.
    const TextOptions start{Qt::AlignRight | Qt::AlignAbsolute, 0, false};
    const TextOptions centre{Qt::AlignHCenter, 0, false};
    const Blocks company = StaffReportParts::companyLines({in.companyName, in.address, in.phone, in.email}, start, 3);
    Blocks band{text(txt("1334"), {.size = 20, .bold = true}, centre), gap(4),
                text(txt("308") + QStringLiteral(" : ") + printDate, {.size = 12}, centre)};
    // Each filter adds its own line only when it is set; an unfiltered report shows just the title
    // and the print date.
    if (in.month)
        band.append(text(txt("777") + QStringLiteral(" : ") + EmployeeTexts::monthName(in.month->toInt()),
                         {.size = 12}, centre));
    if (in.year) band.append(text(txt("778") + QStringLiteral(" : ") + *in.year, {.size = 12}, centre));
    if (in.status)
        band.append(text(txt("862") + QStringLiteral(" : ") + EmployeeTexts::paymentStatusText(in.status),
                         {.size = 12}, centre));
    const BlockPtr logo = box(image(in.logo, 80, 80), {.width = 80, .height = 80});
    // Rows start at the page's start edge: the company stands at the right of the Arabic page.
    return StaffReportParts::heading(company, logo, band, StaffReportParts::kReportLightBlue);
}

Print::Blocks buildReportContent(const SalariesReportInput& in) {
    using namespace Print;
    // Computed once for the summary above the table and the totals below it, so the two cannot
    // disagree.
    const Figures f = figuresOf(in.salaries);
    const auto count = [](int n) { return text(QString::number(n), {.size = 14, .bold = true}, {Qt::AlignHCenter, 0, false}); };
    // Rows list their figures from the right edge.
    const BlockPtr summary = box(
        column({row({RowItem{StaffReportParts::figure(txt("1336"), 10, count(f.count)), 1},
                     RowItem{StaffReportParts::figure(txt("856"), 10, salaryAmount(Print::money(f.net), in.currency, 14, 12, true)), 1},
                     RowItem{StaffReportParts::figure(txt("866"), 10, salaryAmount(Print::money(f.totalPaid), in.currency, 14, 12, true)), 1},
                     RowItem{StaffReportParts::figure(txt("867"), 10, salaryAmount(Print::money(f.remaining), in.currency, 14, 12, true)), 1}}),
                gap(6), rule(0.5, KitPalette::Material::grey400), gap(6),
                row({RowItem{StaffReportParts::figure(txt("1337"), 9, count(f.paid)), 1},
                     RowItem{StaffReportParts::figure(txt("289"), 9, count(f.partial)), 1},
                     RowItem{StaffReportParts::figure(txt("1338"), 9, count(f.pending)), 1},
                     RowItem{StaffReportParts::figure(txt("1339"), 9,
                                          text(f.collection, {.size = 14, .bold = true}, {Qt::AlignHCenter, 0, false})),
                             1}})}),
        {.padding = Edges::all(10), .background = KitPalette::Material::grey100, .border = KitPalette::Material::grey400,
         .borderWidth = 0.5, .radius = 6});

    // The heading and the body are separate tables, so both must use these same shares for the
    // titles to stand over their columns.
    const QList<double> shares = salaryColumnShares(PageFormat::a4(StaffReportParts::kReportMargin));
    const TextStyle head{.size = 8, .bold = true, .color = Qt::white};
    const auto title = [&head](const QString& t) { return StaffReportParts::columnTitle(t, head); };
    TableSpec heading{.columnShares = shares, .borderWidth = 0.5, .borderColor = KitPalette::Material::grey400};
    // The titles follow the order of salaryColumnShares, as do the cells of each body row further
    // down; a column that moves has to move in all three places.
    heading.rows.append({.cells = {title(txt("868")), title(txt("866")), title(txt("874")), title(txt("865")),
                                   title(txt("822")), title(txt("864")), title(txt("863")), title(txt("872")),
                                   title(QStringLiteral("#"))},
                         .background = StaffReportParts::kReportBlue});

    TableSpec body{.columnShares = shares, .borderWidth = 0.5, .borderColor = KitPalette::Material::grey400};
    body.rows.reserve(in.salaries.size());
    const TextStyle plain{.size = 7};
    const TextStyle bold{.size = 7, .bold = true};
    const bool arabic = isArabicUi();
    // Repeated cells (amounts, statuses, months) are made once and shared.
    QHash<QString, BlockPtr> shared;
    // Returns the block stored under the key and calls make only for a new key. Whatever changes a
    // cell's look must therefore be part of its key, or a row would get a cell made for another
    // one. The blocks are shared pointers, so they outlive this hash inside the table.
    const auto once = [&shared](const QString& key, const std::function<BlockPtr()>& make) {
        auto it = shared.find(key);
        if (it == shared.end()) it = shared.insert(key, make());
        return *it;
    };
    for (int i = 0; i < in.salaries.size(); ++i) {
        const EmployeeSalaryModel& s = in.salaries[i];
        // The row number passed on is i + 1, as printed in the "#" column. One bad amount throws
        // and so stops the whole report rather than leaving a gap in it.
        const double basic = strictAmount(s.basicSalary, "basic_salary", i + 1);
        const double allowances = strictAmount(s.allowances, "allowances", i + 1);
        const double deductions = strictAmount(s.deductions, "deductions", i + 1);
        const double net = strictAmount(s.netSalary, "net_salary", i + 1);
        // The paid amount alone may be absent, and then counts as 0; if it is present but not a
        // number it still throws.
        const double paid = s.paidAmount ? strictAmount(s.paidAmount, "paid_amount", i + 1) : 0;
        const QString statusText = EmployeeTexts::paymentStatusText(s.paymentStatus);
        const QColor colour = badgeColour(s.paymentStatus);
        // The colour is in the key because two statuses could share one text and yet differ in
        // colour.
        const BlockPtr status = once(QStringLiteral("s|") + statusText + colour.name(), [&] {
            return std::make_shared<SalaryBadge>(plainCell(statusText, {.size = 7, .bold = true, .color = Qt::white}, 2),
                                                 colour, 3, 2, 3);
        });
        // The tag keeps columns apart: an allowance and a deduction that both print as the same
        // amount need different colours, so "a|" and "d|" lead to separate cells. Within one tag
        // the style must stay the same, since it is not in the key.
        const auto amountCell = [&](const char* tag, double v, const TextStyle& style) {
            const QString t = Print::money(v);
            return once(QString::fromLatin1(tag) + t, [&] { return plainCell(t, style, 4, in.currency, 7); });
        };
        const QString netText = Print::money(net);
        // The net amount has its own prefix because it is wrapped in a badge, unlike the plain
        // amount cells.
        const BlockPtr netCell = once(QStringLiteral("n|") + netText, [&] {
            return std::make_shared<SalaryBadge>(
                plainCell(netText, {.size = 7, .bold = true, .color = kSalariesDarkBlue}, 2, in.currency, 7),
                StaffReportParts::kReportLightBlue, 3, 2, 3);
        });
        // A missing part is left blank around the slash: month 3 without a year prints as "3/".
        const QString period = s.salaryMonth.value_or(QString()) + QLatin1Char('/') + s.salaryYear.value_or(QString());
        // The server's rows carry both names: one missing is a broken row, not a blank cell.
        if (in.namesRequired && (!s.employeeNameAr || !s.employeeNameEn))
            throw PrintError(QStringLiteral("row %1: an employee name is missing").arg(i + 1));
        // Where names are not required, a missing one prints as an empty cell; the other
        // language's name is not used instead.
        const QString name = arabic ? s.employeeNameAr.value_or(QString()) : s.employeeNameEn.value_or(QString());
        // Nine cells, one per column share. The name and number cells are made anew for each row,
        // outside the shared cells. Rows at odd indexes, the second, fourth and so on, get the
        // light background.
        body.rows.append(
            {.cells = {status, amountCell("p|", paid, {.size = 7, .bold = true, .color = StaffReportParts::kReportGreen}), netCell,
                       amountCell("d|", deductions, {.size = 7, .color = StaffReportParts::kReportRed}),
                       amountCell("a|", allowances, {.size = 7, .color = StaffReportParts::kReportGreen}), amountCell("b|", basic, bold),
                       once(QStringLiteral("m|") + period, [&] { return plainCell(period, plain); }),
                       std::make_shared<SalaryNameCell>(name, bold),
                       plainCell(QString::number(i + 1), bold)},
             .background = i % 2 == 1 ? StaffReportParts::kReportLightBlue : QColor(Qt::white)});
    }

    // Label and amount sizes are separate so that the last line, the remaining balance, can stand
    // out: 12 and 14 against 11 and 12.
    const auto totalLine = [&in](const QString& label, double amount, double labelSize, double amountSize) {
        return row({RowItem{text(label, {.size = labelSize, .bold = true}, {Qt::AlignRight | Qt::AlignAbsolute, 0, false}), 1},
                    RowItem{salaryAmount(Print::money(amount), in.currency, amountSize, amountSize, true, StaffReportParts::kReportBlue), 0}});
    };
    const BlockPtr totals =
        box(column({totalLine(txt("856") + QStringLiteral(" : "), f.net, 11, 12), gap(4),
                    totalLine(txt("735"), f.totalPaid, 11, 12), gap(4), rule(0.5, StaffReportParts::kReportBlue), gap(4),
                    totalLine(txt("1340") + QStringLiteral(" : "), f.remaining, 12, 14)}),
            {.padding = Edges::all(10), .background = StaffReportParts::kReportLightBlue, .border = StaffReportParts::kReportBlue, .borderWidth = 1,
             .radius = 6});
    return {gap(10), summary, gap(10), table(std::move(heading)), table(std::move(body)), gap(10), totals};
}

Print::PrintDocument build(const SalariesReportInput& in) {
    Print::PrintDocument doc =
        StaffReportParts::document(txt("1334"), 8, buildReportHeader(in, StaffReportParts::printDateText(in.printedAt)));
    doc.body = buildReportContent(in);
    return doc;
}

// The document is built inside a callback, so a PrintError from a broken row arises where the
// callback is run, not while these arguments are prepared. The callback refers to the caller's
// input, which must still exist at that moment.
void print(const SalariesReportInput& in, std::function<void(bool ok)> done) {
    StaffReportParts::print([&in] { return build(in); },
                            {.fileName = fileName(AppClock::nowMSecs()), .shareOffThread = false},
                            std::move(done));
}

}  // namespace SalariesReport
