#pragma once

// The frame of every printed financial report: A4, 15-point margins, right
// to left, the same framed header on every page (logo, company name and
// report title, print date, period and, online, the branch line) over the
// body that the report kind's document builder returns. The controller
// gathers the company data and calls build() and output().

#include "documents/print/print_document.h"
#include "documents/print/print_output.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace FinancialReportPrint {

// What the header shows.
struct Header {
    QString companyName;
    QImage logo;                          // null: no logo block
    QString title;                        // reportTitle(kind)
    QString printDate;                    // printDateText(...)
    std::optional<QString> period;        // periodText(...), when both dates are set
    std::optional<QString> branchLine;    // online only
};

// _getDayNameText: an English weekday name (any case) in the interface
// language; "" for anything else.
QString dayNameText(const QVariant& dayName);
// _getReportTitle: the title of a report kind; "1019" for salaries and any
// unknown kind.
QString reportTitle(const QString& kind);
// 9:07 on 5 March 2025 gives "5-3-2025 9:07" (Print::stamp).
QString printDateText(const QDateTime& at);
// "1/3/2025 - 31/3/2025".
QString periodText(const QDate& from, const QDate& to);
// "<899>_<kind>_<epoch ms>", without ".pdf".
QString shareFileName(const QString& kind, qint64 epochMs);

// The header block of every page.
Print::BlockPtr buildReportHeader(const Header& header, const Print::PrintFont& font);
// The whole document: the header on every page, the body under it.
Print::PrintDocument buildDocument(const Header& header, const Print::PrintFont& font, Print::Blocks body);

}  // namespace FinancialReportPrint
