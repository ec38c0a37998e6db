/*
 * Paints one dashboard card entirely by hand: a tinted icon box, a title of at most two lines and
 * an "Open" pill with an arrow. animateIn() drives a progress value that paintEvent() turns into
 * opacity and scale, and the hover flag and keyboard focus change the border, so each change of
 * state only asks for a repaint. Most sizes follow the card's shorter side within fixed limits.
 */
#include "widget/home/home_card_tile.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QEasingCurve>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QVariantAnimation>

namespace {

// The title broken into at most two lines of width, the second cut with an
// ellipsis when the rest does not fit.
QStringList homeCardTitleLines(const QString& text, const QFont& font, qreal width) {
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    // Breaks between words where it can and inside a word too long for the line, so a single long
    // word still wraps.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == 1) {
            // The second line takes all the text left, not just what the layout would fit on it,
            // so that elidedText() can see there is more and add the ellipsis.
            const QString rest = text.mid(line.textStart()).trimmed();
            lines.append(QFontMetrics(font).elidedText(rest, Qt::ElideRight, int(width)));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

}  // namespace

HomeCardTile::HomeCardTile(const QString& title, AppIcon icon, const QColor& color, std::function<void()> onOpen,
                           QWidget* parent)
    : TapTarget(std::move(onOpen), parent), m_title(title), m_icon(icon), m_color(color) {
    setObjectName(QStringLiteral("HomeCardTile"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(title);
    setToolTip(title);
}

void HomeCardTile::animateIn(int position) {
    if (!m_entrance) {
        m_entrance = new QVariantAnimation(this);
        m_entrance->setStartValue(0.0);
        m_entrance->setEndValue(1.0);
        m_entrance->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_entrance, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_progress = v.toDouble();
            update();
        });
    }
    // start() does nothing on a running animation, so stopping first lets a repeated call begin
    // the entrance again.
    m_entrance->stop();
    m_entrance->setDuration(entranceDurationMs(position));
    // Set before the start so that no repaint can show the card at its former progress.
    m_progress = 0.0;
    m_entrance->start();
}

void HomeCardTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF full = QRectF(rect()).adjusted(1, 1, -1, -1);
    // Grows from 85% to full size: halfway through, the scale is 0.925.
    const qreal scale = 0.85 + 0.15 * m_progress;
    p.setOpacity(qBound(0.0, m_progress, 1.0));
    // Moving the centre to the origin and back makes the card grow about its own middle instead of
    // its top left corner.
    p.translate(full.center());
    p.scale(scale, scale);
    p.translate(-full.center());

    QPainterPath card;
    card.addRoundedRect(full, 12, 12);
    p.fillPath(card, Qt::white);
    // Focus alone colours the border but leaves it thin; hovering also thickens it.
    p.setPen(QPen(m_hover || hasFocus() ? KitPalette::alpha(m_color, 0.7) : KitPalette::line, m_hover ? 1.6 : 1.0));
    p.drawPath(card);

    const qreal side = qMin(full.width(), full.height());
    // A side of 150 gives a box of 48; a side of 80 would give 25.6 and is raised to 28, and 200
    // would give 64 and is held at 56.
    const qreal iconBox = qBound(28.0, side * 0.32, 56.0);
    const QRectF iconRect(full.center().x() - iconBox / 2, full.top() + side * 0.12, iconBox, iconBox);
    QPainterPath tile;
    tile.addRoundedRect(iconRect, iconBox * 0.25, iconBox * 0.25);
    p.fillPath(tile, KitPalette::alpha(m_color, 0.12));
    const int glyph = int(iconBox * 0.55);
    p.drawPixmap(QRectF(iconRect.center().x() - glyph / 2.0, iconRect.center().y() - glyph / 2.0, glyph, glyph),
                 AppIcons::pixmap(m_icon, m_color, glyph, layoutDirection()), QRectF());

    QFont titleFont = font();
    titleFont.setBold(true);
    // The fraction is cut off before the limits apply: a side of 150 gives 12.75, so 12 pixels,
    // while 200 gives 17 and is held at 15.
    titleFont.setPixelSize(qBound(11, int(side * 0.085), 15));
    const qreal textWidth = full.width() - 16;
    const QStringList lines = homeCardTitleLines(m_title, titleFont, textWidth);
    const QFontMetricsF fm(titleFont);
    p.setFont(titleFont);
    p.setPen(KitPalette::darkNavy);
    qreal y = iconRect.bottom() + side * 0.07;
    for (const QString& line : lines) {
        p.drawText(QRectF(full.left() + 8, y, textWidth, fm.height()), Qt::AlignHCenter | Qt::AlignVCenter, line);
        y += fm.height();
    }

    QFont pillFont = font();
    pillFont.setPixelSize(11);
    const QString open = translateDatabase(QStringLiteral("فتح"), QStringLiteral("Open"));
    const QFontMetricsF pm(pillFont);
    const qreal arrow = 12;
    // The 22 spare pixels are 8 outside the arrow, 2 between it and the text's box, 4 of slack in
    // that box and 8 on its far side. Changing one of these means changing the text and arrow
    // offsets below as well.
    const qreal pillW = pm.horizontalAdvance(open) + arrow + 22;
    const qreal pillH = 22;
    const QRectF pill(full.center().x() - pillW / 2, full.bottom() - pillH - side * 0.07, pillW, pillH);
    QPainterPath pillPath;
    pillPath.addRoundedRect(pill, pillH / 2, pillH / 2);
    p.fillPath(pillPath, KitPalette::alpha(m_color, 0.1));
    p.setFont(pillFont);
    p.setPen(m_color);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF textRect = pill.adjusted(rtl ? arrow + 10 : 8, 0, rtl ? -8 : -(arrow + 10), 0);
    p.drawText(textRect, Qt::AlignCenter, open);
    const QPixmap forward = AppIcons::forwardPixmap(m_color, int(arrow), layoutDirection());
    // The arrow stands at the reading end of the pill, left in a right-to-left layout, in the
    // space textRect leaves free.
    const qreal ax = rtl ? pill.left() + 8 : pill.right() - 8 - arrow;
    p.drawPixmap(QRectF(ax, pill.center().y() - arrow / 2, arrow, arrow), forward, QRectF());
}

void HomeCardTile::keyPressEvent(QKeyEvent* e) {
    // Without an action to run, the key goes on to QWidget, which ignores it so that a parent can
    // handle it.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) && hasTap()) {
        tap();
        return;
    }
    QWidget::keyPressEvent(e);
}

void HomeCardTile::enterEvent(QEnterEvent* e) {
    m_hover = true;
    update();
    QWidget::enterEvent(e);
}

void HomeCardTile::leaveEvent(QEvent* e) {
    m_hover = false;
    update();
    QWidget::leaveEvent(e);
}
