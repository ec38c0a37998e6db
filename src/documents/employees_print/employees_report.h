#pragma once

#include "data/model/employee_model.h"
#include "documents/employees_print/staff_report_parts.h"
#include "documents/print/print_document.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What the employees report prints: the employees the register shows, in its
// order, with the register's department and status filters (never its search).
struct EmployeesReportInput : StaffReportParts::HeadingInput {
    QList<EmployeeModel> employees;
    std::optional<QString> department;
    std::optional<QString> status;
};

// The employees report: the company header on every page, the summary, the
// heading row once, one row per employee and the totals.
namespace EmployeesReport {

struct Figures {
    int count = 0;
    int active = 0;
    int notActive = 0;
    double totalBasic = 0;
    double totalAllowances = 0;
    double totalPayroll = 0;
    double averageBasic = 0;
    double averageAllowances = 0;
};
Figures figuresOf(const QList<EmployeeModel>& employees);

using StaffReportParts::printDateText;
// "1317" + epoch milliseconds + ".pdf".
QString fileName(qint64 epochMs);

Print::BlockPtr buildReportHeader(const EmployeesReportInput& in, const QString& printDate);
Print::Blocks buildReportContent(const EmployeesReportInput& in, const Print::PrintFont& font);
// Throws PrintError when the font cannot be read.
Print::PrintDocument build(const EmployeesReportInput& in);

// Builds and outputs the report ("auto_print": the print dialog, else the
// share step), then "24"/"1011", or "105"/"1012" when it failed; a dialog
// closed without printing says nothing. done gets whether it was output.
void print(const EmployeesReportInput& in, std::function<void(bool ok)> done);

}  // namespace EmployeesReport
