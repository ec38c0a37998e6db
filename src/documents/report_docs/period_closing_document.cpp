/*
 * Turns a year's accounting periods into a printable overview of their states. request() wraps the
 * list in a body callback, which runs buildPeriodClosingPdf with the font supplied. The builder
 * counts the periods by status for the boxes on top, then writes a numbered row for each period in
 * the order given. Unlike a register of amounts, the table has no closing total row.
 */
#include "documents/report_docs/period_closing_document.h"

#include "data/domain/period_closing/period_closing_views.h"

#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/report_docs/report_doc_parts.h"
#include "core/constant/kit_palette.h"
#include "core/services/sqlite/local_seeds.h"

namespace {

// Name and colour travel together so that a status cannot be printed with the colour of another.
struct PeriodStatusLook {
    QString name;
    QColor colour;
};

// Anything but open or closed prints as locked.
PeriodStatusLook periodStatusLook(const QString& status) {
    if (status == QLatin1String("open")) return {Print::arEn(QStringLiteral("مفتوحة"), QStringLiteral("Open")), KitPalette::Material::green500};
    if (status == QLatin1String("closed")) return {Print::arEn(QStringLiteral("مقفلة"), QStringLiteral("Closed")), KitPalette::Material::orange500};
    return {Print::arEn(QStringLiteral("مقفلة نهائياً"), QStringLiteral("Locked")), KitPalette::Material::red500};
}

}  // namespace

QString PeriodClosingDocument::title(int fiscalYear, bool online, const std::optional<QString>& branchName) {
    const QString year = QString::number(fiscalYear);
    // The year is added after the language is chosen, and the local wordings end in a space for
    // it: 2025 gives "Accounting Period Closings - Year 2025". QString::number adds no digit
    // grouping, so the year never prints as "2,025".
    if (!online)
        return Print::arEn(QStringLiteral("الإقفالات المحاسبية - السنة "), QStringLiteral("Accounting Period Closings - Year ")) + year;
    // Online titles are fixed in Arabic; the branch is added only when one is given.
    QString t = QStringLiteral("الإقفالات المحاسبية - ") + year;
    if (branchName) t += QStringLiteral(" - فرع ") + *branchName;
    return t;
}

Print::Blocks PeriodClosingDocument::buildPeriodClosingPdf(const QList<AccountingPeriodModel>& periods, const Print::PrintFont& font) {
    using namespace Print;
    int open = 0;
    int closed = 0;
    int locked = 0;
    // Counted in a pass of its own because the boxes are placed in the body before the table rows
    // exist.
    for (const AccountingPeriodModel& p : periods) {
        const QString status = p.statusText();
        if (status == QLatin1String("open")) ++open;
        else if (status == QLatin1String("closed")) ++closed;
        else if (status == QLatin1String("locked")) ++locked;
    }
    // Takes a count and not a text, as these boxes hold whole numbers. The total box uses the
    // length of the list, not the sum of the other three.
    auto boxItem = [&font](const QString& ar, const QString& en, int value, const QString& bg) {
        return RowItem{PrintHelper::buildTotalBox(arEn(ar, en), QString::number(value), font, bg), 1};
    };
    Blocks body;
    body.append(row(QList<RowItem>{boxItem(QStringLiteral("مفتوحة"), QStringLiteral("Open"), open, KitPalette::hex(KitPalette::Tailwind::green50)),
                                   {hgap(6), 0},
                                   boxItem(QStringLiteral("مقفلة"), QStringLiteral("Closed"), closed, KitPalette::hex(KitPalette::Tailwind::yellow100)),
                                   {hgap(6), 0},
                                   boxItem(QStringLiteral("مقفلة نهائياً"), QStringLiteral("Locked"), locked, KitPalette::hex(KitPalette::Tailwind::red50)),
                                   {hgap(6), 0},
                                   boxItem(QStringLiteral("إجمالي الفترات"), QStringLiteral("Total Periods"),
                                           int(periods.size()), KitPalette::hex(KitPalette::Tailwind::blue50))}));
    body.append(gap(12));

    TableSpec spec;
    spec.readsFromTheLeft = true;
    // Six shares for six columns, the narrowest for the row number; keep them in step with the
    // headings and the cells of each row.
    spec.columnShares = {0.5, 2.5, 2, 2, 1.5, 2};
    spec.borderWidth = 1;
    spec.borderColor = ReportDocParts::lineGrey();
    TableRow heading = ReportDocParts::headerRow(
        {QStringLiteral("#"), arEn(QStringLiteral("الفترة"), QStringLiteral("Period")), arEn(QStringLiteral("من"), QStringLiteral("From")),
         arEn(QStringLiteral("إلى"), QStringLiteral("To")), arEn(QStringLiteral("الحالة"), QStringLiteral("Status")),
         arEn(QStringLiteral("تاريخ الإقفال"), QStringLiteral("Closing Date"))},
        font);
    // The colour has to be set before the heading is copied into headerRows, or the table would
    // not show it.
    heading.background = KitPalette::Tailwind::teal700;
    spec.headerRows = {heading};
    const QColor shaded = KitPalette::Tailwind::gray50;
    for (qsizetype i = 0; i < periods.size(); ++i) {
        const AccountingPeriodModel& p = periods.at(i);
        // Looked up once per row, since both the text and the colour of the status cell come from
        // it.
        const PeriodStatusLook look = periodStatusLook(p.statusText());
        TableRow r;
        // Numbering starts at 1 and follows the list, so it is a position on paper and not an
        // identifier of the period. A missing start or end date leaves an empty cell, while a
        // missing closing date prints a dash, which marks a period without one.
        r.cells = {PrintHelper::buildTableCell(QString::number(i + 1), font),
                   PrintHelper::buildTableCell(LocalSeeds::shownPeriodName(p.periodName.value_or(QString())), font),
                   PrintHelper::buildTableCell(p.startDate.value_or(QString()), font),
                   PrintHelper::buildTableCell(p.endDate.value_or(QString()), font),
                   PrintHelper::buildTableCell(look.name, font, {.color = look.colour}),
                   PrintHelper::buildTableCell(p.closedDate.value_or(QStringLiteral("–")), font)};
        // Rows at odd indexes are shaded: the periods numbered 2, 4 and 6 on paper.
        r.background = i % 2 == 1 ? shaded : QColor(Qt::white);
        spec.rows.append(std::move(r));
    }
    body.append(table(std::move(spec)));
    return body;
}

ReportPrintRequest PeriodClosingDocument::request(QList<AccountingPeriodModel> periods, int fiscalYear, const QString& title) {
    ReportPrintRequest r;
    r.title = title;
    // Named by fiscal year and not by day, so printing the same year again gives the same name:
    // 2025 becomes "periods_2025".
    r.fileName = QStringLiteral("periods_") + QString::number(fiscalYear);
    // The callback keeps its own list for as long as the request lives, so building can happen
    // after the caller has let go of the periods.
    r.body = [periods = std::move(periods)](const Print::PrintFont& font, const QImage&, const std::optional<QImage>&) {
        return buildPeriodClosingPdf(periods, font);
    };
    return r;
}
