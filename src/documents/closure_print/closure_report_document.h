#pragma once

#include "data/domain/cashier_closure/closure_figures.h"
#include "documents/print/print_document.h"

#include <QDateTime>
#include <QImage>
#include <QString>

// What one closure report prints: the closure, its number, the
// company's name, address and logo, the currency symbol and the employee
// (the signed-in user) on the footer.
struct ClosureReportInput {
    ClosureRecord closure{};
    QString closureId{};  // printed as given; "—" when empty
    QString companyName{};
    QString address{};
    QImage logo{};
    QImage currency{};
    QString employee{};
    // Printed again from a closures history: dated by the closure as the
    // first copy is, with no footer (the employee and signatures were on the
    // copy printed at the closing).
    bool historyCopy = false;
};

// The closure report's two layouts: A4, left to right in both languages
// (15-point margins, the company header on every page, the information,
// sales and cash boxes and the signatures in a row), and the 58 mm receipt,
// right to left in Arabic (one endless page, signatures one under another). Every figure comes from
// ClosureFigures, as on the screens.
namespace ClosureReportDocument {

Print::PrintDocument a4(const ClosureReportInput& in, const Print::PrintFont& font);
Print::PrintDocument thermal(const ClosureReportInput& in, const Print::PrintFont& font);

// The receipt is 58 mm wide whatever roll the print dialog is offered.
inline constexpr double kRollWidthMm = 58;

}  // namespace ClosureReportDocument
