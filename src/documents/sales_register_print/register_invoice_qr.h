#pragma once

#include <QDateTime>
#include <QString>

// The tax authority's QR text of a sale or a return, on its first paper and
// every reprint, from either system (the TLV itself is ZatcaTlv's). Its time
// is the document's own saved time in UTC, so every print carries the same
// code; the seller is ZatcaTlv::sellerName.
namespace RegisterInvoiceQr {

// From the company record: seller, tax number (may be empty), time, total, tax.
QString local(const QString& seller, const QString& taxNumber, const QDateTime& createdAt, double finalAmount, double tax);
// Through the e-invoicing settings when the company has a tax number; the
// local text when it has none or the settings cannot be read. Never fails.
QString make(const QString& seller, const QString& taxNumber, const QDateTime& createdAt, double finalAmount, double tax);

}  // namespace RegisterInvoiceQr
