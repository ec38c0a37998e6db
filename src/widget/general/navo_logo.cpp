/*
 * Renders the vector mark into square pixmaps and gathers several sizes into one icon.
 */
#include "widget/general/navo_logo.h"

#include <QPainter>
#include <QSvgRenderer>

namespace NavoLogo {

QPixmap pixmap(int px, qreal devicePixelRatio) {
    QSvgRenderer renderer(QString::fromLatin1(kSource));
    if (!renderer.isValid() || px <= 0) return {};
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const int device = qMax(1, qRound(px * dpr));
    QPixmap out(device, device);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&p, QRectF(0, 0, device, device));
    p.end();
    // Set only after painting: earlier it would scale the painter as well, and 24 at ratio 1.5
    // would draw 36 logical units into 24.
    out.setDevicePixelRatio(dpr);
    return out;
}

QIcon icon() {
    QIcon out;
    for (int px : {16, 24, 32, 48, 64, 128, 256}) out.addPixmap(pixmap(px));
    return out;
}

}  // namespace NavoLogo
