#include "data/model/purchase_invoice_model.h"

#include "data/model/json_read.h"

PurchaseInvoiceModel PurchaseInvoiceModel::fromJson(const QVariantMap& json) {
    PurchaseInvoiceModel r;
    r.id = JsonRead::integer(json, QStringLiteral("id"));
    r.branchId = JsonRead::text(json, QStringLiteral("branch_id"));
    r.supplierName = JsonRead::string(json, QStringLiteral("supplier_name"));
    r.supplierTaxNumber = JsonRead::string(json, QStringLiteral("supplier_tax_number"));
    r.createdAt = JsonRead::string(json, QStringLiteral("created_at"));
    r.selectedPaymentMethod = JsonRead::string(json, QStringLiteral("selected_payment_method"));
    r.readAmounts(json);
    r.details = *JsonRead::listOf<PurchaseInvoiceDetailModel>(json, QStringLiteral("details"),
                                                             &PurchaseInvoiceDetailModel::fromJson,
                                                             QList<PurchaseInvoiceDetailModel>());
    return r;
}

QVariantMap PurchaseInvoiceModel::toJson() const {
    QVariantMap m;
    m.insert(QStringLiteral("id"), JsonRead::value(id));
    m.insert(QStringLiteral("branch_id"), JsonRead::value(branchId));
    m.insert(QStringLiteral("supplier_name"), JsonRead::value(supplierName));
    m.insert(QStringLiteral("supplier_tax_number"), JsonRead::value(supplierTaxNumber));
    m.insert(QStringLiteral("created_at"), JsonRead::value(createdAt));
    m.insert(QStringLiteral("selected_payment_method"), JsonRead::value(selectedPaymentMethod));
    writeAmounts(m);
    QVariantList lines;
    for (const PurchaseInvoiceDetailModel& d : details) lines.append(d.toJson());
    m.insert(QStringLiteral("details"), lines);
    return m;
}
