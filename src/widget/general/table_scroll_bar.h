#pragma once

#include <QScrollBar>

// The kit table's vertical scroll bar: looks and behaves as the stock one.
// Its range changes with every search keystroke, so it repaints whole each
// time, and Qt 6.4 hands any fill of 96 or more scan lines to its thread
// pool, which costs more than the fill. Under a clip the same fills are
// blended line by line on the painting thread, with the same pixels, at
// half the cost. While the pointer is over it or a button is down it paints
// as the stock bar does, which alone knows the hovered or pressed part.
class TableScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit TableScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};
