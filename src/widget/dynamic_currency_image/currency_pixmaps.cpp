#include "widget/dynamic_currency_image/currency_pixmaps.h"

#include "dynamic_currency_image/currency_assets.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "widget/general/kit_palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A transparent square of px device pixels at devicePixelRatio, painted
// (antialiased) by paint, which is given the rounded tile every flag and
// currency picture sits in.
template <class Paint>
QPixmap paintedTile(int px, qreal devicePixelRatio, Paint paint) {
    QPixmap out(px, px);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(0, 0, px, px), px * 0.2, px * 0.2);
    paint(p, tile);
    p.end();
    out.setDevicePixelRatio(devicePixelRatio);
    return out;
}

}  // namespace

namespace CurrencyPixmaps {

QPixmap roundedAsset(const QString& assetPath, int size, qreal devicePixelRatio) {
    const QString resource = CurrencyAssets::resourceFor(assetPath);
    QPixmap src;
    if (resource.isEmpty() || !src.load(resource)) return {};
    const int px = qRound(size * devicePixelRatio);
    const QPixmap cover = src.scaled(px, px, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return paintedTile(px, devicePixelRatio, [&cover, px](QPainter& p, const QPainterPath& tile) {
        p.setClipPath(tile);
        p.drawPixmap((px - cover.width()) / 2, (px - cover.height()) / 2, cover);
    });
}

QPixmap chosenSymbol(int size, qreal devicePixelRatio) {
    QPixmap symbol;
    if (!symbol.loadFromData(loadDynamicCurrencyImage())) return {};
    const int px = qRound(size * devicePixelRatio);
    symbol = symbol.scaled(px, px, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    symbol.setDevicePixelRatio(devicePixelRatio);
    return symbol;
}

QPixmap flagPlaceholder(int size, qreal devicePixelRatio) {
    const int px = qRound(size * devicePixelRatio);
    return paintedTile(px, devicePixelRatio, [px](QPainter& p, const QPainterPath& tile) {
        p.fillPath(tile, KitPalette::readOnlyFill);
        p.setPen(QPen(KitPalette::grey, px / 16.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const qreal u = px / 8.0;
        p.drawLine(QPointF(2.5 * u, 1.8 * u), QPointF(2.5 * u, 6.4 * u));
        QPainterPath cloth;
        cloth.moveTo(2.5 * u, 2 * u);
        cloth.lineTo(5.8 * u, 2 * u);
        cloth.lineTo(5.2 * u, 3.1 * u);
        cloth.lineTo(5.8 * u, 4.2 * u);
        cloth.lineTo(2.5 * u, 4.2 * u);
        p.drawPath(cloth);
    });
}

}  // namespace CurrencyPixmaps
