#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// A rounded pill with its text centred, drawn at r (already mirrored) by a
// delegate that paints its rows as cards; border is left out when invalid.
void drawPill(QPainter* p, const QRect& r, const QString& text, const QColor& fg, const QColor& bg,
              const QColor& border = QColor());
