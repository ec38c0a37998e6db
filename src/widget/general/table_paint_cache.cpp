/*
 * Measures, shapes and draws one-line texts and badge pills, keeping each result for the next
 * repaint. setFonts has to come before advance, which reads metrics that do not exist until then.
 * Widths, shaped lines and pills sit in separate hashes, and a full hash is emptied whole before
 * the next insert. Widths and lines hang on the face's font; pills hang on size, colour and device
 * pixel ratio, so they outlive a font change.
 */
#include "widget/general/table_paint_cache.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <QtMath>

namespace {
// Wide enough that no cell text ever wraps.
constexpr qreal kPaintCacheLineWidth = 1 << 20;
constexpr int kPaintCachePills = 64;
}  // namespace

void TablePaintCache::setFonts(const QFont& plain, const QFont& bold, const QFont& action) {
    const QFont fonts[FaceCount] = {plain, bold, action};
    bool same = true;
    for (int f = 0; f < FaceCount; ++f) {
        // The check for missing metrics makes the first call build them even when the given fonts
        // equal default-constructed ones.
        same = same && m_metrics[f] && m_fonts[f] == fonts[f];
    }
    if (same) return;
    for (int f = 0; f < FaceCount; ++f) {
        m_fonts[f] = fonts[f];
        m_metrics[f] = std::make_unique<QFontMetrics>(fonts[f]);
        m_advances[f].clear();
        m_lines[f][0].clear();
        m_lines[f][1].clear();
    }
}

// Counts entries, not bytes: one text in one face can count three times, for its width and for a
// line in each direction.
int TablePaintCache::size() const {
    int n = int(m_pills.size());
    for (int f = 0; f < FaceCount; ++f) n += int(m_advances[f].size() + m_lines[f][0].size() + m_lines[f][1].size());
    return n;
}

int TablePaintCache::advance(Face face, const QString& text) {
    QHash<QString, int>& widths = m_advances[face];
    const auto it = widths.constFind(text);
    if (it != widths.cend()) return *it;
    // Checked only after a miss, so a known text never empties the hash. With a limit of 1024, the
    // 1025th distinct text drops the others and starts afresh.
    if (widths.size() >= m_limit) widths.clear();
    const int w = m_metrics[face]->horizontalAdvance(text);
    widths.insert(text, w);
    return w;
}

const TablePaintCache::Line& TablePaintCache::line(Face face, Qt::LayoutDirection dir, const QString& text) {
    QHash<QString, std::shared_ptr<Line>>& lines = m_lines[face][dir == Qt::RightToLeft ? 1 : 0];
    const auto it = lines.constFind(text);
    if (it != lines.cend()) return **it;
    if (lines.size() >= m_limit) lines.clear();
    auto made = std::make_shared<Line>();
    QTextLayout& layout = made->layout;
    layout.setText(text);
    layout.setFont(m_fonts[face]);
    // Keeps the shaped glyphs, so drawing it again does not shape again.
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(dir);
    option.setWrapMode(QTextOption::NoWrap);
    option.setAlignment(Qt::AlignLeft);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine l = layout.createLine();
    if (l.isValid()) {
        l.setLineWidth(kPaintCacheLineWidth);
        l.setPosition(QPointF(0, 0));
        // Unrounded, as the painter's own centring measures a line.
        made->width = l.horizontalAdvance();
        made->height = l.ascent() + l.descent();
        // A right-to-left line sits at the far end of its width.
        made->left = l.naturalTextRect().x();
    }
    layout.endLayout();
    // The hash holds a pointer, so the returned line stays put when the hash grows; it lives until
    // this hash is next cleared.
    return **lines.insert(text, std::move(made));
}

void TablePaintCache::drawCentred(QPainter* p, const QRect& rect, Face face, const QString& text) {
    if (text.isEmpty()) return;
    // Taking off the line's left undoes its offset: in a rect at x 10 and 100 wide, a 40 wide text
    // starts at 40 in both directions, though a right-to-left one has a left near 1048536 (1048576
    // - 40).
    const Line& l = line(face, p->layoutDirection(), text);
    // The painter's own centring, to the same fraction of a pixel.
    const qreal x = rect.x() + (rect.width() - l.width) / 2 - l.left;
    const qreal y = rect.y() + (rect.height() - l.height) / 2;
    l.layout.draw(p, QPointF(x, y));
}

void TablePaintCache::drawPill(QPainter* p, const QRect& rect, const QColor& color) {
    if (rect.isEmpty()) return;
    if (p->transform().isScaling() || p->transform().isRotating()) {
        // A pixmap would blur under a zoomed painter: draw the shape itself.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(color);
        p->drawRoundedRect(rect, rect.height() / 2.0, rect.height() / 2.0);
        p->restore();
        return;
    }
    const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    // The position is left out, so equal badges in different rows share one pixmap; the ratio is
    // in, as screens of different density need different pixels.
    const QString key = QStringLiteral("%1x%2/%3/%4").arg(rect.width()).arg(rect.height()).arg(color.rgba()).arg(dpr);
    auto it = m_pills.constFind(key);
    if (it == m_pills.cend()) {
        if (m_pills.size() >= kPaintCachePills) m_pills.clear();
        // Rounded up so that the far edge is not cut: 41 x 20 at a ratio of 1.5 is 61.5 x 30,
        // which takes 62 x 30 pixels.
        QPixmap pill(QSize(qCeil(rect.width() * dpr), qCeil(rect.height() * dpr)));
        pill.setDevicePixelRatio(dpr);
        pill.fill(Qt::transparent);
        QPainter pp(&pill);
        pp.setRenderHint(QPainter::Antialiasing);
        pp.setPen(Qt::NoPen);
        pp.setBrush(color);
        const qreal r = rect.height() / 2.0;
        pp.drawRoundedRect(QRect(QPoint(0, 0), rect.size()), r, r);
        // The painter lets go of the pixmap before the hash takes its copy.
        pp.end();
        it = m_pills.insert(key, pill);
    }
    p->drawPixmap(rect.topLeft(), *it);
}
