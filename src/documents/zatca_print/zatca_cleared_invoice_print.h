#pragma once

#include "documents/print/print_document.h"

#include <QList>
#include <QString>

#include <stdexcept>

// The cleared (signed) UBL invoice read back for printing: elements found by
// namespace and local name, any prefix; values kept as the XML writes them.
struct ZatcaClearedLine {
    QString name, qty, price, total;
};

struct ZatcaClearedInvoiceData {
    QString uuid, issueDate, issueTime;
    QString sellerName, sellerVat;
    QString buyerName, buyerVat;
    QString totalAmount, taxAmount;
    QString taxPercent;  // the first cbc:Percent, "" when absent
    QList<ZatcaClearedLine> lines;
};

class ZatcaClearedReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace ZatcaClearedInvoicePrint {
// Throws ZatcaClearedReadError for text that is not XML or lacks a required
// element (seller party, its name or VAT number, payable or tax amount, any
// of a line's four elements).
ZatcaClearedInvoiceData parseXmlInvoice(const QString& xml);
// The QR payload in base64: seller, VAT number, IssueDate "T" IssueTime as
// written, total and tax as written (the one TLV writer).
QString generateZatcaQr(const ZatcaClearedInvoiceData& d);
// "(15%)" when the rate is 15 or absent, else the XML's rate.
QString taxLabel(const ZatcaClearedInvoiceData& d);
// The A4 tax invoice; the document's title is the print job's name.
Print::PrintDocument buildDocument(const ZatcaClearedInvoiceData& d, const QString& invoiceId, const QImage& logo = {});
QString jobName(const QString& invoiceId);
}  // namespace ZatcaClearedInvoicePrint
