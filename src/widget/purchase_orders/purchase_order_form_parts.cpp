/*
 * Builds the error labels, captioned fields and decimal inputs of the purchase order forms in one
 * uniform style, leaving names, texts and placement to the caller.
 */
#include "widget/purchase_orders/purchase_order_form_parts.h"

#include "widget/general/captioned_field.h"
#include "widget/general/number_field.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include "core/constant/kit_palette.h"

namespace PurchaseOrderFormParts {

QLabel* poErrorLabel(const char* name) {
    auto* l = new QLabel;
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("color: ") + KitPalette::css(KitPalette::red) + QStringLiteral("; font-size: 11px;"));
    // Starts hidden and without text; the caller's validation fills it and shows it.
    l->hide();
    return l;
}

QWidget* poLabelled(const QString& label, QWidget* field, QLabel* error, QWidget* trailing) {
    return captionedField(label, field, 3, error, trailing);
}

QLineEdit* poDecimalField(const char* name) {
    QLineEdit* e = NumberField::make(QString::fromLatin1(name));
    e->setMinimumHeight(34);
    return e;
}

}  // namespace PurchaseOrderFormParts
