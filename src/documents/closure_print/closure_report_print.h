#pragma once

#include "data/domain/cashier_closure/closure_figures.h"
#include "data/model/company_info_model.h"
#include "documents/print/print_output.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The closure report's print flow, shared by the report screens and the
// closures histories of both systems: the layout by "paper_size" ("حراري":
// the 58 mm receipt; anything else or absent: A4), the font, the company,
// the logo and the currency symbol, then the output step of "auto_print" and
// "printer_configured" (share as "684" + id + ".pdf", the print dialog on
// a 72 or 50 mm roll or A4, or the default printer), and the outcome told
// in a dialog: "24"/"685", or "105" with "686" and why.
namespace ClosureReportPrint {

struct Company {
    QString name{};  // already in the interface language
    QString address{};
    QImage logo{};
};

// The stored company record and the logo file it names; empty when none.
Company localCompany();
// The server's company record with its logo fetched from the server (no
// logo on 404, an error or no record); done runs while receiver lives.
void onlineCompany(const std::optional<CompanyInfoModel>& info, QObject* receiver, std::function<void(Company)> done);

// Builds and outputs one closure's report; done(ok) once the dialogs are
// queued. Never throws.
// A history copy (historyCopy) is the closure printed again from a
// closures history.
void print(const ClosureRecord& closure, const QString& closureId, const Company& company,
           std::function<void(bool ok)> done = {}, bool historyCopy = false);

// The shared file name: "684" + id + ".pdf".
QString fileName(const QString& closureId);

}  // namespace ClosureReportPrint
