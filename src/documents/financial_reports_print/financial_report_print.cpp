/*
 * Builds the texts and the page frame that the printed financial reports share. The caller fills a
 * Header with the help of reportTitle(), printDateText() and periodText(), then passes it with the
 * font and the finished body blocks to buildDocument(). That sets up the page and installs a
 * callback that runs buildReportHeader() for each page, while the body is moved in as it came.
 * Apart from constant lookup tables, nothing is kept between calls.
 */
#include "documents/financial_reports_print/financial_report_print.h"

#include "core/functions/money.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"

#include <QHash>
#include <QLocale>

#include <cmath>

namespace FinancialReportPrint {

QString dayNameText(const QVariant& dayName) {
    static const QList<std::pair<const char*, const char*>> days = {
        {"monday", "1158"},   {"tuesday", "1159"},  {"wednesday", "1160"}, {"thursday", "1161"},
        {"friday", "1162"},   {"saturday", "1163"}, {"sunday", "1164"},
    };
    if (!dayName.isValid() || dayName.isNull()) return QString();
    const QString lower = dayName.toString().toLower();
    for (const auto& [name, key] : days)
        if (lower == QLatin1String(name)) return txt(QString::fromLatin1(key));
    return QString();
}

QString reportTitle(const QString& kind) {
    static const QList<std::pair<const char*, const char*>> titles = {
        {"profit_loss", "1015"}, {"sales", "1016"},    {"purchases", "1025"}, {"expenses", "1017"},
        {"cash_flow", "933"},    {"inventory", "1018"}, {"top_selling", "935"}, {"customers", "936"},
        {"suppliers", "937"},    {"returns", "938"},   {"tax", "939"},         {"employee_performance", "940"},
    };
    // Kinds are compared exactly, case included, unlike the weekday names above: "Sales" misses
    // the list and gets the fallback title.
    for (const auto& [k, key] : titles)
        if (kind == QLatin1String(k)) return txt(QString::fromLatin1(key));
    return txt(QStringLiteral("1019"));
}

QString printDateText(const QDateTime& at) { return Print::stamp(at); }

QString periodText(const QDate& from, const QDate& to) {
    // Day and month get no leading zero. QDate returns 0 for each part of an invalid date, which
    // would print as 0/0/0, so leave Header::period empty when a date is not set.
    auto day = [](const QDate& d) { return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year()); };
    return day(from) + QStringLiteral(" - ") + day(to);
}

QString shareFileName(const QString& kind, qint64 epochMs) {
    return txt(QStringLiteral("899")) + QLatin1Char('_') + kind + QLatin1Char('_') + QString::number(epochMs);
}

Print::BlockPtr buildReportHeader(const Header& header, const Print::PrintFont& font) {
    Q_UNUSED(font);
    Print::Blocks items;
    if (!header.logo.isNull()) {
        // Fitted inside 60 x 60 without distortion, centred.
        const QSizeF fitted = QSizeF(header.logo.size()).scaled(QSizeF(60, 60), Qt::KeepAspectRatio);
        items.append(Print::box(Print::image(header.logo, fitted.width(), fitted.height()),
                                {.width = 60, .height = 60, .align = Qt::AlignCenter}));
    }
    items.append(Print::column({Print::text(header.companyName, {.size = 18, .bold = true}, {.align = Qt::AlignHCenter}),
                                Print::gap(5),
                                Print::text(header.title, {.size = 14}, {.align = Qt::AlignHCenter})},
                               Qt::AlignHCenter));
    Print::Blocks dates;
    // Qt reads a plain AlignLeft as the leading side, which is the right in a right-to-left
    // layout; AlignAbsolute makes it the physical left.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignAbsolute;
    dates.append(Print::text(txt(QStringLiteral("183")) + ltrIsolate(header.printDate), {.size = 10}, {.align = left}));
    if (header.period)
        dates.append(Print::text(txt(QStringLiteral("1013")) + QStringLiteral(" : ") + ltrIsolate(*header.period),
                                 {.size = 10}, {.align = left}));
    if (header.branchLine) {
        dates.append(Print::gap(5));
        dates.append(Print::text(*header.branchLine, {.size = 14}, {.align = left}));
    }
    items.append(Print::column(dates, left));
    Print::BoxStyle frame;
    frame.padding = Print::Edges::all(10);
    frame.border = Qt::black;
    frame.borderWidth = 1;
    return Print::column({Print::box(Print::row(items, Print::Spread::SpaceBetween, Qt::AlignVCenter), frame),
                          Print::gap(10)});
}

Print::PrintDocument buildDocument(const Header& header, const Print::PrintFont& font, Print::Blocks body) {
    Print::PrintDocument doc;
    doc.format = Print::PageFormat::a4(15);
    doc.font = font;
    doc.title = header.title;
    doc.direction = Qt::RightToLeft;
    // The callback runs when pages are laid out, after this function has returned, so it holds its
    // own copies of the header and the font; capturing references would leave them dangling.
    doc.header = [header, font](const Print::PageContext&) { return buildReportHeader(header, font); };
    doc.body = std::move(body);
    return doc;
}

}  // namespace FinancialReportPrint
