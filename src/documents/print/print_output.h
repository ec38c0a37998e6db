#pragma once

// Where finished documents go: the share step (a save dialog on the
// documents folder), the system print dialog and direct printing. The
// interface library registers the real one (widget/print/qt_print_output.h);
// tests register a recording one.

#include "documents/print/print_document.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

struct PrintOutcome {
    bool ok = true;
    bool cancelled = false;  // the user closed a dialog without printing or saving
    QString error{};         // why it failed, shown to the user
    static PrintOutcome failure(const QString& why) { return {false, false, why}; }
    static PrintOutcome cancel() { return {true, true, {}}; }
};

class PrintOutput : public QObject {
    Q_OBJECT
public:
    struct Printer {
        QString name{};
        bool isDefault = false;
    };
    using Done = std::function<void(const PrintOutcome&)>;

    explicit PrintOutput(QObject* parent = nullptr) : QObject(parent) {}

    // Offers the bytes to be saved as fileName (which ends in ".pdf").
    virtual void share(const QByteArray& pdf, const QString& fileName, Done done) = 0;
    // The system print dialog for the document; done once it has closed.
    virtual void printWithDialog(const Print::PrintDocument& document, Done done) = 0;
    virtual QList<Printer> printers() = 0;
    // Straight to the named printer, without a dialog.
    virtual void printDirect(const Print::PrintDocument& document, const QString& printerName, Done done) = 0;

    // Writes the document as PDF and offers it as share does. A document
    // that may be painted on a worker (PrintDocument::paintsOnWorker) is
    // written there, so a long one leaves the window answering; done then
    // comes on a later turn of the event loop.
    void shareDocument(const Print::PrintDocument& document, const QString& fileName, Done done);

    // The registered output; nullptr when none is.
    static PrintOutput* get();
    // Whether the registered output waits on a dialog of its own (the PDF's
    // save dialog, the print dialog): what it was given is not printed or
    // saved yet, and may never be (the user may cancel).
    static bool isAskingTheUser();

    // What a print on paper does on a computer without any printer: says
    // that no printer is installed and offers the document as a PDF (the
    // share dialog). done gets the share's outcome, or a cancel when the
    // user declines.
    void offerPdfInstead(const Print::PrintDocument& document, Done done);
    static QString noPrinterText();

protected:
    // done, counted as asking the user until it runs: an implementation
    // wraps the done of every dialog it opens.
    Done asking(Done done);

private:
    int m_asking = 0;
};
