#pragma once

#include <QColor>

// The one palette every screen shares.
namespace KitPalette {
inline const QColor navy{0x1F, 0x3A, 0x6E};       // primary, headers, buttons
inline const QColor darkNavy{0x16, 0x24, 0x47};   // text, the menu bar
inline const QColor gold{0xC9, 0xA8, 0x4C};       // accent
inline const QColor red{0xC0, 0x39, 0x2B};        // errors, refusals
inline const QColor green{0x3D, 0x6B, 0x2A};      // success
inline const QColor cream{0xF8, 0xF6, 0xF0};      // field fill, page background
inline const QColor grey{0x8A, 0x9B, 0xB5};       // hints, read-only text
inline const QColor line{0xE2, 0xE6, 0xEE};       // light borders and row lines
inline const QColor readOnlyFill{0xEE, 0xF1, 0xF6};

// c at alpha a (0..1).
inline QColor alpha(QColor c, double a) {
    c.setAlphaF(static_cast<float>(a));
    return c;
}
// "#rrggbb" or "rgba(r,g,b,a)" for style sheets.
inline QString css(const QColor& c) {
    if (c.alpha() == 255) return c.name();
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}
}  // namespace KitPalette
