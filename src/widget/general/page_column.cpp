#include "widget/general/page_column.h"

#include <QVBoxLayout>
#include <QWidget>

QWidget* pageColumn(QWidget* top, QWidget* middle, QWidget* list, int margin) {
    auto* body = new QWidget;
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(margin, margin, margin, margin);
    col->setSpacing(12);
    col->addWidget(top);
    col->addWidget(middle);
    col->addWidget(list, 1);
    return body;
}
