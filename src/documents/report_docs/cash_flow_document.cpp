/*
 * Turns a cash-flow statement into printable blocks and wraps them in a print request. The request
 * keeps the statement inside a callback, and when that runs, buildCashFlowPdf stacks the
 * net-income box, the three activity sections and the summary. The section and summary builders
 * return a null block when they have nothing to show, and buildCashFlowPdf drops it. Totals and
 * net income are printed as they arrive and are not added up from the lines, so they must be right
 * before they get here.
 */
#include "documents/report_docs/cash_flow_document.h"

#include "core/functions/app_clock.h"

#include "core/localization/bidi_text.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"

#include <QDate>

#include "core/constant/kit_palette.h"

namespace {

const QColor kCashFlowGreen = KitPalette::Material::green500;
const QColor kCashFlowRed = KitPalette::Material::red500;

// Zero counts as positive, so an amount of 0 prints green.
QColor cashFlowSignColour(double amount) { return amount >= 0 ? kCashFlowGreen : kCashFlowRed; }

}  // namespace

// Searches the labelled keys in order and takes the first match. Without one the key itself
// becomes the label, so "a_b" prints as "a b" and a new key still shows up on paper.
QString CashFlowDocument::_formatKey(const QString& key) {
    for (const ReportFigures::KeyWords& l : ReportFigures::labelledKeys())
        if (key == QLatin1String(l.key)) return Print::arEn(QString::fromUtf8(l.ar), QString::fromUtf8(l.en));
    return QString(key).replace(QLatin1Char('_'), QLatin1Char(' '));
}

// The dates go in as given, without parsing. In the Arabic text each is isolated as left-to-right,
// because its digits and separators could otherwise be reordered by the text around them.
QString CashFlowDocument::periodLine(const QString& start, const QString& end) {
    if (start.isEmpty() && end.isEmpty()) return {};
    return Print::arEn(QStringLiteral("من ") + ltrIsolate(start) + QStringLiteral(" إلى ") + ltrIsolate(end),
                       QStringLiteral("From ") + start + QStringLiteral(" to ") + end);
}

Print::BlockPtr CashFlowDocument::_cashFlowNetIncomeBox(const QString& periodLine, const Print::PrintFont&, double netIncome) {
    using namespace Print;
    const QColor sign = cashFlowSignColour(netIncome);
    Blocks labels{text(QStringLiteral("صافي الدخل"), {.size = 13, .bold = true, .color = sign})};
    // An empty period line would still take up height under the label, so it is left out.
    if (!periodLine.isEmpty()) labels.append(text(periodLine, {.size = 9, .color = KitPalette::Material::grey600}));
    return box(row(QList<RowItem>{{column(labels), 0}, {text(money(netIncome), {.size = 16, .bold = true, .color = sign}), 0}},
                   Spread::SpaceBetween),
               {.padding = Edges::all(12),
                .background = QColor(netIncome >= 0 ? KitPalette::hex(KitPalette::Tailwind::green50) : KitPalette::hex(KitPalette::Tailwind::red50)),
                .border = sign,
                .borderWidth = 1.5,
                .radius = 8});
}

Print::BlockPtr CashFlowDocument::_cashFlowSection(const QString& title, const std::optional<CashFlowSection>& section,
                                                   const Print::PrintFont&, const QString& colourHex) {
    using namespace Print;
    // Absent differs from empty: a section that is present but has no lines still prints its bar
    // and a total row.
    if (!section) return nullptr;
    const QColor colour(colourHex);
    const double total = section->total;

    auto labelCell = [](const QString& label, bool bold) {
        return cell(label, {.size = 9, .bold = bold}, Edges::all(6), {.align = Qt::AlignLeading});
    };
    auto amountCell = [](double amount, bool bold) {
        // With its sign: on black and white paper the colour says nothing.
        return cell(money(amount), {.size = 9, .bold = bold, .color = cashFlowSignColour(amount)}, Edges::all(6),
                    {.align = Qt::AlignHCenter});
    };
    TableSpec spec;
    spec.readsFromTheLeft = true;
    spec.columnShares = {4, 2};
    spec.borderWidth = 1;
    spec.borderColor = KitPalette::Material::grey300;
    for (const KeyedFigure& line : section->lines)
        spec.rows.append({{labelCell(_formatKey(line.key), false), amountCell(line.amount, false)}, {}});
    // The tint is made on a copy, since the title bar below needs the same colour at full
    // strength.
    QColor totalBackground = colour;
    totalBackground.setAlphaF(0.12);
    // The total row goes in after the lines and shows the section's own total, even if the lines
    // add up to something else.
    spec.rows.append({{labelCell(QStringLiteral("الإجمالي"), true), amountCell(total, true)}, totalBackground});

    const BlockPtr bar = box(text(title, {.size = 11, .bold = true, .color = Qt::white}),
                             {.padding = Edges::symmetric(10, 6), .background = colour, .radius = 4});
    return column({bar, gap(6), table(std::move(spec))});
}

Print::BlockPtr CashFlowDocument::_cashFlowSummaryBox(const QList<KeyedFigure>& summary, const Print::PrintFont&) {
    using namespace Print;
    if (summary.isEmpty()) return nullptr;
    Blocks lines{text(QStringLiteral("ملخص التدفقات النقدية"), {.size = 11, .bold = true}), gap(8)};
    for (const KeyedFigure& figure : summary) {
        const double amount = figure.amount;
        lines.append(row(Blocks{text(_formatKey(figure.key), {.size = 9}),
                                text(money(amount), {.size = 9, .bold = true, .color = cashFlowSignColour(amount)})},
                         Spread::SpaceBetween));
        // The gap follows the last line too, so the box ends with 4 points more than its padding.
        lines.append(gap(4));
    }
    return box(column(lines), {.padding = Edges::all(12),
                               .background = KitPalette::Tailwind::slate50,
                               .border = KitPalette::Material::grey400,
                               .borderWidth = 1,
                               .radius = 8});
}

Print::Blocks CashFlowDocument::buildCashFlowPdf(const CashFlowStatement& statement, const Print::PrintFont& font) {
    using namespace Print;

    Blocks body;
    // Keeps null blocks out of the body, so the builders can answer "nothing to print" with
    // nullptr.
    auto add = [&body](const BlockPtr& block) {
        if (block) body.append(block);
    };
    add(_cashFlowNetIncomeBox(periodLine(statement.periodStart, statement.periodEnd), font, statement.netIncome));
    // The gaps stay where a section is empty.
    body.append(gap(12));
    // The fixed gaps add up when sections are absent: with all three missing, 12 + 10 + 10 + 12 =
    // 44 points lie between the net-income box and the summary.
    add(_cashFlowSection(QStringLiteral("الأنشطة التشغيلية"), statement.operating, font, KitPalette::hex(KitPalette::Tailwind::blue700)));
    body.append(gap(10));
    add(_cashFlowSection(QStringLiteral("الأنشطة الاستثمارية"), statement.investing, font, KitPalette::hex(KitPalette::Tailwind::violet600)));
    body.append(gap(10));
    add(_cashFlowSection(QStringLiteral("الأنشطة التمويلية"), statement.financing, font, KitPalette::hex(KitPalette::Tailwind::amber600)));
    body.append(gap(12));
    add(_cashFlowSummaryBox(statement.summary, font));
    return body;
}

QString CashFlowDocument::title(bool online, const std::optional<QString>& branchName) {
    if (!online) return Print::arEn(QStringLiteral("قائمة التدفقات النقدية"), QStringLiteral("Cash Flow Statement"));
    QString t = QStringLiteral("قائمة التدفقات النقدية");
    // The branch is named in the online title alone; the local one returns above and ignores
    // branchName.
    if (branchName) t += QStringLiteral(" - فرع ") + *branchName;
    return t;
}

ReportPrintRequest CashFlowDocument::request(CashFlowStatement statement, const std::optional<QString>& startDate,
                                             const std::optional<QString>& endDate, const QString& title) {
    ReportPrintRequest r;
    r.title = title;
    // The day is read when the request is made, so a callback that runs after midnight keeps the
    // earlier name.
    r.fileName = QStringLiteral("cash_flow_") + AppClock::today().toString(QStringLiteral("yyyy-MM-dd"));
    // The callback owns its statement, because it can run after the caller's copy is gone. It only
    // reads it, so running it again builds the same blocks.
    r.body = [statement = std::move(statement)](const Print::PrintFont& font, const QImage&, const std::optional<QImage>&) {
        return buildCashFlowPdf(statement, font);
    };
    r.extras.startDate = startDate;
    r.extras.endDate = endDate;
    return r;
}
