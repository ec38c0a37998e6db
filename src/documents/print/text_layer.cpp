#include "documents/print/text_layer.h"

#include "documents/print/print_blocks.h"
#include "documents/print/text_layer_marks.h"
#include "documents/print/text_reading_order.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace Print {

namespace {

const QImage& markPicture() {
    static const QImage picture = [] {
        QImage p(1, 1, QImage::Format_ARGB32);
        p.fill(Qt::transparent);
        return p;
    }();
    return picture;
}

}  // namespace

void TextLayer::paintRun(QPainter& painter, const QString& text, DrawCall draw, int textObjects) {
    // Bare figures hold no blank to tidy and read as drawn: most runs of a
    // long table are such, and are drawn without building a row for them.
    if (readsAsDrawn(text)) {
        drawPlain(painter, draw, textObjects);
        return;
    }
    paintRow(painter, {{0.0, text}}, draw);
}

void TextLayer::paintRow(QPainter& painter, const Placed& texts, DrawCall draw, bool fromTheLeft) {
    // Text drawn while a run draws is part of that run.
    if (m_drawing) {
        draw();
        return;
    }
    // Blanks read as one space between words: those at a text's ends are the
    // gap the reader sees between it and the next, two in a row one gap.
    Placed shown;
    for (auto [x, text] : texts) {
        text.replace(QChar::LineSeparator, QLatin1Char(' '));
        text = text.simplified();
        if (!text.isEmpty()) shown.append({x, text});
    }
    if (shown.isEmpty() || m_runs.size() >= kMaxRuns || (shown.size() == 1 && readsAsDrawn(shown.first().second))) {
        drawPlain(painter, draw, -1);
        return;
    }
    const int run = int(m_runs.size());
    m_runs.append({shown, 0, fromTheLeft});
    // The run's start ends the run before it: its end is marked only where
    // text of no run follows it, or the page ends.
    mark(painter, run, false);
    m_open = run;
    m_drawing = true;
    draw();
    m_drawing = false;
}

void TextLayer::drawPlain(QPainter& painter, DrawCall draw, int textObjects) {
    if (m_drawing) {
        draw();
        return;
    }
    if (m_open >= 0 && textObjects >= 0) m_runs[m_open].after += textObjects;
    else endRun(painter);
    draw();
}

void TextLayer::endRun(QPainter& painter) {
    if (m_open < 0) return;
    mark(painter, m_open, true);
    m_open = -1;
}

void TextLayer::mark(QPainter& painter, int run, bool end) {
    // The writer folds the painter's scale into the mark's size or not, and
    // keeps its height over its width when the scale is the same both ways;
    // a painter turned or stretched is set aside for the mark.
    const QTransform t = painter.combinedTransform();
    const bool kept = t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0 &&
                      std::abs(t.m11() - t.m22()) <= 1e-12 * t.m11();
    const QRectF size(0, 0, kMarkWidth, double(2 * qint64(run) + (end ? 2 : 1)) * kCodeStep);
    if (kept) {
        painter.drawImage(size, markPicture());
        return;
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(size, markPicture());
    painter.restore();
}

void paintTextRun(LayoutContext& ctx, QPainter& painter, const QString& text,
                  DrawCall draw, int textObjects) {
    if (TextLayer* layer = ctx.textLayer()) layer->paintRun(painter, text, draw, textObjects);
    else draw();
}

}  // namespace Print
