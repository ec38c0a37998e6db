/*
 * Reads a quotation with its lines from a map and writes it back. Ids go through the readers of
 * QuoteInvoiceDetailModel, so header and lines accept the same forms, and amounts fall back to 0.
 * A wrong value in a line fails the whole quotation, since its error is not caught here. The lines
 * are optional as a whole, and both directions keep lines that were not loaded apart from an empty
 * list.
 */
#include "data/model/quote_invoice_model.h"

#include "core/functions/json_read.h"

QuoteInvoiceModel QuoteInvoiceModel::fromJson(const QVariantMap& j) {
    using D = QuoteInvoiceDetailModel;
    QuoteInvoiceModel m;
    m.id = D::readId(j, QStringLiteral("id"));
    // A missing branch becomes an empty text, while a missing customer stays absent; a whole real
    // such as 3.0 becomes "3" in both.
    m.branchId = D::readIdText(j, QStringLiteral("branch_id")).value_or(QString());
    m.customerId = D::readIdText(j, QStringLiteral("customer_id"));
    m.customerName = JsonRead::string(j, QStringLiteral("customer_name"));
    m.deliveryNumber = JsonRead::string(j, QStringLiteral("delivery_number"));
    // These six amounts are stored figures, none computed from another. After reading, 0 can mean
    // a stored zero or a missing value.
    m.totalAmount = JsonRead::finiteOrNull(j.value(QStringLiteral("total_amount"))).value_or(0.0);
    m.taxPercent = JsonRead::finiteOrNull(j.value(QStringLiteral("tax_percent"))).value_or(0.0);
    m.discountPercent = JsonRead::finiteOrNull(j.value(QStringLiteral("discount_percent"))).value_or(0.0);
    m.taxAmount = JsonRead::finiteOrNull(j.value(QStringLiteral("tax_amount"))).value_or(0.0);
    m.discountAmount = JsonRead::finiteOrNull(j.value(QStringLiteral("discount_amount"))).value_or(0.0);
    m.finalAmount = JsonRead::finiteOrNull(j.value(QStringLiteral("final_amount"))).value_or(0.0);
    m.notes = JsonRead::string(j, QStringLiteral("notes"));
    m.createdAt = JsonRead::string(j, QStringLiteral("created_at"));
    // Missing counts as 0, not converted. isConverted tests for exactly 1, so any other number
    // also reads as not converted.
    m.convertedToInvoice = D::readId(j, QStringLiteral("converted_to_invoice")).value_or(0);
    m.salesInvoiceId = D::readId(j, QStringLiteral("sales_invoice_id"));
    m.taxInclusive = JsonRead::isOneOrTrue(j, QStringLiteral("tax_inclusive"));
    // The nullopt fallback lets details stay absent; an empty list here would make a quotation
    // read without its lines look like one that has none. lines() hides the difference for callers
    // that only loop.
    m.details = JsonRead::listOf<QuoteInvoiceDetailModel>(
        j, QStringLiteral("details"), [](const QVariantMap& line) { return QuoteInvoiceDetailModel::fromJson(line); },
        std::nullopt);
    return m;
}

QVariantMap QuoteInvoiceModel::toJson() const {
    // Stays an invalid QVariant when the lines were not loaded, so "details" is written without a
    // value; a loaded quotation with no lines writes an empty list.
    QVariant lines;
    if (details) {
        QVariantList list;
        list.reserve(details->size());
        for (const QuoteInvoiceDetailModel& d : *details) list.append(d.toJson());
        lines = list;
    }
    // taxInclusive has no key here although fromJson reads one, so a quotation rebuilt from this
    // map has it false; a caller that needs the flag must carry it separately.
    return {{QStringLiteral("id"), JsonRead::value(id)},
            {QStringLiteral("branch_id"), branchId},
            {QStringLiteral("customer_id"), JsonRead::value(customerId)},
            {QStringLiteral("customer_name"), JsonRead::value(customerName)},
            {QStringLiteral("delivery_number"), JsonRead::value(deliveryNumber)},
            {QStringLiteral("total_amount"), totalAmount},
            {QStringLiteral("tax_percent"), taxPercent},
            {QStringLiteral("discount_percent"), discountPercent},
            {QStringLiteral("tax_amount"), taxAmount},
            {QStringLiteral("discount_amount"), discountAmount},
            {QStringLiteral("final_amount"), finalAmount},
            {QStringLiteral("notes"), JsonRead::value(notes)},
            {QStringLiteral("created_at"), JsonRead::value(createdAt)},
            {QStringLiteral("converted_to_invoice"), convertedToInvoice},
            {QStringLiteral("sales_invoice_id"), JsonRead::value(salesInvoiceId)},
            {QStringLiteral("details"), lines}};
}
