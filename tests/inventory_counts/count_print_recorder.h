#pragma once

#include "documents/print/print_document.h"
#include "documents/print/print_output.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Takes the place of the share step and the print dialog: keeps the PDFs it
// was given and answers each request when the test says so (or at once).
class CountPrintRecorder : public PrintOutput {
public:
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        shared.append({pdf, fileName});
        settle(std::move(done));
    }
    void printWithDialog(const Print::PrintDocument& document, Done done) override {
        dialogPdfs.append(document.toPdf());
        settle(std::move(done));
    }
    QList<Printer> printers() override { return {}; }
    void printDirect(const Print::PrintDocument&, const QString&, Done done) override { done(PrintOutcome{}); }

    bool release(const PrintOutcome& outcome) {
        if (pending.isEmpty()) return false;
        const Done done = pending.takeFirst();
        done(outcome);
        return true;
    }

    struct Share {
        QByteArray pdf;
        QString fileName;
    };
    QList<Share> shared;
    QList<QByteArray> dialogPdfs;
    QList<Done> pending;
    bool holdAnswers = false;

private:
    void settle(Done done) {
        if (holdAnswers) pending.append(std::move(done));
        else done(PrintOutcome{});
    }
};
