/*
 * Loads an icon font once, looks up glyphs by name and paints them, or a busy arc, into square
 * pixmaps. An unknown name passes through as codepoint 0, then an empty string, and ends as a
 * fully transparent pixmap instead of an error.
 */
#include "widget/warehouse/warehouse_icon_font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPen>

QString WarehouseIconFont::family() {
    // The static runs the load once per process and keeps its result, a failed load included; a
    // failure falls back to the usual family name, which finds the font if it is installed.
    static const QString loaded = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("Material Icons") : families.first();
    }();
    return loaded;
}

QFont WarehouseIconFont::font(int pixelSize) {
    QFont f(family());
    f.setPixelSize(pixelSize);
    // Without merging, a glyph the font lacks is not borrowed from some other font.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

char16_t WarehouseIconFont::codepoint(const QString& name) {
    static const QHash<QString, char16_t> points = {
        // department icons, by stored name
        {"category", 0xe574}, {"apple", 0xea80}, {"leaf", 0xea35}, {"grain", 0xe3ea},
        {"water_drop", 0xe798}, {"inventory", 0xe179}, {"local_drink", 0xe544}, {"egg", 0xeacc},
        {"lunch_dining", 0xea61}, {"restaurant", 0xe56c}, {"bakery_dining", 0xea53}, {"icecream", 0xea69},
        // the screen's own glyphs
        {"eco", 0xea35}, {"create_new_folder", 0xe2cc}, {"add_box", 0xe146}, {"arrow_circle_down", 0xf181},
        {"arrow_circle_up", 0xf182}, {"history", 0xe889}, {"refresh", 0xe5d5}, {"language", 0xe894},
        {"logout", 0xe9ba}, {"bolt", 0xea0b}, {"analytics", 0xef3e}, {"dashboard", 0xe871},
        {"inventory_2", 0xe1a1}, {"receipt_long", 0xef6e}, {"warning", 0xe002}, {"error", 0xe000},
        {"arrow_back", 0xe5c4}, {"check", 0xe5ca}, {"info", 0xe88e}, {"save", 0xe161}, {"edit", 0xe3c9},
        {"add", 0xe145}, {"code", 0xe86f}, {"check_circle", 0xe86c},
    };
    return points.value(name, 0);
}

QString WarehouseIconFont::glyph(const QString& name) {
    const char16_t c = codepoint(name);
    return c ? QString(QChar(c)) : QString();
}

namespace {

// A clear square of size points at the screen's pixel ratio, to draw on.
QPixmap clearSquare(int size) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // At ratio 2 a size of 16 gives 32 by 32 device pixels, while painters go on using coordinates
    // 0 to 16.
    QPixmap pm(QSize(size, size) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    return pm;
}

}  // namespace

QPixmap WarehouseIconFont::pixmap(const QString& name, const QColor& color, int size) {
    QPixmap pm = clearSquare(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(color);
    p.setFont(font(size));
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, glyph(name));
    return pm;
}

QPixmap WarehouseIconFont::spinner(const QColor& color, int size) {
    QPixmap pm = clearSquare(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree: this starts at twelve o'clock and sweeps 270
    // degrees clockwise to nine o'clock. The inset of 2 keeps the 2 wide stroke inside the pixmap.
    p.drawArc(QRectF(2, 2, size - 4, size - 4), 90 * 16, -270 * 16);
    return pm;
}
