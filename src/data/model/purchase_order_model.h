#pragma once

#include "data/model/document_amounts.h"
#include "data/model/purchase_order_item_model.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <optional>

// A purchase order with its lines, read from a local row or a server reply.
// Texts are absent when the source has none; the six stored amounts are
// never rounded.
class PurchaseOrderModel : public DocumentAmounts {
public:
    std::optional<qint64> id;
    std::optional<QString> orderNumber;
    std::optional<QString> supplierId;
    std::optional<QString> supplierName;
    std::optional<QString> branchId;
    std::optional<QString> branchNameAr;
    std::optional<QString> branchNameEn;
    std::optional<QString> orderDate;
    std::optional<QString> expectedDeliveryDate;
    QString status = QStringLiteral("draft");
    bool taxInclusive = false;
    std::optional<QString> notes;
    std::optional<QString> createdBy;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> convertedToInvoiceId;
    QList<PurchaseOrderItemModel> items;

    static PurchaseOrderModel fromJson(const QVariantMap& json);
    // The 22 keys of the order (no lines); tax_inclusive as a boolean.
    QVariantMap toJson() const;
    static QStringList jsonKeys();

    // The status label in the interface language ("مسودة" / "Draft", the
    // other known statuses in lower case in English, any other text as is).
    QString statusName() const;
    static QString statusLabel(const QString& status, bool arabic);
    bool canEdit() const;
    bool canConvertToInvoice() const;
    bool canCancel() const;

    // The record readers' rules, shared with the lines.
    static std::optional<qint64> readId(const QVariant& value);
    static std::optional<QString> readText(const QVariant& value);
    static bool readFlag(const QVariant& value);
};

Q_DECLARE_METATYPE(PurchaseOrderModel)
