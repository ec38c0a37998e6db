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
    r.totalAmount = JsonRead::realOrNull(json, QStringLiteral("total_amount"));
    r.taxPercent = JsonRead::realOrNull(json, QStringLiteral("tax_percent"));
    r.discountPercent = JsonRead::realOrNull(json, QStringLiteral("discount_percent"));
    r.taxAmount = JsonRead::realOrNull(json, QStringLiteral("tax_amount"));
    r.discountAmount = JsonRead::realOrNull(json, QStringLiteral("discount_amount"));
    r.finalAmount = JsonRead::realOrNull(json, QStringLiteral("final_amount"));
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
    m.insert(QStringLiteral("total_amount"), JsonRead::value(totalAmount));
    m.insert(QStringLiteral("tax_percent"), JsonRead::value(taxPercent));
    m.insert(QStringLiteral("discount_percent"), JsonRead::value(discountPercent));
    m.insert(QStringLiteral("tax_amount"), JsonRead::value(taxAmount));
    m.insert(QStringLiteral("discount_amount"), JsonRead::value(discountAmount));
    m.insert(QStringLiteral("final_amount"), JsonRead::value(finalAmount));
    QVariantList lines;
    for (const PurchaseInvoiceDetailModel& d : details) lines.append(d.toJson());
    m.insert(QStringLiteral("details"), lines);
    return m;
}
