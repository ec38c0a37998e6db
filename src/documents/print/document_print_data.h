#pragma once

#include "documents/print/tax_invoice_line.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One quotation or purchase order to print, as its screen fills it. Texts
// the screen does not have are empty.
struct DocumentPrintData {
    QString title{};         // "عرض سعر" / "Quotation", "أمر شراء" / "Purchase Order"
    QString number{};
    QString date{};          // printed unchanged
    QString partyCaption{};  // "العميل" / "Customer", "المورد" / "Supplier"
    QString partyName{};
    QList<TaxInvoiceLine> lines{};
    double taxPercent = 0;
    double subtotal = 0;
    double discount = 0;
    double taxAmount = 0;
    double total = 0;
    bool detailed = false;   // "invoice_template_type" is "detailed"
    QString notes{};
    QString companyName{};
    QString phone{};
    QString address{};
    QString taxNumber{};
    std::optional<QString> logoPath{};
    std::optional<QByteArray> logoBytes{};
};
