#pragma once

#include "documents/print/print_output.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QSizeF>
#include <QString>

// Stands in for the system's printing: one ordered list of every share,
// dialog and direct job (with the job's name, its page size and its PDF),
// answering as the test scripts.
class PosRecordingOutput : public PrintOutput {
    Q_OBJECT
public:
    enum class Kind { Share, Dialog, Direct };
    struct Job {
        Kind kind = Kind::Share;
        QString name;      // the file name of a share, else the job's name
        QString printer;   // direct jobs
        QSizeF firstPage;  // points
        bool roll = false;
        QByteArray pdf;
        qint64 atMs = 0;  // since the recorder was made
    };

    void share(const QByteArray& pdf, const QString& fileName, Done done) override;
    void printWithDialog(const Print::PrintDocument& document, Done done) override;
    QList<Printer> printers() override;
    void printDirect(const Print::PrintDocument& document, const QString& printerName, Done done) override;

    QList<Printer> installed;
    PrintOutcome dialogAnswer;  // printed
    PrintOutcome directAnswer;
    // Set: the next dialog's done is kept here instead of being called.
    bool holdDialogs = false;
    Done held;

    QList<Job> jobs;
    int printerQueries = 0;
    QElapsedTimer clock;

    PosRecordingOutput() { clock.start(); }

private:
    Job record(Kind kind, const Print::PrintDocument& document, const QString& printer);
};
