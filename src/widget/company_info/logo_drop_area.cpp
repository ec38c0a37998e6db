#include "widget/company_info/logo_drop_area.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
constexpr int kDropIconSize = 56;
constexpr int kDropRisePixels = 4;
constexpr int kDropRiseMs = 2000;
constexpr int kDropRiseLoops = 2;
}  // namespace

LogoDropArea::LogoDropArea(QWidget* parent) : QFrame(parent), m_rise(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("logoDropArea"));
    setAcceptDrops(true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QFrame#logoDropArea { background: %1; border: 2px solid %2; border-radius: 14px; }")
                      .arg(KitPalette::cream.name(), KitPalette::line.name()));
    auto* v = paddedColumn(this, {16, 16 + kDropIconSize + 12, 16, 16}, 6);
    auto* drag = new QLabel(txt("362"), this);
    drag->setObjectName(QStringLiteral("dropTitle"));
    drag->setAlignment(Qt::AlignCenter);
    drag->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 15px; border: none;")
                            .arg(KitPalette::darkNavy.name()));
    v->addWidget(drag);
    auto* click = new QLabel(txt("363"), this);
    click->setAlignment(Qt::AlignCenter);
    click->setStyleSheet(QStringLiteral("color: %1; border: none;").arg(KitPalette::grey.name()));
    v->addWidget(click);
    auto* chip = new QLabel(txt("364"), this);
    chip->setAlignment(Qt::AlignCenter);
    chip->setStyleSheet(QStringLiteral("color: %1; background: %2; border: none; border-radius: 8px; padding: 2px 10px;")
                            .arg(KitPalette::navy.name(), KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.08))));
    v->addWidget(chip, 0, Qt::AlignHCenter);
    v->addStretch();

    m_rise->setDuration(kDropRiseMs);
    m_rise->setStartValue(0.0);
    m_rise->setKeyValueAt(0.5, qreal(kDropRisePixels));
    m_rise->setEndValue(0.0);
    // A few rises when the area appears, then the arrow rests: a page left
    // open must not keep the processor busy. Hidden, it does not run.
    m_rise->setLoopCount(kDropRiseLoops);
    connect(m_rise, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_offset = v.toReal();
        update();
    });
}

void LogoDropArea::showEvent(QShowEvent* e) {
    QFrame::showEvent(e);
    m_rise->start();
}

void LogoDropArea::hideEvent(QHideEvent* e) {
    m_rise->stop();
    m_offset = 0;
    QFrame::hideEvent(e);
}

void LogoDropArea::mousePressEvent(QMouseEvent* e) {
    // Taken, so that the release comes back here.
    if (e->button() == Qt::LeftButton) {
        e->accept();
        return;
    }
    QFrame::mousePressEvent(e);
}

void LogoDropArea::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void LogoDropArea::dragMoveEvent(QDragMoveEvent* e) {
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void LogoDropArea::dropEvent(QDropEvent* e) {
    QStringList paths;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile()) paths.append(u.toLocalFile());
    e->acceptProposedAction();
    if (onDrop) onDrop(paths);
}

void LogoDropArea::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) onClick();
    QFrame::mouseReleaseEvent(e);
}

void LogoDropArea::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    const QPixmap icon = AppIcons::pixmap(AppIcon::ArrowUpCircle, KitPalette::navy, kDropIconSize);
    p.drawPixmap(QPointF((width() - kDropIconSize) / 2.0, 16 + kDropRisePixels - m_offset), icon);
}
