/*
 * Turns a loaded aging report of customers or suppliers into a print request. request fixes the
 * title, the file name and the as-of line at once, and keeps the report in a closure that calls
 * buildAgingPdf when the pages are laid out. The body runs from the totals row through the risk
 * box and the party summary to one invoice table per band, with optional sections left out when
 * they have no data. Tables are written in reading order and turned round just before they go to
 * the kit, so headings, cells and column shares must all be reversed alike. Long lists are cut,
 * and a closing line tells how many entries were left out.
 */
#include "documents/report_docs/aging_document.h"

#include "core/functions/app_clock.h"

#include "core/localization/bidi_text.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/report_docs/cash_flow_document.h"
#include "documents/report_docs/report_doc_parts.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include "core/constant/kit_palette.h"

namespace {

// Orange marks the risk box and the suppliers' grand total, amber the suppliers' totals heading,
// red the band names and grey the left-out lines. Customers' totals use the shared header blue
// instead.
const QColor kAgingOrange = KitPalette::Material::orange500;
const QColor kAgingAmber = KitPalette::Tailwind::amber600;
const QColor kAgingRed = KitPalette::Material::red500;
const QColor kAgingGrey = KitPalette::Material::grey600;

// Rounds to the nearest whole number with halves away from zero: 2.5 gives "3" and -2.5 gives
// "-3".
QString agingWholeNumber(double value) { return QString::number(qint64(std::llround(value))); }

Print::BlockPtr agingHeaderCell(const QString& label, Qt::Alignment align, const QColor& colour) {
    return Print::cell(label, {.size = 8, .bold = true, .color = colour}, Print::Edges::all(5), {.align = align});
}

Print::BlockPtr agingLeftOut(qsizetype count) {
    return Print::text(AgingDocument::leftOutLine(count), {.size = 8, .color = kAgingGrey});
}

// Gives the label for a key of the risk analysis. "recommendations" is asked for by the risk box
// as the heading of its advice list; a key not known here falls back to the cash flow paper's key
// formatting, so a new figure still gets a label.
QString agingRiskLabel(const QString& key) {
    if (key == QLatin1String("risk_level")) return Print::arEn(QStringLiteral("مستوى المخاطر"), QStringLiteral("Risk Level"));
    if (key == QLatin1String("overdue_percentage"))
        return Print::arEn(QStringLiteral("نسبة المتأخرات"), QStringLiteral("Overdue Percentage"));
    if (key == QLatin1String("over120_percentage"))
        return Print::arEn(QStringLiteral("نسبة أكثر من 120 يوم"), QStringLiteral("Over 120 Days Percentage"));
    if (key == QLatin1String("recommendations")) return Print::arEn(QStringLiteral("التوصيات"), QStringLiteral("Recommendations"));
    return CashFlowDocument::_formatKey(key);
}

// A table's cells and column shares are listed in reading order here; the
// kit lays a table's listed cells from the left of the Arabic page (and
// mirrors them on the English one), so they go to it reversed: the first
// column stands at the right of the Arabic page and at the left of the
// English one.
Print::Blocks agingFromTheLeft(Print::Blocks cells) {
    // The list is taken by value, so the caller's own list keeps its reading order.
    std::reverse(cells.begin(), cells.end());
    return cells;
}

// Must go with agingFromTheLeft on the same table: {2, 2, 1.5, 1.5, 1} becomes {1, 1.5, 1.5, 2,
// 2}, which keeps the narrow share under the days column. Reversing only one of the two would give
// columns each other's widths.
QList<double> agingSharesFromTheLeft(QList<double> shares) {
    std::reverse(shares.begin(), shares.end());
    return shares;
}

Print::BlockPtr agingChip(const QString& text) {
    using namespace Print;
    // The text function needs its namespace here, because the parameter of the same name hides it.
    return box(Print::text(text, {.size = 8}),
               {.padding = Edges::symmetric(6, 3), .background = KitPalette::Tailwind::orange200, .radius = 4});
}

}  // namespace

// A count of 7 gives "+ 7 more" in English. The count is printed as it comes, so callers here ask
// for the line only when something was left out.
QString AgingDocument::leftOutLine(qsizetype count) {
    return QStringLiteral("+ ") + QString::number(count) + Print::arEn(QStringLiteral(" أخرى"), QStringLiteral(" more"));
}

// A level other than these three is printed as it came, so an unknown one stays visible on the
// paper.
QString AgingDocument::riskLevelName(const QString& level) {
    if (level == QLatin1String("high")) return Print::arEn(QStringLiteral("مرتفع"), QStringLiteral("High"));
    if (level == QLatin1String("medium")) return Print::arEn(QStringLiteral("متوسط"), QStringLiteral("Medium"));
    if (level == QLatin1String("low")) return Print::arEn(QStringLiteral("منخفض"), QStringLiteral("Low"));
    return level;
}

Print::BlockPtr AgingDocument::_agingCell(const QString& text, const Print::PrintFont&) {
    return Print::cell(text, {.size = 8}, Print::Edges::all(5), {.align = Qt::AlignHCenter});
}

// One heading row over one row of figures. Labels and amounts are matched by position alone: five
// bands, then previous balance, on account and total make the eight columns, so totals.bands must
// hold its bands in the order of the first five labels.
Print::BlockPtr AgingDocument::_agingTotalsTable(const AgingTotals& totals, const Print::PrintFont& font, bool isCustomer) {
    using namespace Print;
    const QString days = arEn(QStringLiteral("يوم"), QStringLiteral("days"));
    const QStringList labels{arEn(QStringLiteral("الحالية"), QStringLiteral("Current")),
                             QStringLiteral("31-60 ") + days,
                             QStringLiteral("61-90 ") + days,
                             QStringLiteral("91-120 ") + days,
                             QStringLiteral("+120 ") + days,
                             arEn(QStringLiteral("رصيد سابق"), QStringLiteral("Previous Balance")),
                             arEn(QStringLiteral("تحت الحساب"), QStringLiteral("On Account")),
                             arEn(QStringLiteral("الإجمالي"), QStringLiteral("Total"))};
    // What the paid on account takes off stands as a negative figure: the
    // row adds up to its total as it reads.
    QList<double> amounts(totals.bands.begin(), totals.bands.end());
    // With bands adding up to 500, a previous balance of 200 and 150 paid on account, the row
    // reads 500 + 200 - 150 = 550. The total is printed as the report gives it and is not worked
    // out again here.
    amounts << totals.previousBalance << -totals.onAccount << totals.total;
    TableSpec spec;
    // Parentheses are meant: this is a count and a fill value, giving one equal share for each
    // label.
    spec.columnShares = QList<double>(labels.size(), 1);
    spec.borderWidth = 0.5;
    spec.borderColor = ReportDocParts::lineGrey();
    Blocks heading;
    for (const QString& label : labels)
        heading.append(cell(label, {.size = 9, .bold = true, .color = Qt::white}, Edges::all(5), {.align = Qt::AlignHCenter}));
    spec.headerRows = {TableRow{agingFromTheLeft(heading), isCustomer ? ReportDocParts::headerBlue() : kAgingAmber}};
    Blocks values;
    for (qsizetype i = 0; i < amounts.size(); ++i) {
        // The grand total is known by its place, so it must stay the last amount to keep its bold
        // type and its colour.
        const bool last = i == amounts.size() - 1;
        const QColor colour = !last ? QColor(Qt::black) : isCustomer ? ReportDocParts::headerBlue() : kAgingOrange;
        values.append(PrintHelper::buildTableCell(money(amounts.at(i)), font, {.bold = last, .color = colour}));
    }
    spec.rows = {TableRow{agingFromTheLeft(values), {}}};
    return table(std::move(spec));
}

// Prepares the chips and the advice lines first, then puts them under one heading. Figures keep
// the order in which the report lists them.
Print::BlockPtr AgingDocument::_agingRiskBox(const AgingRisk& risk, const Print::PrintFont&) {
    using namespace Print;
    Blocks chips;
    Blocks recommendations;
    for (const QString& t : risk.recommendations)
        recommendations.append(text(QStringLiteral("• ") + agingAdviceText(t), {.size = 8}));
    for (const AgingRiskFigure& figure : risk.figures) {
        const QString& key = figure.key;
        QString shown;
        // Only the risk level is read from the figure's text; the others use its amount. A
        // percentage is not multiplied by 100, so the report must hold 12.5, not 0.125, for twelve
        // and a half percent.
        if (key == QLatin1String("risk_level")) shown = riskLevelName(figure.text);
        else if (key.endsWith(QLatin1String("_percentage"))) shown = money(figure.amount) + QStringLiteral("%");
        else shown = money(figure.amount);
        chips.append(agingChip(agingRiskLabel(key) + QStringLiteral(": ") + shown));
    }
    Blocks content{text(arEn(QStringLiteral("تحليل المخاطر"), QStringLiteral("Risk Analysis")),
                        {.size = 10, .bold = true, .color = kAgingOrange}),
                   gap(6)};
    // Three chips a row keeps the widest labels on an A4 line.
    for (qsizetype i = 0; i < chips.size(); i += 3) {
        Blocks line;
        for (qsizetype j = i; j < qMin(i + 3, chips.size()); ++j) {
            if (j > i) line.append(hgap(12));
            line.append(chips.at(j));
        }
        if (i > 0) content.append(gap(6));
        content.append(row(line, Spread::Start));
    }
    // Without advice the heading is dropped too, so no empty list shows under the chips.
    if (!recommendations.isEmpty()) {
        content.append(gap(6));
        content.append(text(agingRiskLabel(QStringLiteral("recommendations")) + QStringLiteral(":"), {.size = 8, .bold = true}));
        for (const BlockPtr& line : recommendations) content.append(line);
    }
    return box(column(content), {.padding = Edges::all(10),
                                 .background = KitPalette::Tailwind::orange50,
                                 .border = kAgingOrange,
                                 .borderWidth = 1});
}

// Prints the first kSummaryRows parties in the order the report gives them. Nothing is sorted
// here, so which parties are cut depends on that order.
Print::Blocks AgingDocument::_agingSummaryTable(const QList<AgingParty>& summary, const Print::PrintFont&, bool isCustomer) {
    using namespace Print;
    TableSpec spec;
    // Shares, heading labels and row cells are three separate lists of eight; a column added to or
    // taken from one must change in all three. The shares add up to 12.1, so the party's name
    // takes 2.6 of 12.1, a little over a fifth of the table.
    spec.columnShares = agingSharesFromTheLeft({2.6, 1, 1.5, 1.5, 1.5, 1.5, 1, 1.5});
    spec.borderWidth = 0.5;
    spec.borderColor = ReportDocParts::lineGrey();
    Blocks heading;
    for (const QString& label :
         {isCustomer ? arEn(QStringLiteral("العميل"), QStringLiteral("Customer")) : arEn(QStringLiteral("المورد"), QStringLiteral("Supplier")),
          arEn(QStringLiteral("عدد الفواتير"), QStringLiteral("Invoices")),
          arEn(QStringLiteral("إجمالي الفواتير"), QStringLiteral("Invoiced")),
          arEn(QStringLiteral("رصيد سابق"), QStringLiteral("Previous Balance")), arEn(QStringLiteral("المدفوع"), QStringLiteral("Paid")),
          arEn(QStringLiteral("المرتجعات"), QStringLiteral("Returns")), arEn(QStringLiteral("أقصى أيام"), QStringLiteral("Max Days")),
          arEn(QStringLiteral("الرصيد"), QStringLiteral("Balance"))})
        heading.append(agingHeaderCell(label, Qt::AlignHCenter, Qt::black));
    spec.headerRows = {TableRow{agingFromTheLeft(heading), KitPalette::Material::grey200}};
    const qsizetype shown = qMin<qsizetype>(summary.size(), kSummaryRows);
    for (qsizetype i = 0; i < shown; ++i) {
        const AgingParty& party = summary.at(i);
        auto centred = [](const QString& t) { return cell(t, {.size = 8}, Edges::all(5), {.align = Qt::AlignHCenter}); };
        // The name follows the reading direction while the figures are centred under their
        // headings.
        spec.rows.append({agingFromTheLeft({cell(party.name, {.size = 8}, Edges::all(5), {.align = Qt::AlignLeading}),
                                            centred(agingWholeNumber(party.invoiceCount)), centred(money(party.totalInvoiced)),
                                            centred(money(party.previousBalance)), centred(money(party.totalPaid)),
                                            centred(money(party.returns)), centred(agingWholeNumber(party.maxDaysOutstanding)),
                                            centred(money(party.balance))}),
                          {}});
    }
    Blocks out{table(std::move(spec))};
    // The count comes from the full list, so the reader can tell that the table does not show
    // every party.
    if (summary.size() > shown) out.append(agingLeftOut(summary.size() - shown));
    return out;
}

// Gives each band a red title, a table of its first invoices and, if some are left out, a line
// with their number. The bands follow one another in the report's order.
Print::Blocks AgingDocument::_agingDetailsTables(const QList<AgingBand>& bands, const Print::PrintFont& font) {
    using namespace Print;
    Blocks out;
    for (const AgingBand& band : bands) {
        const QList<AgingInvoice>& invoices = band.invoices;
        // Decided by the listed invoices, not by band.count: a band without any listed gets
        // neither a title nor an empty table.
        if (invoices.isEmpty()) continue;
        out.append(text(CashFlowDocument::_formatKey(band.key), {.size = 10, .bold = true, .color = kAgingRed}));
        out.append(gap(4));
        TableSpec spec;
        spec.columnShares = agingSharesFromTheLeft({2, 2, 1.5, 1.5, 1});
        spec.borderWidth = 0.5;
        spec.borderColor = ReportDocParts::lineGrey();
        Blocks heading;
        for (const QString& label :
             {arEn(QStringLiteral("الرقم"), QStringLiteral("Number")), arEn(QStringLiteral("العميل/المورد"), QStringLiteral("Party")),
              arEn(QStringLiteral("التاريخ"), QStringLiteral("Date")), arEn(QStringLiteral("المبلغ"), QStringLiteral("Amount")),
              arEn(QStringLiteral("الأيام"), QStringLiteral("Days"))})
            heading.append(agingHeaderCell(label, Qt::AlignLeading, Qt::black));
        spec.headerRows = {TableRow{agingFromTheLeft(heading), KitPalette::Tailwind::red100}};
        const qsizetype shown = qMin<qsizetype>(invoices.size(), kInvoicesPerBucket);
        // The report may count more invoices than it lists, so the larger number is used. If 20
        // rows are shown of 30 listed and the count is 45, the line says 25 more; with a count of
        // 0 it still says 10, from the list itself.
        const qsizetype all = qMax(band.count, invoices.size());
        for (qsizetype i = 0; i < shown; ++i) {
            const AgingInvoice& inv = invoices.at(i);
            spec.rows.append({agingFromTheLeft({_agingCell(inv.invoiceNumber, font), _agingCell(inv.partyName, font),
                                                _agingCell(inv.invoiceDate, font), _agingCell(money(inv.balance), font),
                                                _agingCell(agingWholeNumber(inv.daysOutstanding), font)}),
                              {}});
        }
        out.append(table(std::move(spec)));
        if (all > shown) out.append(agingLeftOut(all - shown));
        out.append(gap(8));
    }
    return out;
}

// Puts the sections together. The optional ones bring their own headings and gaps, so a missing
// risk analysis or an empty summary leaves no blank space behind. isCustomer changes only words
// and colours; the figures come from the report either way.
Print::Blocks AgingDocument::buildAgingPdf(const AgingReport& report, bool isCustomer, const Print::PrintFont& font) {
    using namespace Print;
    const QList<AgingParty>& summary = report.summary;
    Blocks body{_agingTotalsTable(report.totals, font, isCustomer), gap(12)};
    if (report.risk) body << _agingRiskBox(*report.risk, font) << gap(12);
    if (!summary.isEmpty()) {
        const QString heading = isCustomer ? arEn(QStringLiteral("ملخص العملاء"), QStringLiteral("Customers Summary"))
                                           : arEn(QStringLiteral("ملخص الموردين"), QStringLiteral("Suppliers Summary"));
        // The summary is itself a list of blocks, the table and perhaps a left-out line, and <<
        // adds its members one after another.
        body << text(heading, {.size = 12, .bold = true})
             << gap(6) << _agingSummaryTable(summary, font, isCustomer) << gap(12);
    }
    if (!report.bands.isEmpty()) {
        body << text(arEn(QStringLiteral("تفاصيل الفواتير المتأخرة"), QStringLiteral("Overdue Invoice Details")),
                     {.size = 12, .bold = true})
             << gap(6) << _agingDetailsTables(report.bands, font);
    }
    return body;
}

// The online title is Arabic in either interface language and may carry the branch. Otherwise the
// title follows the language and the branch name is ignored.
QString AgingDocument::title(bool isCustomer, bool online, const std::optional<QString>& branchName) {
    const QString ar = isCustomer ? QStringLiteral("أعمار ديون العملاء") : QStringLiteral("أعمار ديون الموردين");
    if (!online) return Print::arEn(ar, isCustomer ? QStringLiteral("Customer Aging Report") : QStringLiteral("Supplier Aging Report"));
    return branchName ? ar + QStringLiteral(" - فرع ") + *branchName : ar;
}

// Without a date the result is empty rather than a label with nothing after it.
std::optional<QString> AgingDocument::asOfLine(const std::optional<QString>& asOfDate, bool online) {
    if (!asOfDate) return std::nullopt;
    // The date keeps its left-to-right order inside the Arabic line.
    const QString arabic = QStringLiteral("كما في: ") + ltrIsolate(*asOfDate);
    if (online) return arabic;
    // The English line takes the bare date, as it already runs from left to right and needs no
    // isolation.
    return Print::arEn(arabic, QStringLiteral("As of: ") + *asOfDate);
}

// Takes the report by value so that it can be moved into the request, which then depends on
// nothing the screen holds.
ReportPrintRequest AgingDocument::request(AgingReport report, bool isCustomer, const std::optional<QString>& asOfDate, bool online,
                                          const std::optional<QString>& branchName) {
    ReportPrintRequest r;
    r.title = title(isCustomer, online, branchName);
    // The name carries the day of printing, not the as-of date, so two papers for different as-of
    // dates made on the same day get the same name.
    r.fileName = (isCustomer ? QStringLiteral("customers_aging_") : QStringLiteral("suppliers_aging_")) +
                 AppClock::today().toString(QStringLiteral("yyyy-MM-dd"));
    // The closure owns the report, and the moved-from parameter must not be read after this point.
    // The two image arguments are left unnamed because this body draws no pictures.
    r.body = [report = std::move(report), isCustomer](const Print::PrintFont& font, const QImage&,
                                                      const std::optional<QImage>&) {
        return buildAgingPdf(report, isCustomer, font);
    };
    // The start date's place carries the whole as-of line, label included, not a bare date; no end
    // date is set, since an aging is taken at a single day.
    r.extras.startDate = asOfLine(asOfDate, online);
    return r;
}
