#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

// The tax authority's tag-length-value form of the simplified-invoice QR
// code. Every QR text of the program (the e-invoicing service's and the
// printers' own fallback) is written here, so they cannot drift apart.
namespace ZatcaTlv {

// One byte tag, one byte length of the value's UTF-8 form, the bytes. A
// value longer than 255 bytes is cut at the last whole UTF-8 character that
// fits, so a reader never sees half a letter.
QByteArray record(int tag, const QString& value);
// The records in the order given.
QByteArray encode(const QList<QPair<int, QString>>& tags);
// Base64 (with "=" padding) of tags 1-5: seller, tax number, the time in
// UTC ("2026-01-02T03:04:05.000Z"), total and tax with two decimals.
QString qrText(const QString& seller, const QString& taxNumber, const QDateTime& createdAtUtc, double total,
               double tax);
// The seller every QR code of the local shop names, whatever the language
// of its paper: the company's Arabic name, as its e-invoices carry it; the
// English one only for a company without an Arabic name.
QString sellerName(const QString& nameAr, const QString& nameEn);

}  // namespace ZatcaTlv
