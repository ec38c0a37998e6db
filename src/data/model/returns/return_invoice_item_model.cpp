/*
 * Works out what one picked return line gives back and writes the line out as a map with that
 * amount in it.
 */
#include "data/model/returns/return_invoice_item_model.h"

#include "core/functions/document_totals.h"

#include <QVariant>

double ReturnInvoiceItemModel::amount() const {
    // Worked out anew on each call and never kept, so a changed quantity or price shows in the
    // next amount() and toJson().
    return DocumentTotals::keptLinePart(originalAmount, originalQuantity, quantity, unitPrice);
}

QVariantMap ReturnInvoiceItemModel::toJson() const {
    return {{QStringLiteral("original_item_id"), originalItemId},
            {QStringLiteral("product_id"), productId},
            {QStringLiteral("product_name"), productName},
            {QStringLiteral("return_quantity"), quantity},
            {QStringLiteral("unit_price"), unitPrice},
            {QStringLiteral("return_amount"), amount()},
            {QStringLiteral("unit"), unit ? QVariant(*unit) : QVariant(QMetaType(QMetaType::QString))}};
}
