#pragma once

#include "documents/print/print_blocks.h"
#include "documents/print/print_document.h"
#include "data/model/company_info_model.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

// What every printed return document starts from, read afresh at each print:
// the layout the preferences ask for, the document face, the company row,
// its logo, the currency symbol and the moment the print starts.
struct ReturnPrintSetup {
    bool thermal = false;  // "paper_size" is "حراري"
    Print::PrintFont font;
    QString companyName;  // in the interface language
    QString qrSeller;     // the seller its QR codes name, as the sales' codes do
    QString phone;
    QString address;
    QString taxNumber;
    QImage logo;      // null when there is none or it cannot be read
    QImage currency;  // the selected currency's symbol
    QDateTime printTime;
    // The company's record came from its server: its QR codes are made as
    // the online sales' are, from that record alone.
    bool fromServer = false;

    // Throws PrintError when the face or the company row cannot be read; a
    // missing company row gives empty texts.
    static ReturnPrintSetup load();
    // The same from the company's server's record and logo bytes (empty: no
    // logo); nothing is read from the local file.
    static ReturnPrintSetup fromCompany(const CompanyInfoModel& company, const QByteArray& logo);

    // A4 with 15-point margins, or the roll the settings name (Print::chosenRoll).
    Print::PageFormat pageFormat() const;
    // An empty document titled title, on pageFormat() in the document face.
    Print::PrintDocument document(const QString& title) const;
    // "2025-03-07 09:05", as every document's time is shown.
    static QString dateTimeText(const QDateTime& at);
    QString printDateText() const { return dateTimeText(printTime); }
};

// Number and date forms of the return documents.
namespace ReturnPrintText {

// Text, or empty for null/missing.
QString text(const QVariant& value);
// A stored local time ("2025-03-01T14:05:09.123456", "2025-03-01 14:05:09");
// invalid when it does not read.
QDateTime storedTime(const QString& text);
// The return's own time as its papers date it; the print's moment when the
// return carries none that reads.
QString returnTimeText(const QString& createdAt, const ReturnPrintSetup& setup);
// dd/MM/yyyy; "Not Specified" when empty; the part before the first blank
// when it does not read as a date.
QString dateForPrint(const QString& value);
// The tax authority's QR text of a return: its stored time in UTC, its final
// amount and its tax. Every print of the same return gives the same text, and
// names the seller as the shop's sales invoices do, whatever the language of
// the paper.
QString qrText(const ReturnPrintSetup& setup, const QDateTime& createdAt, double finalAmount, double tax);

}  // namespace ReturnPrintText
