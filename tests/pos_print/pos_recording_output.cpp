/*
 * Records each job with its PDF, page size and time before answering the caller, so a test can
 * read the list in the order the calls came.
 */
#include "pos_print/pos_recording_output.h"

#include "support/pdf_text.h"

PosRecordingOutput::Job PosRecordingOutput::record(Kind kind, const Print::PrintDocument& document,
                                                   const QString& printer) {
    Job j;
    j.kind = kind;
    j.name = document.title;
    j.printer = printer;
    j.roll = document.format.roll;
    j.pdf = document.toPdf();
    j.firstPage = PdfText::pageSizePoints(j.pdf);
    j.atMs = clock.elapsed();
    return j;
}

void PosRecordingOutput::share(const QByteArray& pdf, const QString& fileName, Done done) {
    // A share has no document format to ask, so the roll flag stays false even for a roll page.
    jobs.append({Kind::Share, fileName, {}, PdfText::pageSizePoints(pdf), false, pdf, clock.elapsed()});
    if (done) done({});
}

void PosRecordingOutput::printWithDialog(const Print::PrintDocument& document, Done done) {
    jobs.append(record(Kind::Dialog, document, {}));
    if (holdDialogs) {
        // The job is already listed although its caller still waits; a second held dialog would
        // replace this callback.
        held = std::move(done);
        return;
    }
    if (done) done(dialogAnswer);
}

QList<PrintOutput::Printer> PosRecordingOutput::printers() {
    ++printerQueries;
    return installed;
}

void PosRecordingOutput::printDirect(const Print::PrintDocument& document, const QString& printerName, Done done) {
    jobs.append(record(Kind::Direct, document, printerName));
    if (done) done(directAnswer);
}
