/*
 * Reads a whole sales invoice from a keyed record and writes it back, with the detail and payment
 * models converting their own entries. The fields outside this class's own go through readHeader()
 * and writeHeader(), which frame the two directions. Detail lines are read into a list with a
 * separate note of the unreadable ones, which toJson() does not write.
 */
#include "data/model/sales_invoice_model.h"

#include "core/functions/json_read.h"

SalesInvoiceModel SalesInvoiceModel::fromJson(const QVariantMap& json) { return fromJson(JsonRead::MapRecord(json)); }

SalesInvoiceModel SalesInvoiceModel::fromJson(const JsonRead::Record& json) {
    (void)JsonRead::integer(json, QStringLiteral("has_returns"));  // must be an integer or null; not kept
    SalesInvoiceModel r;
    r.readHeader(json);
    r.customerName = JsonRead::string(json, QStringLiteral("customer_name"));
    r.deliveryNumber = JsonRead::string(json, QStringLiteral("delivery_number"));
    r.customerTaxNumber = JsonRead::string(json, QStringLiteral("customer_tax_number"));
    r.selectedNetworkOrCashPayment = JsonRead::string(json, QStringLiteral("selected_network_or_cash_payment"));
    // Some queries hand the closure over as the text "null".
    const std::optional<QString> closure = JsonRead::textOrNull(json, QStringLiteral("closure_id"));
    // Without this test the word "null" would be kept as if it were a closure's id; closureId
    // stays unset instead, as for an absent value.
    if (closure && *closure != QLatin1String("null")) r.closureId = closure;
    r.details = JsonRead::readableListOf<SalesInvoiceDetailModel>(
        json, QStringLiteral("details"),
        [](const JsonRead::Record& e) { return SalesInvoiceDetailModel::fromJson(e); }, &r.unreadableDetails);
    // The empty list given as fallback stands in for absent payments, so there is a list to
    // dereference.
    r.payments = *JsonRead::listOf<SalesPaymentModel>(
        json, QStringLiteral("payments"), [](const JsonRead::Record& e) { return SalesPaymentModel::fromJson(e); },
        QList<SalesPaymentModel>());
    return r;
}

QVariantMap SalesInvoiceModel::toJson() const {
    QVariantMap m;
    writeHeader(m);
    m.insert(QStringLiteral("customer_name"), JsonRead::value(customerName));
    m.insert(QStringLiteral("delivery_number"), JsonRead::value(deliveryNumber));
    m.insert(QStringLiteral("customer_tax_number"), JsonRead::value(customerTaxNumber));
    m.insert(QStringLiteral("selected_network_or_cash_payment"), JsonRead::value(selectedNetworkOrCashPayment));
    m.insert(QStringLiteral("closure_id"), JsonRead::value(closureId));
    // Details and payments are written as lists even when empty, never as null, unlike the add-ons
    // of a detail line.
    QVariantList lines;
    for (const SalesInvoiceDetailModel& d : details) lines.append(d.toJson());
    m.insert(QStringLiteral("details"), lines);
    QVariantList paid;
    for (const SalesPaymentModel& p : payments) paid.append(p.toJson());
    m.insert(QStringLiteral("payments"), paid);
    return m;
}
