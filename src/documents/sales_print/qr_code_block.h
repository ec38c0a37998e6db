#pragma once

#include "documents/print/print_blocks.h"

#include <QList>
#include <QRectF>
#include <QString>

// A QR code (libqrencode, error level M unless asked for L) drawn as vector
// squares filling a side × side point square, a two-module quiet zone included.
class QrCodeBlock : public Print::Block {
public:
    enum class Level { Low, Medium };

    // Throws PrintError when the text cannot be encoded.
    QrCodeBlock(const QString& text, double side, Level level = Level::Medium);

    double naturalWidth(Print::LayoutContext& ctx) override;
    double heightFor(Print::LayoutContext& ctx, double width) override;
    void paint(Print::LayoutContext& ctx, QPainter& painter, const QRectF& rect) override;

    static Print::BlockPtr make(const QString& text, double side, Level level = Level::Medium);

private:
    double m_side;
    int m_modules = 1;     // across, quiet zone included
    QList<QRectF> m_dark;  // in module units
};
