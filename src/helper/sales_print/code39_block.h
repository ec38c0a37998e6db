#pragma once

#include "helper/print/print_blocks.h"

#include <QList>
#include <QRectF>
#include <QString>

// A Code 39 symbol (libzint) drawn as vector bars in width × barHeight
// points, with its text under the bars in the document's face.
class Code39Block : public Print::Block {
public:
    // Throws PrintError with libzint's reason when the text cannot be encoded.
    Code39Block(const QString& data, double width, double barHeight, double textSize);

    double naturalWidth(Print::LayoutContext& ctx) override;
    double heightFor(Print::LayoutContext& ctx, double width) override;
    void paint(Print::LayoutContext& ctx, QPainter& painter, const QRectF& rect) override;

    static Print::BlockPtr make(const QString& data, double width = 120, double barHeight = 38, double textSize = 8);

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
