#include "widget/general/table_header_view.h"

#include "widget/general/kit_palette.h"

#include <QPainter>
#include <QPainterPath>

TableHeaderView::TableHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setDefaultAlignment(Qt::AlignCenter);
    setSectionsClickable(false);
    setHighlightSections(false);
    setFixedHeight(kHeight);
    // Qt's own floor is the font's widest glyph (some 90 px with the Arabic
    // face): a "#" column took that much from the texts beside it. A column
    // is as wide as its heading and cells need, with room for a digit pair.
    setMinimumSectionSize(2 * kPadX + 24);
}

QFont TableHeaderView::headerFont() const {
    QFont f = font();
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

TablePaintCache& TableHeaderView::texts() const {
    const QFont f = headerFont();
    m_texts.setFonts(f, f, f);
    return m_texts;
}

void TableHeaderView::paintSection(QPainter* p, const QRect& rect, int logicalIndex) const {
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect vp = viewport()->rect();
    const bool atLeft = rect.left() <= vp.left();
    const bool atRight = rect.right() >= vp.right() - 1;
    p->fillRect(rect, Qt::white);
    const qreal r = kRadius - 1;
    const QRectF f(rect);
    QPainterPath path;
    path.moveTo(f.left(), f.bottom() + 1);
    if (atLeft) {
        path.lineTo(f.left(), f.top() + r);
        path.quadTo(f.left(), f.top(), f.left() + r, f.top());
    } else {
        path.lineTo(f.left(), f.top());
    }
    if (atRight) {
        path.lineTo(f.right() + 1 - r, f.top());
        path.quadTo(f.right() + 1, f.top(), f.right() + 1, f.top() + r);
    } else {
        path.lineTo(f.right() + 1, f.top());
    }
    path.lineTo(f.right() + 1, f.bottom() + 1);
    path.closeSubpath();
    p->fillPath(path, KitPalette::navy);
    p->setFont(headerFont());
    p->setPen(Qt::white);
    const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    const QRect inner = rect.adjusted(kPadX, 0, -kPadX, 0);
    TablePaintCache& cache = texts();
    // A text wider than its section is clipped as the painter clips it.
    if (text.contains(QLatin1Char('\n')) || cache.advance(TablePaintCache::Plain, text) > inner.width())
        p->drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, text);
    else
        cache.drawCentred(p, inner, TablePaintCache::Plain, text);
    p->restore();
}

QSize TableHeaderView::sectionSizeFromContents(int logicalIndex) const {
    const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    return {texts().advance(TablePaintCache::Plain, text) + 2 * kPadX + 2, kHeight};
}
