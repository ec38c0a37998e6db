#pragma once

#include "core/constant/app_icon.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>

class QLabel;
class QWidget;

// Draws the interface's line icons (24-unit drawings, 2-unit strokes) in
// any colour and size. Icons that point along the reading direction (back,
// sign-out, return) are mirrored for right-to-left.
namespace AppIcons {
QPixmap pixmap(AppIcon icon, const QColor& color, int size, Qt::LayoutDirection dir = Qt::LeftToRight,
               qreal devicePixelRatio = 2.0);
QIcon icon(AppIcon icon, const QColor& color, int size = 20, Qt::LayoutDirection dir = Qt::LeftToRight);
// The arrow that points the way one reads in `reading` (a chevron at the end
// of a tile or entry): the back arrow drawn for the other direction.
QPixmap forwardPixmap(const QColor& color, int size, Qt::LayoutDirection reading);
// An icon shown on its own (a heading's or a field's mark): a label
// holding the icon's pixmap.
QLabel* label(AppIcon icon, const QColor& color, int size, QWidget* parent = nullptr);
// True for the icons that mirror in right-to-left.
bool isDirectional(AppIcon icon);
}  // namespace AppIcons
