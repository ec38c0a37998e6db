/*
 * Makes a borderless scroll area that resizes its content, and stays empty when given none.
 */
#include "widget/general/plain_scroll_area.h"

#include <QScrollArea>

QScrollArea* plainScrollArea(QWidget* content, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    if (content) scroll->setWidget(content);
    return scroll;
}
