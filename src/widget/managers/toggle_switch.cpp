/*
 * Paints a checkable button as a track with a round knob, reading the checked state, focus and
 * layout direction afresh on each paint. QAbstractButton does the toggling and signalling.
 */
#include "widget/managers/toggle_switch.h"

#include "widget/general/kit_palette.h"

#include <QPainter>

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The virtual call resolves to this class's own sizeHint() here, giving 44 × 24.
    setFixedSize(sizeHint());
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 3, -1, -3);
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? KitPalette::green : KitPalette::alpha(KitPalette::grey, 0.45));
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    // At 44 × 24 the knob is 20 wide, at x = 22 on the right or x = 2 on the left.
    const qreal d = height() - 4;
    // On: the knob at the reading end (the left in Arabic).
    const bool atRight = isChecked() == (layoutDirection() == Qt::LeftToRight);
    // The two tests compare equal for on in left-to-right and for off in right-to-left, and both
    // put the knob on the right.
    const QRectF knob(atRight ? width() - d - 2 : 2, 2, d, d);
    p.setBrush(Qt::white);
    p.setPen(QPen(KitPalette::alpha(KitPalette::darkNavy, 0.15), 1));
    p.drawEllipse(knob);
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(KitPalette::gold, 1.5));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), height() / 2.0, height() / 2.0);
    }
}
