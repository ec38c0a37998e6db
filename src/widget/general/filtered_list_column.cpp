#include "widget/general/filtered_list_column.h"

#include <QVBoxLayout>
#include <QWidget>

QWidget* filteredListColumn(QWidget* filters, QWidget* list) {
    auto* content = new QWidget;
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(12, 12, 12, 12);
    col->setSpacing(12);
    col->addWidget(filters);
    col->addWidget(list, 1);
    return content;
}
