/*
 * Builds the small pieces of a form: a hidden error line, a caption stacked over its field, and a
 * number field. The widgets start without a parent, so the caller owns them until a layout or a
 * parent takes them.
 */
#include "widget/general/purchase_order_form_widget/purchase_order_form_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

namespace PurchaseOrderFormParts {

QLabel* poErrorLabel(const char* name) {
    auto* l = new QLabel;
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("color: #C0392B; font-size: 11px;"));
    // Hidden explicitly, so that adding it to a form does not show it; the caller shows it with a
    // text.
    l->hide();
    return l;
}

// error and trailing may be null and then take no room; field must not be. With trailing, the
// field takes the spare width of their shared row.
QWidget* poLabelled(const QString& label, QWidget* field, QLabel* error, QWidget* trailing) {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(3);
    auto* caption = new QLabel(label);
    caption->setStyleSheet(QStringLiteral("color: #5B6B82;"));
    v->addWidget(caption);
    if (trailing) {
        auto* h = new QHBoxLayout;
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(field, 1);
        h->addWidget(trailing);
        v->addLayout(h);
    } else {
        v->addWidget(field);
    }
    if (error) v->addWidget(error);
    return w;
}

QLineEdit* poDecimalField(const char* name) {
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    // Only a hint to on-screen keyboards: it rejects no typed text, so the caller still has to
    // check the number.
    e->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    e->setMinimumHeight(34);
    return e;
}

}  // namespace PurchaseOrderFormParts
