#pragma once

#include "zatca_settings/services/zatca_database.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <stdexcept>
#include <string>

// The QR text of a printed local invoice, from the e-invoicing settings'
// seller name and VAT number, each taken from the company record while the
// settings leave it empty. Built whether or not e-invoicing is active.
class ZatcaInvoiceService {
public:
    // What getQRCode throws; what() is UTF-8.
    class Error : public std::runtime_error {
    public:
        explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
        QString message() const { return QString::fromUtf8(what()); }
    };

    explicit ZatcaInvoiceService(ZatcaDatabase db = {}) : m_db(db) {}

    // Base64 of tags 1-5. The time is the invoice's own (its saved
    // created_at), so a reprint carries the same code as the first print.
    // Throws Error("الإعدادات غير موجودة") when the settings cannot be read.
    QString getQRCode(double vatAmount, double totalWithVat, const QDateTime& invoiceTime) const;

    static QByteArray _getTLVBytes(int tag, const QString& value);

private:
    ZatcaDatabase m_db;
};
