/*
 * Shows which page of the login log is open and asks the controller to move to the previous or the
 * next one. A click only calls the controller. Nothing here listens for its changes, so refresh()
 * has to be called after the page moves for the label and the buttons to follow. The arrows are
 * kept apart from that: they are redrawn when Qt reports a new layout direction.
 */
#include "widget/login_log/login_log_pagination_bar.h"

#include "controller/login_log/login_log_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

LoginLogPaginationBar::LoginLogPaginationBar(LoginLogController* controller, bool arabicOnly, QWidget* parent)
    : QWidget(parent), m_c(controller), m_arabicOnly(arabicOnly) {
    setObjectName(QStringLiteral("loginLogPages"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 4, 0, 4);
    h->addStretch();
    // In reading order: previous, the label, next. The arrows point along the reading direction.
    m_prev = new QToolButton(this);
    m_prev->setObjectName(QStringLiteral("loginLogPrev"));
    m_next = new QToolButton(this);
    m_next->setObjectName(QStringLiteral("loginLogNext"));
    // Both buttons must exist by now, since pointArrows() sets an icon on each.
    pointArrows();
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("loginLogPageLabel"));
    m_label->setStyleSheet(QStringLiteral("color: %1; padding: 0 12px;").arg(KitPalette::darkNavy.name()));
    h->addWidget(m_prev);
    h->addWidget(m_label);
    h->addWidget(m_next);
    h->addStretch();
    connect(m_prev, &QToolButton::clicked, this, [this] {
        if (m_c) m_c->prevPage();
    });
    connect(m_next, &QToolButton::clicked, this, [this] {
        if (m_c) m_c->nextPage();
    });
    refresh();
}

QString LoginLogPaginationBar::text() const { return m_label->text(); }

// Without a controller the label stays empty and the buttons are left as they are; the click
// handlers then do nothing.
void LoginLogPaginationBar::refresh() {
    if (!m_c) return;
    // currentPage() counts from 0, so the first page of three gives "1" here and "3" below.
    const QString n = QString::number(m_c->currentPage() + 1);
    const QString m = QString::number(m_c->totalPages());
    if (m_arabicOnly) m_label->setText(QStringLiteral("صفحة ") + n + QStringLiteral(" من ") + m);
    else
        m_label->setText(translateDatabase(QStringLiteral("صفحة"), QStringLiteral("Page")) + QLatin1Char(' ') + n +
                         QLatin1Char(' ') + translateDatabase(QStringLiteral("من"), QStringLiteral("of")) + QLatin1Char(' ') + m);
    m_prev->setEnabled(m_c->canGoPrev());
    m_next->setEnabled(m_c->canGoNext());
}

void LoginLogPaginationBar::pointArrows() {
    // Drawn for the direction the bar has now: it is made before it joins
    // its page, whose direction it then takes.
    const Qt::LayoutDirection dir = layoutDirection();
    // m_arrowsFor starts as LayoutDirectionAuto, which layoutDirection() does not return, so the
    // first call draws the icons. Later calls redraw only when the direction differs from the one
    // last drawn.
    if (dir == m_arrowsFor) return;
    m_arrowsFor = dir;
    m_prev->setIcon(AppIcons::icon(AppIcon::ArrowBack, KitPalette::navy, 20, dir));
    m_next->setIcon(AppIcons::icon(AppIcon::ArrowBack, KitPalette::navy, 20,
                                   dir == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft));
}

void LoginLogPaginationBar::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LayoutDirectionChange) pointArrows();
}
