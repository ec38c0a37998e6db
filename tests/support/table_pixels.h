#pragma once

// How a kit table's row looks on screen: the share of its pixels (0 to 1)
// drawn in exactly one colour, read from a grab of the table's viewport.

#include "widget/general/custom_data_table.h"

#include <QColor>
#include <QImage>
#include <QRect>

namespace TablePixels {

inline double rowShare(CustomDataTable* table, int row, const QColor& colour) {
    const QImage image = table->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double k = image.width() / double(std::max(1, table->viewport()->width()));
    QRect area;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        area |= table->visualRect(table->model()->index(row, c));
    area &= table->viewport()->rect();
    if (area.isEmpty()) return 0;
    const QRect px(int(area.left() * k), int(area.top() * k), int(area.width() * k), int(area.height() * k));
    long hits = 0;
    long all = 0;
    for (int y = px.top(); y <= px.bottom() && y < image.height(); ++y)
        for (int x = px.left(); x <= px.right() && x < image.width(); ++x, ++all)
            if (image.pixel(x, y) == colour.rgb()) ++hits;
    return all ? double(hits) / double(all) : 0;
}

}  // namespace TablePixels
