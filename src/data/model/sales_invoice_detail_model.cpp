/*
 * Reads one sales invoice line from a keyed record and writes it back under the same keys. The map
 * overload only wraps its map in a record, so both ways of reading share one set of rules, and the
 * add-ons are converted by their own model in both directions.
 */
#include "data/model/sales_invoice_detail_model.h"

#include "core/functions/json_read.h"

SalesInvoiceDetailModel SalesInvoiceDetailModel::fromJson(const QVariantMap& json) { return fromJson(JsonRead::MapRecord(json)); }

SalesInvoiceDetailModel SalesInvoiceDetailModel::fromJson(const JsonRead::Record& json) {
    SalesInvoiceDetailModel r;
    r.id = JsonRead::integer(json, QStringLiteral("id"));
    r.invoiceId = JsonRead::integer(json, QStringLiteral("invoice_id"));
    r.productName = JsonRead::string(json, QStringLiteral("product_name"));
    r.quantity = JsonRead::numberAsReal(json, QStringLiteral("quantity"));
    r.unitPrice = JsonRead::numberAsReal(json, QStringLiteral("unit_price"));
    r.addonsPrice = JsonRead::numberAsReal(json, QStringLiteral("addons_price"));
    r.totalPrice = JsonRead::numberAsReal(json, QStringLiteral("total_price"));
    r.unit = JsonRead::string(json, QStringLiteral("unit"));
    // The nullopt fallback keeps a line without an add-on list apart from one whose list is empty;
    // toJson() depends on that difference.
    r.addons = JsonRead::listOf<InvoiceAddonsModel>(
        json, QStringLiteral("addons"), [](const JsonRead::Record& e) { return InvoiceAddonsModel::fromJson(e); },
        std::nullopt);
    return r;
}

QVariantMap SalesInvoiceDetailModel::toJson() const {
    QVariantMap m;
    m.insert(QStringLiteral("id"), JsonRead::value(id));
    m.insert(QStringLiteral("invoice_id"), JsonRead::value(invoiceId));
    m.insert(QStringLiteral("product_name"), JsonRead::value(productName));
    m.insert(QStringLiteral("quantity"), JsonRead::value(quantity));
    m.insert(QStringLiteral("unit_price"), JsonRead::value(unitPrice));
    m.insert(QStringLiteral("addons_price"), JsonRead::value(addonsPrice));
    m.insert(QStringLiteral("total_price"), JsonRead::value(totalPrice));
    m.insert(QStringLiteral("unit"), JsonRead::value(unit));
    // An empty list is written as an empty list and an absent one as null, so reading the map
    // again gives the same state.
    if (addons) {
        QVariantList list;
        for (const InvoiceAddonsModel& a : *addons) list.append(a.toJson());
        m.insert(QStringLiteral("addons"), list);
    } else {
        m.insert(QStringLiteral("addons"), QVariant());
    }
    return m;
}
