/*
 * Records each call first and then runs the callback before returning, so a test must set the
 * scripted answers beforehand. Documents are turned into PDF bytes during the call, so the records
 * stay readable afterwards.
 */
#include "support/recording_print_output.h"

void RecordingPrintOutput::share(const QByteArray& pdf, const QString& fileName, Done done) {
    shares.append({pdf, fileName});
    if (done) done({});
}

void RecordingPrintOutput::printWithDialog(const Print::PrintDocument& document, Done done) {
    dialogPrints.append({document.toPdf(), {}});
    if (done) done(dialogAnswer);
}

QList<PrintOutput::Printer> RecordingPrintOutput::printers() {
    ++printerQueries;
    return installed;
}

void RecordingPrintOutput::printDirect(const Print::PrintDocument& document, const QString& printerName, Done done) {
    directPrints.append({document.toPdf(), printerName});
    if (done) done(directAnswer);
}
