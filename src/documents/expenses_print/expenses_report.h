#pragma once

#include "data/model/expenses_model.h"
#include "documents/employees_print/staff_report_parts.h"
#include "documents/print/print_document.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What the expenses report prints: exactly the expenses the list shows.
struct ExpensesReportInput : StaffReportParts::HeadingInput {
    QList<ExpensesModel> expenses;
    double total = 0;
    std::optional<QString> category;
    std::optional<QDate> fromDate, toDate;
};

// The A4 expenses report of both lists: the heading block on every page,
// the count and total, the table of expenses and the total again.
namespace ExpensesReport {

using StaffReportParts::printDateText;
// "1/3/2025".
QString periodDateText(const QDate& d);
// "1309" + the epoch milliseconds + ".pdf".
QString fileName(qint64 epochMs);

// Throws PrintError when the font cannot be read.
Print::PrintDocument build(const ExpensesReportInput& input);

// Builds and outputs the report ("auto_print": the print dialog, else the
// share step), then shows "24"/"1011" or "105"/"1012". A report without a
// logo fails. done gets whether it was output.
void print(const ExpensesReportInput& input, std::function<void(bool ok)> done);

}  // namespace ExpensesReport
