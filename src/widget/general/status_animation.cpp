/*
 * Draws one of four pictures from a single number, m_phase, which an animation moves from 0 to 1
 * in each loop. Every tick stores the phase and asks for a repaint; paintEvent then picks the
 * painter for the current kind and hands it a centred square. The painters measure in fractions of
 * that square's width, so a picture scales with the widget. Showing the widget starts the
 * animation and hiding it stops it.
 */
#include "widget/general/status_animation.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>
#include "core/constant/kit_palette.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
const QColor kNavy = KitPalette::navy;
const QColor kRed = KitPalette::red;
const QColor kGrey = KitPalette::midGrey;
const QColor kPaper = KitPalette::cream;

// The length of one loop in milliseconds.
int durationOf(StatusAnimation::Kind kind) { return kind == StatusAnimation::Kind::Loading ? 1200 : 2000; }

QColor withAlpha(QColor c, qreal a) {
    // Keeps the alpha within 0 to 1, the range setAlphaF accepts.
    c.setAlphaF(float(qBound(0.0, a, 1.0)));
    return c;
}
}  // namespace

StatusAnimation::StatusAnimation(Kind kind, int side, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_color(kNavy), m_loops(defaultLoops(kind)), m_anim(new QVariantAnimation(this)) {
    setFixedSize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
    m_anim->setStartValue(0.0);
    m_anim->setEndValue(1.0);
    m_anim->setDuration(durationOf(kind));
    // A count of -1 repeats until stopped, so the spinner does not reach the finished handler
    // below; the other kinds do after one loop.
    m_anim->setLoopCount(m_loops);
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_phase = v.toReal();
        update();
    });
    // At rest the picture is its first one (each loop ends where it began).
    connect(m_anim, &QVariantAnimation::finished, this, [this] {
        m_phase = 0;
        update();
    });
}

void StatusAnimation::setColor(const QColor& color) {
    m_color = color;
    update();
}

void StatusAnimation::setKind(Kind kind) {
    // Setting the same kind again must not replay a picture that has already come to rest.
    if (kind == m_kind) return;
    m_kind = kind;
    m_anim->setDuration(durationOf(kind));
    m_loops = defaultLoops(kind);
    m_anim->setLoopCount(m_loops);
    // A new picture plays from its start.
    if (isVisible()) m_anim->start();
    update();
}

bool StatusAnimation::isRunning() const { return m_anim->state() == QAbstractAnimation::Running; }

void StatusAnimation::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each showing plays the picture anew, also one that had finished before it was hidden.
    m_anim->start();
}

void StatusAnimation::hideEvent(QHideEvent* event) {
    m_anim->stop();
    QWidget::hideEvent(event);
}

void StatusAnimation::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    const QRectF r((width() - side) / 2, (height() - side) / 2, side, side);
    switch (m_kind) {
    case Kind::Loading: paintLoading(p, r); break;
    case Kind::Offline: paintOffline(p, r); break;
    case Kind::Server: paintServer(p, r); break;
    case Kind::NoData: paintNoData(p, r); break;
    }
}

void StatusAnimation::paintLoading(QPainter& p, const QRectF& r) const {
    const qreal w = r.width();
    const QRectF ring = r.adjusted(w * 0.2, w * 0.2, -w * 0.2, -w * 0.2);
    p.setPen(QPen(withAlpha(m_color, 0.15), w * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(ring);
    // The arc grows and shrinks while it turns, like the platform spinners.
    const qreal span = 40 + 220 * (0.5 - 0.5 * std::cos(m_phase * 2 * kPi));
    // Two whole turns in a loop, so the arc at phase 1 lies where it was at phase 0 and the repeat
    // shows no jump.
    const qreal start = -m_phase * 360 * 2;
    p.setPen(QPen(m_color, w * 0.06, Qt::SolidLine, Qt::RoundCap));
    // Qt takes sixteenths of a degree, and negative values run clockwise. The span is 40 degrees
    // at phase 0, 260 at phase 0.5 and 40 again at phase 1.
    p.drawArc(ring, int(start * 16), int(-span * 16));
    // Three dots underneath, lit one after the other.
    for (int i = 0; i < 3; ++i) {
        // The dots run a third of a loop apart: they are brightest at about phase 0.25, 0.58 and
        // 0.92.
        const qreal lit = 0.5 + 0.5 * std::sin((m_phase - i / 3.0) * 2 * kPi);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(m_color, 0.25 + 0.75 * lit));
        p.drawEllipse(QPointF(r.center().x() + (i - 1) * w * 0.08, r.bottom() - w * 0.1), w * 0.025, w * 0.025);
    }
}

void StatusAnimation::paintOffline(QPainter& p, const QRectF& r) const {
    const qreal w = r.width();
    const QPointF base(r.center().x(), r.top() + w * 0.68);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawEllipse(r.center(), w * 0.42, w * 0.42);
    // The signal waves fade out from the inside to the outside.
    for (int i = 1; i <= 3; ++i) {
        const qreal radius = w * 0.11 * i;
        // Wave i is brightest at phase i / 4, so the inner one peaks at 0.25, the middle one at
        // 0.5 and the outer one at 0.75.
        const qreal fade = 0.5 + 0.5 * std::cos((m_phase - i / 4.0) * 2 * kPi);
        p.setPen(QPen(withAlpha(kNavy, 0.25 + 0.6 * fade), w * 0.045, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // From 45 degrees over 90 more: the quarter of the circle that opens upwards from the base
        // dot.
        p.drawArc(QRectF(base.x() - radius, base.y() - radius, 2 * radius, 2 * radius), 45 * 16, 90 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawEllipse(base, w * 0.03, w * 0.03);
    p.setPen(QPen(kRed, w * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + w * 0.27, r.top() + w * 0.27), QPointF(r.right() - w * 0.27, r.bottom() - w * 0.27));
}

void StatusAnimation::paintServer(QPainter& p, const QRectF& r) const {
    const qreal w = r.width();
    const qreal unitH = w * 0.14;
    const QRectF column(r.left() + w * 0.25, r.top() + w * 0.22, w * 0.5, unitH);
    for (int i = 0; i < 3; ++i) {
        // Units follow each other at 0.18 of the width, so the three reach from 0.22 down to 0.72.
        const QRectF unit = column.translated(0, i * (unitH + w * 0.04));
        p.setPen(QPen(kNavy, w * 0.015));
        p.setBrush(kPaper);
        p.drawRoundedRect(unit, w * 0.025, w * 0.025);
        p.setPen(QPen(withAlpha(kNavy, 0.5), w * 0.012));
        for (int s = 0; s < 3; ++s) {
            const qreal y = unit.top() + unit.height() * (0.3 + 0.2 * s);
            p.drawLine(QPointF(unit.left() + w * 0.05, y), QPointF(unit.left() + w * 0.22, y));
        }
        // Each unit's lamp blinks red, out of step with the others.
        const bool on = std::fmod(m_phase * 3 + i * 0.33, 1.0) < 0.5;
        p.setPen(Qt::NoPen);
        // A lamp blinks three times in a loop and is lit for the first half of each blink. At
        // phase 0 the offsets are 0, 0.33 and 0.66, so the first two are lit and the third is dim.
        p.setBrush(on ? kRed : withAlpha(kRed, 0.2));
        p.drawEllipse(QPointF(unit.right() - w * 0.06, unit.center().y()), w * 0.022, w * 0.022);
    }
    const QPointF badge(r.right() - w * 0.24, r.bottom() - w * 0.2);
    // The badge swells to 1.08 and shrinks to 0.92 of its size, and is back at 1 when the loop
    // ends.
    const qreal pulse = 1.0 + 0.08 * std::sin(m_phase * 2 * kPi);
    // The loop above left the painter without a pen, so the badge gets no outline.
    p.setBrush(kRed);
    p.drawEllipse(badge, w * 0.08 * pulse, w * 0.08 * pulse);
    p.setPen(QPen(Qt::white, w * 0.022, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(badge + QPointF(0, -w * 0.035), badge + QPointF(0, w * 0.01));
    // With a round cap the point comes out as a dot as wide as the pen, which completes the
    // exclamation mark.
    p.drawPoint(badge + QPointF(0, w * 0.04));
}

void StatusAnimation::paintNoData(QPainter& p, const QRectF& r) const {
    const qreal w = r.width();
    // An open, empty tray.
    QPainterPath tray;
    tray.moveTo(r.left() + w * 0.18, r.top() + w * 0.55);
    tray.lineTo(r.left() + w * 0.3, r.top() + w * 0.35);
    tray.lineTo(r.right() - w * 0.3, r.top() + w * 0.35);
    tray.lineTo(r.right() - w * 0.18, r.top() + w * 0.55);
    tray.lineTo(r.right() - w * 0.18, r.top() + w * 0.75);
    tray.lineTo(r.left() + w * 0.18, r.top() + w * 0.75);
    tray.closeSubpath();
    p.setPen(QPen(withAlpha(kGrey, 0.9), w * 0.025, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kPaper);
    p.drawPath(tray);
    // The front edge is drawn in two pieces that leave 0.4 to 0.6 of the width open; the lower
    // half circle drawn after them fills that gap as a dip.
    p.drawLine(QPointF(r.left() + w * 0.18, r.top() + w * 0.55), QPointF(r.left() + w * 0.4, r.top() + w * 0.55));
    p.drawLine(QPointF(r.right() - w * 0.4, r.top() + w * 0.55), QPointF(r.right() - w * 0.18, r.top() + w * 0.55));
    p.drawArc(QRectF(r.center().x() - w * 0.1, r.top() + w * 0.47, w * 0.2, w * 0.16), 180 * 16, 180 * 16);
    // A magnifier sweeps over it, finding nothing.
    const qreal dx = std::sin(m_phase * 2 * kPi) * w * 0.14;
    // The lens is centred at phase 0, 0.14 of the width to the right at 0.25 and as far to the
    // left at 0.75.
    const QPointF lens(r.center().x() + dx, r.top() + w * 0.28);
    p.setPen(QPen(kNavy, w * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(withAlpha(Qt::white, 0.6));
    p.drawEllipse(lens, w * 0.08, w * 0.08);
    // The handle starts on the rim: 0.08 times the cosine of 45 degrees is about 0.057.
    p.drawLine(lens + QPointF(w * 0.057, w * 0.057), lens + QPointF(w * 0.13, w * 0.13));
}
