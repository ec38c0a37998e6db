/*
 * Reads a purchase order with its lines from a loosely typed map, writes its header back and
 * decides from the status text which actions are open. Each value passes through readId, readText,
 * readFlag or safeDouble, which bring the differing forms of a local row and a server reply to one
 * form. toJson leaves the lines out, so they have to be written separately. The status rules
 * compare exact lower-case text, and a status outside the known ones is kept as it stands.
 */
#include "data/model/purchase_order_model.h"

#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"

#include <cmath>

namespace {

// The status given to an order whose source has none; such an order can be edited and cancelled
// but not converted.
const QString kDraft = QStringLiteral("draft");

}  // namespace

// Accepts an integer, a whole real or a text holding an integer; anything else gives nullopt
// rather than an error. So 12, 12.0 and the text " 12 " all give 12, while 12.5 and the texts
// "12a" and "12.0" give nothing.
std::optional<qint64> PurchaseOrderModel::readId(const QVariant& value) {
    if (JsonRead::isNull(value)) return std::nullopt;
    if (JsonRead::isInteger(value)) return value.toLongLong();
    if (value.typeId() == QMetaType::Double) {
        // A server's JSON may carry a whole id as a real.
        const double d = JsonRead::safeDouble(value);
        // The bound lies just below 2^53 (about 9.007e15), up to which a double holds every whole
        // number exactly, and it keeps the cast well inside the range of qint64.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15) return qint64(d);
        return std::nullopt;
    }
    bool ok = false;
    const qint64 id = JsonRead::textOf(value).trimmed().toLongLong(&ok);
    // A failed conversion returns 0, so without this check an unreadable text would pass for the
    // id 0.
    if (!ok) return std::nullopt;
    return id;
}

// Gives the text form of a value. Ids are kept as text in the order, so a whole real loses its
// fraction: 7.0 under "supplier_id" becomes "7", the same as when the id came as an integer.
std::optional<QString> PurchaseOrderModel::readText(const QVariant& value) {
    if (JsonRead::isNull(value)) return std::nullopt;
    if (value.typeId() == QMetaType::Double) {
        const double d = JsonRead::safeDouble(value);
        // The cast to qint64 matters: QString::number on the double 1234567 would use its default
        // six digits and give "1.23457e+06". Reals with a fraction or beyond the bound go on to
        // textOf.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15) return QString::number(qint64(d));
    }
    return JsonRead::textOf(value);
}

// True for a boolean true, the number 1 and the exact text "1"; 2 or the text "true" counts as
// false.
bool PurchaseOrderModel::readFlag(const QVariant& value) {
    if (JsonRead::isNull(value)) return false;
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    if (JsonRead::isNumber(value)) return JsonRead::safeDouble(value) == 1.0;
    return value.toString() == QLatin1String("1");
}

PurchaseOrderModel PurchaseOrderModel::fromJson(const QVariantMap& j) {
    PurchaseOrderModel m;
    m.id = readId(j.value(QStringLiteral("id")));
    m.orderNumber = readText(j.value(QStringLiteral("order_number")));
    m.supplierId = readText(j.value(QStringLiteral("supplier_id")));
    m.supplierName = readText(j.value(QStringLiteral("supplier_name")));
    m.branchId = readText(j.value(QStringLiteral("branch_id")));
    m.branchNameAr = readText(j.value(QStringLiteral("branch_name_ar")));
    m.branchNameEn = readText(j.value(QStringLiteral("branch_name_en")));
    m.orderDate = readText(j.value(QStringLiteral("order_date")));
    m.expectedDeliveryDate = readText(j.value(QStringLiteral("expected_delivery_date")));
    m.status = readText(j.value(QStringLiteral("status"))).value_or(kDraft);
    // The amounts are taken as the source gives them; finalAmount is not derived from the total,
    // tax and discount, so a mismatch between them is carried along.
    m.totalAmount = JsonRead::safeDouble(j.value(QStringLiteral("total_amount")));
    m.taxAmount = JsonRead::safeDouble(j.value(QStringLiteral("tax_amount")));
    m.discountAmount = JsonRead::safeDouble(j.value(QStringLiteral("discount_amount")));
    m.finalAmount = JsonRead::safeDouble(j.value(QStringLiteral("final_amount")));
    m.taxPercent = JsonRead::safeDouble(j.value(QStringLiteral("tax_percent")));
    m.discountPercent = JsonRead::safeDouble(j.value(QStringLiteral("discount_percent")));
    m.taxInclusive = readFlag(j.value(QStringLiteral("tax_inclusive")));
    m.notes = readText(j.value(QStringLiteral("notes")));
    m.createdBy = readText(j.value(QStringLiteral("created_by")));
    m.createdAt = readText(j.value(QStringLiteral("created_at")));
    m.updatedAt = readText(j.value(QStringLiteral("updated_at")));
    m.convertedToInvoiceId = readText(j.value(QStringLiteral("converted_to_invoice_id")));
    const QVariant items = j.value(QStringLiteral("items"));
    // Anything but a list under "items" leaves the order without lines, and an entry that is not a
    // map is skipped, so one odd entry does not cost the whole order.
    if (JsonRead::isList(items))
        for (const QVariant& line : items.toList())
            if (line.typeId() == QMetaType::QVariantMap || line.typeId() == QMetaType::QVariantHash)
                m.items.append(PurchaseOrderItemModel::fromJson(line.toMap()));
    return m;
}

// Must name the same keys as toJson; a field added to one has to be added to the other. "items" is
// in neither.
QStringList PurchaseOrderModel::jsonKeys() {
    return {QStringLiteral("id"),           QStringLiteral("order_number"),
            QStringLiteral("supplier_id"),  QStringLiteral("supplier_name"),
            QStringLiteral("branch_id"),    QStringLiteral("branch_name_ar"),
            QStringLiteral("branch_name_en"), QStringLiteral("order_date"),
            QStringLiteral("expected_delivery_date"), QStringLiteral("status"),
            QStringLiteral("total_amount"), QStringLiteral("tax_amount"),
            QStringLiteral("discount_amount"), QStringLiteral("final_amount"),
            QStringLiteral("tax_percent"),  QStringLiteral("discount_percent"),
            QStringLiteral("tax_inclusive"), QStringLiteral("notes"),
            QStringLiteral("created_by"),   QStringLiteral("created_at"),
            QStringLiteral("updated_at"),   QStringLiteral("converted_to_invoice_id")};
}

QVariantMap PurchaseOrderModel::toJson() const {
    using JsonRead::value;
    return {{QStringLiteral("id"), value(id)},
            {QStringLiteral("order_number"), value(orderNumber)},
            {QStringLiteral("supplier_id"), value(supplierId)},
            {QStringLiteral("supplier_name"), value(supplierName)},
            {QStringLiteral("branch_id"), value(branchId)},
            {QStringLiteral("branch_name_ar"), value(branchNameAr)},
            {QStringLiteral("branch_name_en"), value(branchNameEn)},
            {QStringLiteral("order_date"), value(orderDate)},
            {QStringLiteral("expected_delivery_date"), value(expectedDeliveryDate)},
            {QStringLiteral("status"), status},
            {QStringLiteral("total_amount"), totalAmount},
            {QStringLiteral("tax_amount"), taxAmount},
            {QStringLiteral("discount_amount"), discountAmount},
            {QStringLiteral("final_amount"), finalAmount},
            {QStringLiteral("tax_percent"), taxPercent},
            {QStringLiteral("discount_percent"), discountPercent},
            {QStringLiteral("tax_inclusive"), taxInclusive},
            {QStringLiteral("notes"), value(notes)},
            {QStringLiteral("created_by"), value(createdBy)},
            {QStringLiteral("created_at"), value(createdAt)},
            {QStringLiteral("updated_at"), value(updatedAt)},
            {QStringLiteral("converted_to_invoice_id"), value(convertedToInvoiceId)}};
}

QString PurchaseOrderModel::statusLabel(const QString& status, bool arabic) {
    struct Label {
        const char* status;
        const char* ar;
        const char* en;
    };
    // Matching is exact, so "Sent" with a capital finds no row and comes back unchanged. The
    // Arabic literals hold UTF-8 bytes, which is why the label is built with fromUtf8, while the
    // status codes are plain ASCII.
    static const Label labels[] = {
        {"draft", "مسودة", "Draft"},          {"sent", "مُرسل", "sent"},
        {"confirmed", "مؤكد", "confirmed"},   {"partial", "مستلم جزئياً", "partial"},
        {"received", "مستلم كاملاً", "received"}, {"cancelled", "ملغي", "cancelled"},
    };
    for (const Label& l : labels)
        if (status == QLatin1String(l.status)) return QString::fromUtf8(arabic ? l.ar : l.en);
    return status;
}

// Any interface language other than "ar" gets the English label.
QString PurchaseOrderModel::statusName() const {
    return statusLabel(status, MyTranslation::currentLanguage() == QLatin1String("ar"));
}

// Names the statuses that allow editing, so a status outside the known six cannot be edited.
bool PurchaseOrderModel::canEdit() const { return status == QLatin1String("draft") || status == QLatin1String("sent"); }

// An order converts once: the presence of convertedToInvoiceId closes it, whatever the status.
// Only presence is tested, not the content.
bool PurchaseOrderModel::canConvertToInvoice() const {
    return (status == QLatin1String("confirmed") || status == QLatin1String("partial")) && !convertedToInvoiceId;
}

// Names the statuses that forbid cancelling, the reverse of canEdit, so an order with an unknown
// status can still be cancelled.
bool PurchaseOrderModel::canCancel() const {
    return status != QLatin1String("received") && status != QLatin1String("cancelled");
}
