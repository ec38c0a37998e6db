#pragma once

#include "data/model/document_amounts.h"
#include "data/model/quote_invoice_detail_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// A quotation: a priced offer kept until it is printed again, deleted or
// turned into a sales invoice. Read from a local row or a server object
// (same keys); `details` is absent when the source held no "details".
class QuoteInvoiceModel : public DocumentAmounts {
public:
    std::optional<qint64> id;
    QString branchId;
    std::optional<QString> customerId;
    std::optional<QString> customerName;
    std::optional<QString> deliveryNumber;
    std::optional<QString> notes;
    std::optional<QString> createdAt;
    qint64 convertedToInvoice = 0;
    std::optional<qint64> salesInvoiceId;
    std::optional<QList<QuoteInvoiceDetailModel>> details;
    // The prices were entered with their tax ("tax_inclusive" 1 or true; the
    // company's server keeps no such flag): the lines keep their amounts
    // before tax, each unit price the entered one divided.
    bool taxInclusive = false;

    bool isConverted() const { return convertedToInvoice == 1; }
    // The lines, or none when they were not loaded.
    QList<QuoteInvoiceDetailModel> lines() const { return details.value_or(QList<QuoteInvoiceDetailModel>()); }

    // Throws JsonRead::RecordReadError for a value of the wrong kind under an
    // id or a text key, or a "details" that is no list of objects.
    static QuoteInvoiceModel fromJson(const QVariantMap& json);
    QVariantMap toJson() const;
};
