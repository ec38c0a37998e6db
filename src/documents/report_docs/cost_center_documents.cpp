/*
 * Builds two printed reports, one for a single cost center and one comparing several centers, and
 * wraps each in a print request. Both start with a totals row from the same helper; the first goes
 * on to account and journal tables, the second to one table with a row per center. Each request
 * moves its figures into a callback that builds the body when it is run. Totals and net income
 * come ready in the figures and are not recomputed from the rows.
 */
#include "documents/report_docs/cost_center_documents.h"

#include "core/functions/app_clock.h"

#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/report_docs/report_doc_parts.h"

#include <QDate>
#include "core/constant/kit_palette.h"

namespace {

const QColor kCcDocGreen = KitPalette::Material::green500;
const QColor kCcDocRed = KitPalette::Material::red500;
const QColor kCcDocBlue = KitPalette::Tailwind::blue700;
const QColor kCcDocStripe = KitPalette::Tailwind::gray50;

Print::BlockPtr ccHeading(const QString& label, const QColor& colour) {
    return Print::text(label, {.size = 12, .bold = true, .color = colour});
}

// The shared header row comes first and the background is set on the result, so it replaces
// whatever colour that row brought along.
Print::TableRow ccHeaderRow(const QStringList& texts, const Print::PrintFont& font, const QColor& background) {
    Print::TableRow r = ReportDocParts::headerRow(texts, font);
    r.background = background;
    return r;
}

// The third box is optional: the single-center report passes nullptr and puts its net box on a
// line of its own, while the comparison passes the net box to get three boxes side by side. The
// boxes carry equal weight and the gaps between them none.
Print::BlockPtr ccTotalsRow(const Print::PrintFont& font, double revenue, double expenses, Print::BlockPtr third) {
    using namespace Print;
    QList<RowItem> items{
        {PrintHelper::buildTotalBox(arEn(QStringLiteral("إجمالي الإيرادات"), QStringLiteral("Total Revenue")), money(revenue), font,
                                    KitPalette::hex(KitPalette::Tailwind::green50)),
         1},
        {hgap(8), 0},
        {PrintHelper::buildTotalBox(arEn(QStringLiteral("إجمالي المصروفات"), QStringLiteral("Total Expenses")), money(expenses), font,
                                    KitPalette::hex(KitPalette::Tailwind::red50)),
         1}};
    // The gap is added together with the box, so a row of two does not end in a blank strip.
    if (third) {
        items.append({hgap(8), 0});
        items.append({std::move(third), 1});
    }
    return row(items);
}

// The label follows the sign, but the amount is handed on unchanged: a net of -500 goes out as
// "Net Loss" with -500, not 500. Zero counts as a profit.
Print::BlockPtr ccNetBox(const Print::PrintFont& font, double net) {
    const QString label = net >= 0 ? Print::arEn(QStringLiteral("صافي الربح"), QStringLiteral("Net Profit"))
                                   : Print::arEn(QStringLiteral("صافي الخسارة"), QStringLiteral("Net Loss"));
    return PrintHelper::buildNetIncomeBox(label, net, font);
}

}  // namespace

namespace CostCenterDocuments {

// Serves both revenues and expenses, which differ in the header colour the caller picks. The
// header texts, the column shares and the cells of a row must keep the same order and number, four
// of each here.
Print::BlockPtr _buildAccountsTable(const Print::PrintFont& font, const QList<CostCenterAccountLine>& rows, const QColor& header) {
    using namespace Print;
    TableSpec spec;
    spec.readsFromTheLeft = true;
    spec.columnShares = {1.5, 3, 2, 2};
    spec.borderWidth = 0.5;
    spec.borderColor = ReportDocParts::lineGrey();
    // The header is repeated so that a table running over a page break stays readable.
    spec.repeatHeader = true;
    spec.headerRows = {ccHeaderRow({arEn(QStringLiteral("الكود"), QStringLiteral("Code")), arEn(QStringLiteral("الحساب"), QStringLiteral("Account")),
                                    arEn(QStringLiteral("مدين"), QStringLiteral("Debit")), arEn(QStringLiteral("دائن"), QStringLiteral("Credit"))},
                                   font, header)};
    spec.rows.reserve(rows.size());
    for (const CostCenterAccountLine& r : rows) {
        spec.rows.append({{PrintHelper::buildTableCell(r.code, font), PrintHelper::buildTableCell(r.nameAr, font),
                           PrintHelper::buildTableCell(money(r.totalDebit), font),
                           PrintHelper::buildTableCell(money(r.totalCredit), font)},
                          {}});
    }
    return table(std::move(spec));
}

// Has the same four-column shape as the accounts table, but draws its cells from caches, which
// live for this one call.
Print::BlockPtr _buildTransactionsTable(const Print::PrintFont& font, const QList<CostCenterJournalLine>& rows) {
    using namespace Print;
    TableSpec spec;
    spec.readsFromTheLeft = true;
    spec.columnShares = {1.5, 3, 1.5, 1.5};
    spec.borderWidth = 0.5;
    spec.borderColor = ReportDocParts::lineGrey();
    spec.repeatHeader = true;
    spec.headerRows = {ccHeaderRow({arEn(QStringLiteral("التاريخ"), QStringLiteral("Date")), arEn(QStringLiteral("البيان"), QStringLiteral("Description")),
                                    arEn(QStringLiteral("مدين"), QStringLiteral("Debit")), arEn(QStringLiteral("دائن"), QStringLiteral("Credit"))},
                                   font, kCcDocBlue)};
    // A long journal repeats its dates and amounts: each text is shaped once.
    ReportDocParts::CellCache dates(font, {.fontSize = 8});
    // Debit and credit share this cache, so a line with 100 in debit and another with 100 in
    // credit use the same shaped text. It is looked up by the formatted text, not by the number.
    ReportDocParts::CellCache amounts(font, {.fontSize = 8});
    ReportDocParts::CellCache texts(font, {.fontSize = 8});
    spec.rows.reserve(rows.size());
    for (const CostCenterJournalLine& r : rows) {
        spec.rows.append({{dates(r.entryDate), texts(r.description), amounts(money(r.debit)), amounts(money(r.credit))},
                          {}});
    }
    return table(std::move(spec));
}

// Each section brings its heading, its table and the gap after it inside one condition, so an
// empty list leaves no trace in the layout. The journal comes last and therefore adds no gap.
Print::Blocks buildCostCenterReportPdf(const CostCenterReportFigures& f, const Print::PrintFont& font) {
    using namespace Print;
    Blocks body;
    body.append(ccTotalsRow(font, f.totalRevenue, f.totalExpenses, nullptr));
    body.append(gap(8));
    body.append(ccNetBox(font, f.netIncome));
    body.append(gap(16));
    if (!f.revenues.isEmpty()) {
        body.append(ccHeading(arEn(QStringLiteral("الإيرادات"), QStringLiteral("Revenue")), kCcDocGreen));
        body.append(gap(8));
        body.append(_buildAccountsTable(font, f.revenues, KitPalette::Tailwind::green600));
        body.append(gap(16));
    }
    if (!f.expenses.isEmpty()) {
        body.append(ccHeading(arEn(QStringLiteral("المصروفات"), QStringLiteral("Expenses")), kCcDocRed));
        body.append(gap(8));
        body.append(_buildAccountsTable(font, f.expenses, KitPalette::Tailwind::red600));
        body.append(gap(16));
    }
    if (!f.transactions.isEmpty()) {
        body.append(ccHeading(arEn(QStringLiteral("القيود المحاسبية"), QStringLiteral("Journal Entries")), kCcDocBlue));
        body.append(gap(8));
        body.append(_buildTransactionsTable(font, f.transactions));
    }
    return body;
}

// Takes the font first, the other way round from buildCostCenterReportPdf. The table is added even
// without rows, in which case the header stands alone.
Print::Blocks buildCostCentersPerformancePdf(const Print::PrintFont& font, const CostCentersPerformanceFigures& f) {
    using namespace Print;
    Blocks body;
    body.append(ccTotalsRow(font, f.totalRevenue, f.totalExpenses, ccNetBox(font, f.netIncome)));
    body.append(gap(16));
    TableSpec spec;
    spec.readsFromTheLeft = true;
    // Six shares for six columns: number, code, name, revenue, expenses and net. A new column
    // needs an entry here, in the header and in the row below.
    spec.columnShares = {0.5, 1.5, 3, 2, 2, 2};
    spec.borderWidth = 0.5;
    spec.borderColor = ReportDocParts::lineGrey();
    spec.repeatHeader = true;
    spec.headerRows = {ccHeaderRow({QStringLiteral("#"), arEn(QStringLiteral("الكود"), QStringLiteral("Code")),
                                    arEn(QStringLiteral("المركز"), QStringLiteral("Center")),
                                    arEn(QStringLiteral("الإيرادات"), QStringLiteral("Revenue")),
                                    arEn(QStringLiteral("المصروفات"), QStringLiteral("Expenses")),
                                    arEn(QStringLiteral("صافي الدخل"), QStringLiteral("Net Income"))},
                                   font, kCcDocBlue)};
    for (qsizetype i = 0; i < f.rows.size(); ++i) {
        const CostCenterPerformanceRow& r = f.rows.at(i);
        // Taken from the row as it is, not worked out as revenue less expenses. Its sign picks the
        // colour of the last cell, with zero in green.
        const double net = r.netIncome;
        TableRow t{{PrintHelper::buildTableCell(QString::number(i + 1), font), PrintHelper::buildTableCell(r.code, font),
                    PrintHelper::buildTableCell(r.nameAr, font),
                    PrintHelper::buildTableCell(money(r.totalRevenue), font, {.color = kCcDocGreen}),
                    PrintHelper::buildTableCell(money(r.totalExpenses), font, {.color = kCcDocRed}),
                    PrintHelper::buildTableCell(money(net), font, {.bold = true, .color = net >= 0 ? kCcDocGreen : kCcDocRed})},
                   {}};
        // Stripes the second, fourth and further even-numbered rows: i = 1 prints as number 2 and
        // is grey, while i = 0 keeps a plain background.
        if (i % 2 == 1) t.background = kCcDocStripe;
        spec.rows.append(std::move(t));
    }
    body.append(table(std::move(spec)));
    return body;
}

// The center name is appended as given in either case. An online title stays Arabic whatever the
// interface language, and gets the branch part when a branch is passed.
QString reportTitle(const QString& centerName, bool online, const std::optional<QString>& branchName) {
    if (!online) return Print::arEn(QStringLiteral("تقرير المركز: "), QStringLiteral("Cost Center Report: ")) + centerName;
    QString t = QStringLiteral("تقرير المركز: ") + centerName;
    if (branchName) t += QStringLiteral(" - فرع ") + *branchName;
    return t;
}

QString performanceTitle(bool online, const std::optional<QString>& branchName) {
    if (!online) return Print::arEn(QStringLiteral("أداء المراكز التكاليفية"), QStringLiteral("Cost Centers Performance"));
    QString t = QStringLiteral("أداء المراكز التكاليفية");
    if (branchName) t += QStringLiteral(" - فرع ") + *branchName;
    return t;
}

// The day is a parameter, so the name depends on nothing but the argument. An invalid date formats
// as empty text and would leave the bare prefix.
QString reportFileName(const QDate& day) { return QStringLiteral("cost_center_") + day.toString(QStringLiteral("yyyy-MM-dd")); }
QString performanceFileName(const QDate& day) {
    return QStringLiteral("cost_centers_") + day.toString(QStringLiteral("yyyy-MM-dd"));
}

// The figures are taken by value and moved into the callback, so a caller that no longer needs
// them can move them in and avoid copying long journals.
ReportPrintRequest reportRequest(const QString& title, const QString& from, const QString& to, CostCenterReportFigures figures) {
    ReportPrintRequest r;
    r.title = title;
    r.fileName = reportFileName(AppClock::today());
    r.body = [figures = std::move(figures)](const Print::PrintFont& font, const QImage&, const std::optional<QImage>&) {
        return buildCostCenterReportPdf(figures, font);
    };
    // Both ends of the period are set even when the strings are empty, so a reader of the extras
    // finds an empty date rather than an absent one.
    r.extras.startDate = from;
    r.extras.endDate = to;
    return r;
}

// The same steps as reportRequest, with the comparison body and its own file name prefix, which
// keeps the two reports of one day apart.
ReportPrintRequest performanceRequest(const QString& title, const QString& from, const QString& to,
                                      CostCentersPerformanceFigures figures) {
    ReportPrintRequest r;
    r.title = title;
    r.fileName = performanceFileName(AppClock::today());
    r.body = [figures = std::move(figures)](const Print::PrintFont& font, const QImage&, const std::optional<QImage>&) {
        return buildCostCentersPerformancePdf(font, figures);
    };
    r.extras.startDate = from;
    r.extras.endDate = to;
    return r;
}

}  // namespace CostCenterDocuments
