/*
 * Keeps the state of a flat button and paints it by hand. The setters, the hover events and the
 * focus events only change fields and ask for a repaint or a new layout; paintEvent then reads
 * them all to choose the background, the text colour and the positions. sizeHint and paintEvent
 * share the same paddings and gaps, so a change to one needs the same change in the other.
 */
#include "widget/general/bar_button.h"

#include "widget/general/app_icons.h"
#include "widget/general/elided_label.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>
#include <QPainterPath>
#include <QStyle>

namespace {
constexpr int kGap = 6;
}  // namespace

BarButton::BarButton(const QString& text, AppIcon leading, AppIcon trailing, QWidget* parent)
    : QAbstractButton(parent), m_leading(leading), m_trailing(trailing) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void BarButton::setColors(const QColor& foreground, const QColor& hover) {
    m_fg = foreground;
    m_hover = hover;
    update();
}

// With the default sizes and a text 50 wide: 20 + 50 + 4 is 74, a leading icon adds 18 + 6 and a
// trailing one 14 + 3, giving 115.
QSize BarButton::sizeHint() const {
    if (m_iconOnly) return {m_height, m_height};
    // A little slack: elision measures with fractional advances.
    int w = 2 * m_pad + qCeil(QFontMetricsF(font()).horizontalAdvance(text())) + 4;
    if (m_leading != AppIcon::None) w += m_iconSize + kGap;
    if (m_trailing != AppIcon::None) w += m_trailingSize + kGap / 2;
    return {w, m_height};
}

void BarButton::enterEvent(QEnterEvent* e) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(e);
}

void BarButton::leaveEvent(QEvent* e) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(e);
}

// A click or a setFocus call with another reason leaves the flag false, so the button has focus
// without the highlight.
void BarButton::focusInEvent(QFocusEvent* e) {
    m_keyboardFocus = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
                      e->reason() == Qt::ShortcutFocusReason;
    update();
    QAbstractButton::focusInEvent(e);
}

void BarButton::focusOutEvent(QFocusEvent* e) {
    m_keyboardFocus = false;
    update();
    QAbstractButton::focusOutEvent(e);
}

void BarButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect();
    QColor bg = Qt::transparent;
    if (m_tinted) bg = m_hover;
    if (m_hovered || (m_keyboardFocus && hasFocus())) bg = m_hover;
    // Tested last, so pressed or checked wins over hover: the same colour at twice the opacity, 28
    // becoming 56, capped at 255.
    if (isDown() || isChecked()) bg = QColor(m_hover.red(), m_hover.green(), m_hover.blue(), qMin(255, m_hover.alpha() * 2));
    if (bg.alpha() > 0) {
        QPainterPath path;
        path.addRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 8, 8);
        p.fillPath(path, bg);
    }
    const Qt::LayoutDirection dir = layoutDirection();
    QColor fg = isEnabled() ? m_fg : QColor(m_fg.red(), m_fg.green(), m_fg.blue(), 110);
    if (m_iconOnly) {
        const QRect ir(QPoint(0, 0), QSize(m_iconSize, m_iconSize));
        p.drawPixmap(QStyle::alignedRect(dir, Qt::AlignCenter, ir.size(), r),
                     AppIcons::pixmap(m_leading, fg, m_iconSize, dir));
        return;
    }
    // Laid out left to right, then mirrored for right-to-left.
    int x = m_pad;
    // Takes the next w pixels in reading order and moves x past them. Only the returned rectangle
    // is mirrored, so x keeps counting from the start edge in both directions.
    auto place = [&](int w) {
        QRect logical(x, 0, w, r.height());
        x += w;
        return QStyle::visualRect(dir, r, logical);
    };
    if (m_leading != AppIcon::None) {
        const QRect slot = place(m_iconSize);
        p.drawPixmap(QStyle::alignedRect(dir, Qt::AlignCenter, QSize(m_iconSize, m_iconSize), slot),
                     AppIcons::pixmap(m_leading, fg, m_iconSize, dir));
        x += kGap;
    }
    const int trailingW = m_trailing != AppIcon::None ? m_trailingSize + kGap / 2 : 0;
    // At the hinted width of 115 this is 115 - 34 - 10 - 17 = 54, the text and its slack; a
    // narrower button stops at 0 and the text is elided.
    const int textW = qMax(0, r.width() - x - m_pad - trailingW);
    const QRect textRect = place(textW);
    p.setPen(fg);
    p.setFont(font());
    const QString shown = elideToWidth(font(), text(), textW);
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignHCenter | Qt::TextSingleLine, shown);
    if (m_trailing != AppIcon::None) {
        x += kGap / 2;
        const QRect slot = place(m_trailingSize);
        p.drawPixmap(QStyle::alignedRect(dir, Qt::AlignCenter, QSize(m_trailingSize, m_trailingSize), slot),
                     AppIcons::pixmap(m_trailing, fg, m_trailingSize, dir));
    }
}
