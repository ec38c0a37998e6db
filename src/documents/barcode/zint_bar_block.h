#pragma once

#include "documents/print/print_blocks.h"

#include <QList>
#include <QRectF>
#include <QString>

// A linear symbol from libzint drawn as vector bars in width × barHeight
// points, quiet zones included, with its human-readable text under the bars
// in the document's face (libzint's own text would not shape Arabic and
// would not follow the document's font).
class ZintBarBlock : public Print::Block {
public:
    // How one symbology is asked of libzint and laid out.
    struct Symbology {
        int zintSymbology;  // BARCODE_CODE39, BARCODE_CODE128, ...
        // Code 128 reads the text as Unicode (libzint picks the code sets);
        // Code 39 reads it as Latin-1 bytes, its alphabet being ASCII.
        bool unicodeInput;
        double textGap;  // points between the bars and the text
    };

    // Throws PrintError with libzint's reason when the text cannot be
    // encoded (an empty text, a sign outside the symbology's range).
    ZintBarBlock(const Symbology& symbology, const QString& data, double width, double barHeight, double textSize);

    double naturalWidth(Print::LayoutContext& ctx) override;
    double heightFor(Print::LayoutContext& ctx, double width) override;
    void paint(Print::LayoutContext& ctx, QPainter& painter, const QRectF& rect) override;

    // The bars in symbol units (the symbol is symbolWidth() units wide).
    const QList<QRectF>& bars() const { return m_bars; }
    double symbolWidth() const { return m_symbolWidth; }

private:
    double textHeight(Print::LayoutContext& ctx) const;

    QString m_text;
    double m_width;
    double m_barHeight;
    double m_textSize;
    double m_textGap;
    QList<QRectF> m_bars;
    double m_symbolWidth = 1;
    double m_symbolHeight = 1;
};
