#pragma once

#include "data/model/employee_salary_model.h"
#include "documents/employees_print/staff_report_parts.h"
#include "documents/print/print_document.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What the salaries report prints: the rows the salary page shows, in its
// order, and the filters that produced them (never the search text).
struct SalariesReportInput : StaffReportParts::HeadingInput {
    QList<EmployeeSalaryModel> salaries;
    std::optional<QString> month;
    std::optional<QString> year;
    std::optional<QString> status;
    // Both names must be present on every row (the company server's rows).
    bool namesRequired = false;
};

namespace SalariesReport {

struct Figures {
    int count = 0, paid = 0, partial = 0, pending = 0;
    double net = 0, totalPaid = 0, remaining = 0;
    QString collection;  // "66.7%"
};
Figures figuresOf(const QList<EmployeeSalaryModel>& salaries);
// "66.7%": paid over net, one decimal; "0.0%" when net is 0.
QString collectionText(double paid, double net);
// "1335" + epoch milliseconds + ".pdf".
QString fileName(qint64 epochMs);

Print::BlockPtr buildReportHeader(const SalariesReportInput& in, const QString& printDate);
// Throws PrintError for a row whose amounts are missing or not numbers.
Print::Blocks buildReportContent(const SalariesReportInput& in);
Print::PrintDocument build(const SalariesReportInput& in);

// Builds and outputs the report ("auto_print": the print dialog, else the
// share step), then "24"/"1011", or "105"/"1012" when it failed; a dialog
// closed without printing says nothing.
void print(const SalariesReportInput& in, std::function<void(bool ok)> done);

}  // namespace SalariesReport
