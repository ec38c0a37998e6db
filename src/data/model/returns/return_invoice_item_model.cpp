#include "data/model/returns/return_invoice_item_model.h"

#include "core/functions/document_totals.h"

#include <QVariant>

QVariantMap ReturnInvoiceItemModel::toJson() const {
    return {{QStringLiteral("original_item_id"), originalItemId},
            {QStringLiteral("product_id"), productId},
            {QStringLiteral("product_name"), productName},
            {QStringLiteral("return_quantity"), quantity},
            {QStringLiteral("unit_price"), unitPrice},
            {QStringLiteral("return_amount"), DocumentTotals::lineAmount(quantity * unitPrice)},
            {QStringLiteral("unit"), unit ? QVariant(*unit) : QVariant(QMetaType(QMetaType::QString))}};
}
