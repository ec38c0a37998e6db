#pragma once

// The report frame's last steps for long documents: a document that is
// shared (auto_print off) is laid out and written to PDF on a worker thread,
// so the window keeps painting and answering while thousands of rows are
// paged. Printing to a printer stays on the interface thread, where the
// print dialog and the printer live.

#include "documents/print/report_print_request.h"

#include <QImage>
#include <QString>

namespace ReportBackgroundBuild {
// As ReportPrintFrame::printWith: document, output and the error dialog for
// any failure; done runs on the interface thread once all is over.
void printWith(const ReportPrintRequest& request, const QString& companyName, const QImage& logo, ReportPrintDone done);
}  // namespace ReportBackgroundBuild
