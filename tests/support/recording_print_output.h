#pragma once

#include "documents/print/print_output.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Stands in for the dialogs and printers: records what was shared, shown
// in the print dialog and printed directly (each as PDF bytes), and answers
// as the test scripts.
class RecordingPrintOutput : public PrintOutput {
    Q_OBJECT
public:
    struct Shared {
        QByteArray pdf;
        QString fileName;
    };
    struct Printed {
        QByteArray pdf;
        QString printer;  // empty for the dialog
    };

    void share(const QByteArray& pdf, const QString& fileName, Done done) override;
    void printWithDialog(const Print::PrintDocument& document, Done done) override;
    QList<Printer> printers() override;
    void printDirect(const Print::PrintDocument& document, const QString& printerName, Done done) override;

    QList<Printer> installed;
    PrintOutcome dialogAnswer = PrintOutcome::cancel();
    PrintOutcome directAnswer;

    QList<Shared> shares;
    QList<Printed> dialogPrints;  // every dialog opened, with the document it was given
    QList<Printed> directPrints;
    int printerQueries = 0;

    int touches() const { return int(dialogPrints.size() + directPrints.size()) + printerQueries; }
};
