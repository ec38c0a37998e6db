/*
 * Shows one payment kind as a bordered frame and reports a tap through the callback given at
 * construction. A tap does not highlight the frame by itself: it only passes the value on, and the
 * look changes when setCurrent is called with the chosen kind.
 */
#include "widget/sales/payment/payment_kind_option.h"

#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

PaymentKindOption::PaymentKindOption(const QColor& color, AppIcon picture, const QString& label, const QString& value,
                                     std::function<void(const QString&)> onTap, QWidget* parent)
    : QFrame(parent), m_color(color), m_value(value), m_onTap(std::move(onTap)) {
    setObjectName(QStringLiteral("kind_") + value);
    setCursor(Qt::PointingHandCursor);
    auto* col = paddedColumn(this, 8, 6);
    auto* image = new QLabel;
    image->setPixmap(AppIcons::pixmap(picture, color, 60));
    image->setFixedSize(60, 60);
    image->setAlignment(Qt::AlignCenter);
    col->addWidget(image, 0, Qt::AlignHCenter);
    m_label = new QLabel(label);
    m_label->setAlignment(Qt::AlignCenter);
    col->addWidget(m_label);
    // Gives the frame its first style sheet; a non-empty value does not match the empty kind and
    // so starts out plain.
    setCurrent(QString());
}

void PaymentKindOption::setCurrent(const QString& kind) {
    m_highlighted = kind == m_value;
    const QString colour = KitPalette::css(m_color);
    // The selector names the class, so the border and background stay off the labels inside, which
    // are QFrames too.
    setStyleSheet(m_highlighted
                      ? QStringLiteral("PaymentKindOption { background: %1; border: 4px solid %2; border-radius: 12px; }")
                            .arg(KitPalette::css(KitPalette::alpha(m_color, 0.12)), colour)
                      : QStringLiteral("PaymentKindOption { background: white; border: 2px solid %1; border-radius: 12px; }")
                            .arg(KitPalette::css(KitPalette::line)));
    m_label->setStyleSheet(m_highlighted ? QStringLiteral("font-weight: bold; color: %1;").arg(colour)
                                         : KitPalette::textSheet(KitPalette::darkNavy));
}

void PaymentKindOption::mouseReleaseEvent(QMouseEvent* e) {
    // The release must still lie inside the frame, so a press dragged off it does not choose the
    // kind.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_onTap) {
        m_onTap(m_value);
        return;
    }
    QFrame::mouseReleaseEvent(e);
}
