/*
 * Draws a push button by hand in two states, idle and busy. The constructor keeps the label, icon
 * and text colour, since setBusy empties the button's own text and icon and later restores them
 * from these copies. paintEvent reads the button's current text and icon, so a busy button paints
 * as a bare face under the ring, a child widget that placeSpinner centres again on each resize.
 */
#include "widget/auth/busy_button.h"

#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/status_animation.h"

#include <QStyleOptionButton>
#include <QStylePainter>

BusyButton::BusyButton(const QString& text, const QColor& color, int height, AppIcon icon, Style style, QWidget* parent)
    : QPushButton(text, parent), m_label(text), m_spinner(new StatusAnimation(StatusAnimation::Kind::Loading, 22, this)) {
    setFixedHeight(height);
    // Enter belongs to the fields (each page decides what it does); inside a
    // dialog an automatic default button would act a second time.
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const bool filled = style == Style::Filled;
    const QColor fg = filled ? QColor(Qt::white) : color;
    m_fg = fg;
    if (icon != AppIcon::None) {
        // Drawn at 20 pixels, the size paintEvent reserves for it, and kept so that setBusy(false)
        // can put it back.
        m_icon = AppIcons::icon(icon, fg, 20, layoutDirection());
        setIcon(m_icon);
    }
    QFont f = font();
    f.setBold(true);
    setFont(f);
    const QString bg = filled ? KitPalette::css(color) : QStringLiteral("transparent");
    const QString border = filled ? QStringLiteral("none") : QStringLiteral("1.5px solid ") + KitPalette::css(color);
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: %3; border-radius: 10px; padding: 0 16px; }"
                                 "QPushButton:disabled { background: %4; color: %2; }"
                                 "QPushButton:hover:!disabled { background: %5; }")
                      .arg(bg, KitPalette::css(fg), border,
                           filled ? KitPalette::css(KitPalette::alpha(color, 0.6)) : QStringLiteral("transparent"),
                           filled ? KitPalette::css(color.darker(110)) : KitPalette::css(KitPalette::alpha(color, 0.08))));
    // A child that is not hidden explicitly would appear together with the button.
    m_spinner->hide();
}

// Ending the busy state also enables the button, whatever its state was before, and brings back
// the constructor's label over any text set since.
void BusyButton::setBusy(bool busy) {
    m_busy = busy;
    setEnabled(!busy);
    setText(busy ? QString() : m_label);
    setIcon(busy ? QIcon() : m_icon);
    m_spinner->setVisible(busy);
    placeSpinner();
}

void BusyButton::resizeEvent(QResizeEvent* e) {
    QPushButton::resizeEvent(e);
    placeSpinner();
}

void BusyButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the button's face; its content is drawn below.
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, option);
    if (text().isEmpty() && icon().isNull()) return;

    constexpr int kGap = 8;
    const QSize iconSize = icon().isNull() ? QSize() : QSize(20, 20);
    // The same 16 pixels at each side as the style sheet's padding, which does not reach content
    // drawn by hand.
    const QRect room = rect().adjusted(16, 0, -16, 0);
    const int iconSpace = icon().isNull() ? 0 : iconSize.width() + (text().isEmpty() ? 0 : kGap);
    // The icon's space comes off first, so a long label is cut with an ellipsis and the icon stays
    // whole. At 200 pixels wide the room is 168; an icon and its gap take 28, leaving 140 for the
    // label.
    const QString label = fontMetrics().elidedText(text(), Qt::ElideRight, qMax(0, room.width() - iconSpace));
    const int total = iconSpace + fontMetrics().horizontalAdvance(label);
    // Laid out left to right, then mirrored as a whole for right to left.
    const int start = room.left() + qMax(0, (room.width() - total) / 2);
    if (!icon().isNull()) {
        // With that width and a label of 80, the total is 108 and the icon starts at 16 + 30 = 46;
        // right to left it is mirrored to 134.
        const QRect logical(start, (height() - iconSize.height()) / 2, iconSize.width(), iconSize.height());
        icon().paint(&p, QStyle::visualRect(layoutDirection(), rect(), logical), Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    const QRect textLogical(start + iconSpace, 0, total - iconSpace, height());
    p.setPen(m_fg);
    p.drawText(QStyle::visualRect(layoutDirection(), rect(), textLogical), Qt::AlignCenter | Qt::TextSingleLine, label);
}

void BusyButton::placeSpinner() {
    m_spinner->move((width() - m_spinner->width()) / 2, (height() - m_spinner->height()) / 2);
}
