#include "widget/company_info/logo_preview.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
constexpr int kPreviewBarHeight = 40;
constexpr int kPreviewBadge = 32;
constexpr int kPreviewGrowMs = 600;
}  // namespace

LogoPreview::LogoPreview(QWidget* parent) : QFrame(parent), m_grow(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("logoPreview"));
    setStyleSheet(QStringLiteral("QFrame#logoPreview { background: white; border: 3px solid %1; border-radius: 14px; }")
                      .arg(KitPalette::navy.name()));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(3, 3, 3, 3);
    v->addStretch();
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("uploadedBar"));
    bar->setFixedHeight(kPreviewBarHeight);
    bar->setStyleSheet(QStringLiteral("QFrame#uploadedBar { background: %1; border: none; }")
                           .arg(KitPalette::css(KitPalette::alpha(KitPalette::green, 0.85))));
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(12, 0, 12, 0);
    h->addWidget(AppIcons::label(AppIcon::Badge, Qt::white, 18, bar));
    auto* text = new QLabel(txt("361"), bar);
    text->setObjectName(QStringLiteral("uploadedText"));
    text->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    h->addWidget(text, 1);
    h->addWidget(AppIcons::label(AppIcon::CheckCircle, Qt::white, 18, bar));
    v->addWidget(bar);

    m_grow->setDuration(kPreviewGrowMs);
    m_grow->setStartValue(0.0);
    m_grow->setEndValue(1.0);
    m_grow->setEasingCurve(QEasingCurve::OutBack);
    connect(m_grow, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_badge = v.toReal();
        update();
    });
}

void LogoPreview::setPicture(const QPixmap& picture) {
    m_picture = picture;
    m_grow->stop();
    m_badge = 0;
    m_grow->start();
    update();
}

void LogoPreview::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect room = rect().adjusted(8, 8, -8, -8 - kPreviewBarHeight);
    if (!m_picture.isNull() && room.isValid()) {
        const QSize s = m_picture.size().scaled(room.size(), Qt::KeepAspectRatio);
        const QRect target(room.center().x() - s.width() / 2, room.center().y() - s.height() / 2, s.width(), s.height());
        p.drawPixmap(target, m_picture);
    }
    if (m_badge > 0) {
        const qreal d = kPreviewBadge * m_badge;
        const QRectF badge(width() - 12 - kPreviewBadge / 2.0 - d / 2, 12 + kPreviewBadge / 2.0 - d / 2, d, d);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(KitPalette::green);
        p.drawEllipse(badge);
        const int icon = qMax(1, int(d * 0.6));
        p.drawPixmap(QPointF(badge.center().x() - icon / 2.0, badge.center().y() - icon / 2.0),
                     AppIcons::pixmap(AppIcon::CheckCircle, Qt::white, icon));
    }
}
