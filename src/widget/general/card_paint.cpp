/*
 * Sets a painter up for one card of a list and puts it back afterwards. The constructor's save is
 * paired with the destructor's restore, so the painter must stay active for as long as the object
 * lives.
 */
#include "widget/general/card_paint.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace {

QFont boldOf(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

CardPaint::CardPaint(QPainter* painter, const QStyleOptionViewItem& option)
    : dir(option.direction), cell(option.rect), base(option.font), bold(boldOf(option.font)), m_painter(painter) {
    m_painter->save();
    m_painter->setLayoutDirection(dir);
    m_painter->setRenderHint(QPainter::Antialiasing);
}

CardPaint::~CardPaint() { m_painter->restore(); }

// In a cell 100 wide starting at 0, a rectangle at 10 and 20 wide lands at 70 when the direction
// is right-to-left.
QRect CardPaint::vis(const QRect& r) const { return QStyle::visualRect(dir, cell, r); }

// Leaves its pen and brush set on the painter.
void drawCardPill(QPainter* p, const QRect& r, const QString& text, const QColor& fg, const QColor& bg,
                  const QColor& border) {
    p->setPen(border.isValid() ? QPen(border, 1) : Qt::NoPen);
    p->setBrush(bg);
    p->drawRoundedRect(r, r.height() / 2.0, r.height() / 2.0);
    p->setPen(fg);
    p->drawText(r, Qt::AlignCenter, text);
}
