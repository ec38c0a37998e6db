#pragma once

// What a report's print entry point hands the frame: the title and file
// name it composed, its body builder and the optional page-header dates
// and currency picture.

#include "documents/print/print_helper.h"

#include <QString>

#include <functional>

struct ReportPrintRequest {
    QString title{};
    QString fileName{};  // without ".pdf"
    PrintHelper::BodyBuilder body{};
    ReportExtras extras{};
};

// Runs when the report has been output or its failure shown.
using ReportPrintDone = std::function<void()>;

namespace ReportPrintFrame {
// The error dialog of a report that did not print: "فشل الطباعة: " and why.
void showFailure(const QString& description);
// The frame's common last steps: document, output, and the error dialog
// for any failure on the way.
void printWith(const ReportPrintRequest& request, const QString& companyName, const QImage& logo,
               ReportPrintDone done);
}  // namespace ReportPrintFrame
