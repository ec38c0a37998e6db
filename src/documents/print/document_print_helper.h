#pragma once

// Quotations and purchase orders: an A4 document that flows over as many
// pages as its lines need, with the footer on every page; always printed
// through the system print dialog.

#include "documents/print/document_print_data.h"
#include "documents/print/print_document.h"
#include "documents/print/print_output.h"
#include "documents/print/print_palette.h"

#include <QColor>
#include <QImage>
#include <QString>

class DocumentPrintHelper : public PrintPalette {
public:
    // Builds the document and opens the print dialog; done once it has closed.
    static void printDocument(const DocumentPrintData& data, PrintOutput::Done done);
    // The finished document, not yet output (throws PrintError when its font
    // cannot be read).
    static Print::PrintDocument buildDocument(const DocumentPrintData& data);

    static Print::BlockPtr _header(const DocumentPrintData& data, const Print::PrintFont& font, const QImage& logo);
    static Print::BlockPtr _partyBar(const DocumentPrintData& data, const Print::PrintFont& font);
    static Print::BlockPtr _classicTable(const DocumentPrintData& data, const Print::PrintFont& font);
    static Print::BlockPtr _summary(const DocumentPrintData& data, const Print::PrintFont& font, const QImage& currencyImage);
    static Print::BlockPtr _signatures(const Print::PrintFont& font);
    static Print::BlockPtr _signature(const Print::PrintFont& font, const QString& label);
    // Every page's footer: "page n of m" and the time of printing.
    static Print::PrintDocument::PagePart _footer(const Print::PrintFont& font);
    static QString _m(double value);
};
