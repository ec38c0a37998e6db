#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QStyleOptionViewItem;

// What a list delegate paints a card with: the painter saved (restored when
// this goes), antialiased and set to the option's direction, so that leading
// alignment follows the card whatever painter the view hands over (the zoom
// frame's scene paints left to right); the option's font plain and bold;
// vis mirrors a rectangle laid out left to right into the cell.
class CardPaint {
public:
    CardPaint(QPainter* painter, const QStyleOptionViewItem& option);
    ~CardPaint();
    CardPaint(const CardPaint&) = delete;
    CardPaint& operator=(const CardPaint&) = delete;

    QRect vis(const QRect& r) const;

    const Qt::LayoutDirection dir;
    const QRect cell;
    const QFont base;
    const QFont bold;

private:
    QPainter* m_painter;
};

// A rounded pill with its text centred, drawn at r (already mirrored);
// without a border colour the pill has no outline.
void drawCardPill(QPainter* p, const QRect& r, const QString& text, const QColor& fg, const QColor& bg,
                  const QColor& border = QColor());
