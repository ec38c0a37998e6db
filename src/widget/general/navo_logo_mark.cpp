/*
 * Paints the mark over its whole square through a renderer loaded once in the constructor and
 * owned by the widget as its child.
 */
#include "widget/general/navo_logo_mark.h"

#include "widget/general/banded_paint.h"
#include "widget/general/navo_logo.h"

#include <QPainter>
#include <QSvgRenderer>

NavoLogoMark::NavoLogoMark(int side, QWidget* parent)
    : QWidget(parent), m_renderer(new QSvgRenderer(QString::fromLatin1(NavoLogo::kSource), this)) {
    setObjectName(QStringLiteral("navoLogo"));
    setFixedSize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
}

void NavoLogoMark::setOpacity(qreal opacity) {
    // Clamped, so 1.5 is kept as 1.0 and a negative value as fully transparent.
    m_opacity = qBound(0.0, opacity, 1.0);
    update();
}

bool NavoLogoMark::isValid() const { return m_renderer->isValid(); }

void NavoLogoMark::paintEvent(QPaintEvent*) {
    // An unreadable source leaves the widget blank at its fixed size.
    if (!m_renderer->isValid()) return;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.setOpacity(m_opacity);
    // The mark is on the splash's first frame: its fills stay on this thread.
    BandedPaint::inBands(p, rect(), [&] { m_renderer->render(&p, QRectF(rect())); }, BandedPaint::kDetailedRows);
}
