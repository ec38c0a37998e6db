#pragma once

#include "documents/print/print_output.h"

// An output with no printer installed: the direct print step finds none and
// fails as it does on such a machine. Counts what reached it.
class NoPrinterOutput : public PrintOutput {
public:
    void share(const QByteArray&, const QString&, Done done) override {
        ++shares;
        if (done) done(PrintOutcome::cancel());
    }
    void printWithDialog(const Print::PrintDocument&, Done done) override {
        ++dialogs;
        if (done) done(PrintOutcome::cancel());
    }
    QList<Printer> printers() override {
        ++printerQueries;
        return {};
    }
    void printDirect(const Print::PrintDocument&, const QString&, Done done) override {
        if (done) done(PrintOutcome::failure(QStringLiteral("unexpected")));
    }

    int shares = 0;
    int dialogs = 0;
    int printerQueries = 0;
};
