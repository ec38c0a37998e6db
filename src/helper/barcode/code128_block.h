#pragma once

#include "helper/print/print_blocks.h"

#include <QList>
#include <QRectF>
#include <QString>

// A Code 128 symbol (libzint picks code sets A, B and C) drawn as vector
// bars, with its human-readable text under the bars, for the print kit's
// documents. The bars fill `width` × `barHeight` points, quiet zones
// included, so a scanner finds the symbol's edges on a narrow label.
class Code128Block : public Print::Block {
public:
    // Throws PrintError with libzint's reason when the text cannot be
    // encoded (an empty text, a sign outside Code 128's range).
    Code128Block(const QString& data, double width, double barHeight, double textSize);

    double naturalWidth(Print::LayoutContext& ctx) override;
    double heightFor(Print::LayoutContext& ctx, double width) override;
    void paint(Print::LayoutContext& ctx, QPainter& painter, const QRectF& rect) override;

    // The bars in symbol units (the symbol is symbolWidth() units wide).
    const QList<QRectF>& bars() const { return m_bars; }
    double symbolWidth() const { return m_symbolWidth; }

    static Print::BlockPtr make(const QString& data, double width = 150, double barHeight = 50, double textSize = 9);

private:
    double textHeight(Print::LayoutContext& ctx) const;

    QString m_text;
    double m_width;
    double m_barHeight;
    double m_textSize;
    QList<QRectF> m_bars;
    double m_symbolWidth = 1;
    double m_symbolHeight = 1;
};
