#pragma once

#include <QDateTime>
#include <QString>

// The tax authority's QR text of a reprinted invoice. Its time is the
// invoice's own saved time in UTC, so every reprint carries the same code.
namespace RegisterInvoiceQr {

// From the company record: seller, tax number (may be empty), time, total, tax.
QString local(const QString& seller, const QString& taxNumber, const QDateTime& createdAt, double finalAmount, double tax);
// Through the e-invoicing settings when the company has a tax number; the
// local text when it has none or the settings cannot be read. Never fails.
QString make(const QString& seller, const QString& taxNumber, const QDateTime& createdAt, double finalAmount, double tax);

}  // namespace RegisterInvoiceQr
