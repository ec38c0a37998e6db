#pragma once

#include <QPainter>
#include <QRect>

// Painting a band of rows at a time. Qt shares a smoothed fill that covers
// more than about a hundred rows out among its worker threads, starting them
// on first use and waking them for every piece, which on a window's first
// frame costs far more than the drawing itself (and waits on a busy
// machine). Drawn within bands of 24 rows, every fill stays on the calling
// thread; the pixels are the same.
namespace BandedPaint {

inline constexpr int kRows = 24;

// What counts is the number of spans a fill hands over at once (about a
// hundred), and a smoothed shape gives several per row: a picture of many
// shapes side by side (the logo) takes narrower bands, kDetailedRows.
inline constexpr int kDetailedRows = 6;

// Calls draw() once for each band of `rows` rows of `area`, with the
// painter's clip narrowed to that band (within any clip it already has).
template <typename Draw>
void inBands(QPainter& p, const QRect& area, Draw&& draw, int rows = kRows) {
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        p.save();
        p.setClipRect(QRect(area.left(), top, area.width(), rows), p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        draw();
        p.restore();
    }
}

}  // namespace BandedPaint
