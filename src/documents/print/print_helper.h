#pragma once

// The common frame of report documents (A4, 15-point margins, the framed
// page header and the footer with the print date and "page n of m") and the
// one output step that shares, prints through the dialog or prints straight
// to the default printer, by the preferences "auto_print" and
// "printer_configured". Also the document font and the cells and boxes the
// report builders share.

#include "documents/print/print_blocks.h"
#include "documents/print/print_document.h"
#include "documents/print/print_output.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

// Optional parts of a report's page header and body.
struct ReportExtras {
    std::optional<QImage> currencyImage{};
    std::optional<QString> startDate{};  // set (even empty): the "from" line shows
    std::optional<QString> endDate{};
};

struct ReportCellOptions {
    bool bold = false;
    QColor color = Qt::black;
    double fontSize = 9;
};

class PrintHelper {
public:
    // Builds the body from (font, logo, currency image or none); called once.
    using BodyBuilder = std::function<Print::Blocks(const Print::PrintFont& font, const QImage& logo,
                                                    const std::optional<QImage>& currencyImage)>;
    using Extras = ReportExtras;

    static constexpr const char* kFontResource = ":/fonts/NotoNaskhArabic-Regular.ttf";
    // The frame's red (0.94, 0.27, 0.27).
    static QColor frameRed();

    // Lays the body out under the page header and footer and outputs it;
    // done gets the outcome (a builder that throws, or an output that fails,
    // ends as a failure with its text). Never throws.
    static void generateAndPrint(const BodyBuilder& buildBody, const QString& companyName, const QString& fileName,
                                 const QImage& logo, const QString& title, const Print::PrintFont& font,
                                 PrintOutput::Done done, const Extras& extras = {});
    // The report document itself, not yet output (generateAndPrint's step 3).
    static Print::PrintDocument buildReportDocument(const BodyBuilder& buildBody, const QString& companyName,
                                                    const QImage& logo, const QString& title,
                                                    const Print::PrintFont& font, const Extras& extras = {});
    // The step after the document is built, by "auto_print" and "printer_configured".
    static void output(const Print::PrintDocument& document, const QString& fileName, PrintOutput::Done done);
    // The step of the store documents: with "auto_print" on, the print dialog;
    // otherwise the PDF is shared under fileName (given whole, with ".pdf").
    // A missing output, font or PDF ends in a failure outcome.
    static void dialogOrShare(const Print::PrintDocument& document, const QString& fileName, PrintOutput::Done done);
    // Builds a document and opens the system print dialog on it; a builder
    // that throws a PrintError, or no registered output, ends in a failure.
    static void buildAndPrintWithDialog(const std::function<Print::PrintDocument()>& build, PrintOutput::Done done);

    static Print::BlockPtr buildPageHeader(const QString& companyName, const std::optional<QString>& endDate,
                                           const QImage& logo, const QString& title,
                                           const std::optional<QString>& startDate, const Print::PrintFont& font);

    // The bundled Naskh face, read from the resources at every call; throws
    // PrintError when it cannot be read.
    static Print::PrintFont loadArabicFont();

    // Shared cells and boxes of the report documents.
    static Print::BlockPtr buildTableHeaderCell(const QString& text, const Print::PrintFont& font);
    using CellOptions = ReportCellOptions;
    static Print::BlockPtr buildTableCell(const QString& text, const Print::PrintFont& font, CellOptions options = {});
    static Print::BlockPtr buildTotalBox(const QString& label, const QString& value, const Print::PrintFont& font,
                                         const QString& backgroundHex);
    static Print::BlockPtr buildNetIncomeBox(const QString& label, double amount, const Print::PrintFont& font);
};
