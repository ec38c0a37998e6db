/*
 * Stacks three widgets in a new parentless body, which the caller must place; only the list
 * stretches.
 */
#include "widget/general/page_column.h"

#include "widget/general/padded_box.h"

#include <QVBoxLayout>
#include <QWidget>

QWidget* pageColumn(QWidget* top, QWidget* middle, QWidget* list, int margin) {
    auto* body = new QWidget;
    auto* col = paddedColumn(body, margin, 12);
    col->addWidget(top);
    col->addWidget(middle);
    col->addWidget(list, 1);
    return body;
}
