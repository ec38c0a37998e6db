/*
 * Draws round ends by using half the height as radius, and leaves the painter's pen and brush
 * changed.
 */
#include "widget/general/painted_pill.h"

#include <QPainter>

void drawPill(QPainter* p, const QRect& r, const QString& text, const QColor& fg, const QColor& bg,
              const QColor& border) {
    p->setPen(border.isValid() ? QPen(border, 1) : Qt::NoPen);
    p->setBrush(bg);
    p->drawRoundedRect(r, r.height() / 2.0, r.height() / 2.0);
    p->setPen(fg);
    p->drawText(r, Qt::AlignCenter, text);
}
