#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

// The Material Icons font compiled into the program: department icons are
// stored by name and drawn as its glyphs, and the store-room screen draws
// its own icons with it too.
class WarehouseIconFont {
public:
    // The font at a pixel size; loaded from the resources at first use.
    static QFont font(int pixelSize);
    static QString family();
    // The glyph's codepoint for a department icon's stored name ("leaf" is
    // the glyph eco) or a glyph name; 0 when unknown.
    static char16_t codepoint(const QString& name);
    static QString glyph(const QString& name);
    // The glyph drawn in colour on a transparent square of size pixels.
    static QPixmap pixmap(const QString& name, const QColor& color, int size);
    // A progress arc in colour, for buttons that are busy.
    static QPixmap spinner(const QColor& color, int size);
};
