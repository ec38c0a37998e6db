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

// Calls draw() once for each band of rows of `area`, with the painter's clip
// narrowed to that band (within any clip it already has).
template <typename Draw>
void inBands(QPainter& p, const QRect& area, Draw&& draw) {
    for (int top = area.top(); top <= area.bottom(); top += kRows) {
        p.save();
        p.setClipRect(QRect(area.left(), top, area.width(), kRows), p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        draw();
        p.restore();
    }
}

}  // namespace BandedPaint
