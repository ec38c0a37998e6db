/*
 * Builds the form of a sale for the company server: the shared head fields first, then the sale's
 * own, with the lines packed as JSON text into the one field "items". The values are taken as the
 * input holds them; nothing is recalculated.
 */
#include "data/data_source/remote/sales_invoice_data/online_sale_input.h"

#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

QByteArray OnlineSaleInput::itemsJson() const {
    // The tail starts with a comma because the shared keys precede it. 200 is a size estimate per
    // line, so three lines reserve 664 bytes.
    return OnlineInvoiceFields::items(lines, 200, [](QByteArray& out, const OnlineSaleLine& l) {
        out += ",\"addons\":[";
        for (int j = 0; j < l.addons.size(); ++j) {
            const InvoiceAddonsModel& a = l.addons.at(j);
            if (j) out += ',';
            out += "{\"id\":null,\"invoice_detail_id\":null,\"addons_name\":";
            JsonRead::appendJsonString(out, a.addonsName);
            out += ",\"addons_price\":";
            JsonRead::appendJsonReal(out, a.addonsPrice);
            out += ",\"addons_quantity\":";
            JsonRead::appendJsonReal(out, a.addonsQuantity);
            out += '}';
        }
        // The line's add-ons price is written in quotes, unlike the bare numbers inside each
        // add-on.
        out += "],\"addons_price\":\"";
        JsonRead::appendJsonReal(out, l.addonsPrice);
        out += '"';
    });
}

Crud::FormFields OnlineSaleInput::fields() const {
    const auto amount = [](double v) { return QVariant(JsonRead::realText(v)); };
    Crud::FormFields f = OnlineInvoiceFields::head(*this);
    f += Crud::FormFields{
        {QStringLiteral("selected_network_or_cash_payment"), paymentKind},
        {QStringLiteral("delivery_number"), deliveryNumber},
        {QStringLiteral("notes"), notes},
        {QStringLiteral("items"), QString::fromUtf8(itemsJson())},
        {QStringLiteral("exchange_amount"), amount(exchangeAmount)},
        {QStringLiteral("exchange_invoice_id"), exchangeInvoiceId},
        {QStringLiteral("allow_negative_stock"), allowNegativeStock ? QStringLiteral("true") : QStringLiteral("false")},
    };
    // Tests that a customer is set, not that the id has text.
    if (customerId) f.append({QStringLiteral("customer_id"), *customerId});
    return f;
}
