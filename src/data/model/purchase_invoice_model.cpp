/*
 * Reads and writes a purchase invoice in three parts: the header through the inherited readHeader
 * and writeHeader, the two supplier texts here, and the lines through PurchaseInvoiceDetailModel.
 */
#include "data/model/purchase_invoice_model.h"

#include "core/functions/json_read.h"

PurchaseInvoiceModel PurchaseInvoiceModel::fromJson(const QVariantMap& json) {
    PurchaseInvoiceModel r;
    r.readHeader(JsonRead::MapRecord(json));
    r.supplierName = JsonRead::string(json, QStringLiteral("supplier_name"));
    r.supplierTaxNumber = JsonRead::string(json, QStringLiteral("supplier_tax_number"));
    // The result is dereferenced without a check; the empty list passed as the fallback is there
    // so that it holds a list.
    r.details = *JsonRead::listOf<PurchaseInvoiceDetailModel>(json, QStringLiteral("details"),
                                                             &PurchaseInvoiceDetailModel::fromJson,
                                                             QList<PurchaseInvoiceDetailModel>());
    return r;
}

QVariantMap PurchaseInvoiceModel::toJson() const {
    QVariantMap m;
    writeHeader(m);
    m.insert(QStringLiteral("supplier_name"), JsonRead::value(supplierName));
    m.insert(QStringLiteral("supplier_tax_number"), JsonRead::value(supplierTaxNumber));
    // An invoice without lines writes an empty list under "details", not a null.
    QVariantList lines;
    for (const PurchaseInvoiceDetailModel& d : details) lines.append(d.toJson());
    m.insert(QStringLiteral("details"), lines);
    return m;
}
