#pragma once

#include "documents/print/print_output.h"

#include <QByteArray>
#include <QList>

// Keeps every paper the program hands to the printer, as PDF bytes in the
// order given, and answers each hand-over as done.
class KeptPapers : public PrintOutput {
public:
    void share(const QByteArray& pdf, const QString&, Done done) override {
        papers.append(pdf);
        if (done) done(PrintOutcome{});
    }
    void printWithDialog(const Print::PrintDocument& document, Done done) override {
        papers.append(document.toPdf());
        if (done) done(PrintOutcome{});
    }
    QList<Printer> printers() override { return {}; }
    void printDirect(const Print::PrintDocument& document, const QString&, Done done) override {
        papers.append(document.toPdf());
        if (done) done(PrintOutcome{});
    }
    QList<QByteArray> papers;
};
