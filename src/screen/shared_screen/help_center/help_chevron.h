#pragma once

#include <QColor>
#include <QPixmap>

// The open/closed mark of the help tiles: pointing down when open, toward
// the reading direction's end when closed.
QPixmap helpChevron(bool open, const QColor& color, Qt::LayoutDirection dir, int size = 18);
