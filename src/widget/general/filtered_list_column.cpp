/*
 * Puts a filter bar and a list into a new parentless widget, which the caller has to place or
 * delete.
 */
#include "widget/general/filtered_list_column.h"

#include "widget/general/padded_box.h"

#include <QVBoxLayout>
#include <QWidget>

QWidget* filteredListColumn(QWidget* filters, QWidget* list) {
    auto* content = new QWidget;
    auto* col = paddedColumn(content, 12, 12);
    col->addWidget(filters);
    col->addWidget(list, 1);
    return content;
}
