/*
 * Stacks a caption, a field and an optional error line in a new widget without a parent. The
 * layouts reparent the parts passed in, so they live and die with that widget, which the caller
 * must place or delete.
 */
#include "widget/general/captioned_field.h"

#include "widget/general/padded_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include "core/constant/kit_palette.h"

QWidget* captionedField(const QString& caption, QWidget* field, int spacing, QLabel* error, QWidget* trailing) {
    auto* w = new QWidget;
    auto* v = paddedColumn(w, 0, spacing);
    auto* label = new QLabel(caption);
    label->setStyleSheet(KitPalette::textSheet(KitPalette::slate));
    v->addWidget(label);
    if (trailing) {
        auto* h = new QHBoxLayout;
        h->setContentsMargins(0, 0, 0, 0);
        // The stretch of 1 gives the field all the spare width, and the trailing widget keeps its
        // own.
        h->addWidget(field, 1);
        h->addWidget(trailing);
        v->addLayout(h);
    } else {
        v->addWidget(field);
    }
    if (error) v->addWidget(error);
    return w;
}
