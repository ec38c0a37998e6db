#pragma once

// The page frame of the printed accounting statements (trial balance,
// income statement, balance sheet, general ledger): A4 with 15-point
// margins, the red-framed company header with the title and the period, the
// footer with the print date and "صفحة n من m", and the output step chosen
// by "auto_print" and "printer_configured". Header and footer texts are
// Arabic in both interface languages; the company name follows the language.

#include "documents/print/print_document.h"
#include "documents/print/print_output.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace AccountsStatementsFrame {

using BodyBuilder = std::function<Print::Blocks(const Print::PrintFont& font)>;

struct Header {
    QString companyName{};               // empty: no name line
    QImage logo{};                       // null: an empty logo box
    QString title{};
    std::optional<QString> branchName{};  // online, one branch chosen: " - فرع <name>" after the title
    QString startDate{};
    QString endDate{};
};

Print::BlockPtr buildPageHeader(const Header& header);
// today: the print date, "yyyy-MM-dd".
Print::BlockPtr buildPageFooter(const QString& today, const Print::PageContext& page);
// The document; the body builder runs here (its failures reach the caller).
Print::PrintDocument build(const Header& header, const BodyBuilder& body, const Print::PrintFont& font);
// Shares (auto_print off; the PDF is written on a worker thread, so a long
// ledger keeps the window answering), opens the print dialog once and then
// marks printer_configured, or prints straight to the default (else the
// first) printer; with no printer at all nothing is printed and nothing is
// said. done runs on the interface thread.
void output(std::shared_ptr<Print::PrintDocument> document, const QString& fileName, PrintOutput::Done done);
// build and output in one: a shared document is also laid out on the worker
// (the body builder must then read nothing of the interface's state), a
// printed one on the interface thread. A body that throws ends as a failure.
void produce(const Header& header, BodyBuilder body, const Print::PrintFont& font, const QString& fileName,
             PrintOutput::Done done);

}  // namespace AccountsStatementsFrame
