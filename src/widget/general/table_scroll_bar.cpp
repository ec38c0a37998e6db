/*
 * Paints the idle scroll bar through the style under an explicit clip, and leaves the other states
 * to QScrollBar.
 */
#include "widget/general/table_scroll_bar.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

TableScrollBar::TableScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

void TableScrollBar::paintEvent(QPaintEvent* e) {
    // mouseButtons covers the whole application, so a drag begun in another widget also gets the
    // stock painting.
    if (underMouse() || isSliderDown() || QApplication::mouseButtons() != Qt::NoButton) {
        QScrollBar::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.setClipRect(e->rect());
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    // Nothing hovered or pressed: what the stock bar paints when idle.
    opt.subControls = QStyle::SC_All;
    opt.activeSubControls = QStyle::SC_None;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &opt, &p, this);
}
