#pragma once

#include "documents/print/print_output.h"
#include "documents/print/print_document.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Stands in for the share sheet and the print dialog: keeps what it was given
// and holds each answer until the test releases it.
class VoucherPrintStandIn : public PrintOutput {
    Q_OBJECT
public:
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        shared.append({pdf, fileName});
        pending.append(std::move(done));
    }
    void printWithDialog(const Print::PrintDocument& document, Done done) override {
        dialogPdfs.append(document.toPdf());
        pending.append(std::move(done));
    }
    QList<Printer> printers() override { return {}; }
    void printDirect(const Print::PrintDocument&, const QString&, Done done) override { done(PrintOutcome{}); }
    // Answers the oldest waiting request.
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
};
