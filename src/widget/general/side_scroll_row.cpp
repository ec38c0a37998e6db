/*
 * Puts widgets side by side in a scroll area whose own bars are hidden, with an arrow button at
 * either end. Wheel and arrow clicks both end in scrollBy, which moves the hidden horizontal bar.
 * That bar holds the only record of the position: its value and range signals lead back to
 * updateArrows, which shows or hides the arrows. Resizes and layout changes in the content lead
 * there as well.
 */
#include "widget/general/side_scroll_row.h"

#include "widget/general/bar_button.h"
#include "widget/general/padded_box.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

SideScrollRow::SideScrollRow(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* outer = paddedRow(this, 0, 0);
    // The arrows are drawn pointing along the reading direction of their end.
    m_before = new BarButton(QString(), AppIcon::ArrowBack, AppIcon::None, this);
    m_after = new BarButton(QString(), AppIcon::ArrowBack, AppIcon::None, this);
    for (BarButton* b : {m_before, m_after}) {
        b->setIconOnly(true);
        b->setIconSize(14);
        b->setHeight(28);
        b->setFixedSize(24, 28);
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
    }
    mirrorEndArrow();
    m_area = new QScrollArea(this);
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setWidgetResizable(true);
    m_area->setObjectName(QStringLiteral("sideScrollArea"));
    m_area->setStyleSheet(QStringLiteral("QScrollArea#sideScrollArea, QScrollArea#sideScrollArea > QWidget, "
                                         "QScrollArea#sideScrollArea > QWidget > QWidget { background: transparent; }"));
    m_content = new QWidget;
    m_row = paddedRow(m_content, 0, 2);
    // This stretch has to stay the last item: it packs the widgets at the reading start, and
    // addWidget counts on it being there.
    m_row->addStretch();
    // The scroll area takes ownership of the content, which was made without a parent.
    m_area->setWidget(m_content);
    m_content->installEventFilter(this);
    outer->addWidget(m_before);
    outer->addWidget(m_area, 1);
    outer->addWidget(m_after);
    connect(m_before, &QAbstractButton::clicked, this, [this] { scrollBy(-160); });
    connect(m_after, &QAbstractButton::clicked, this, [this] { scrollBy(160); });
    connect(m_area->horizontalScrollBar(), &QScrollBar::valueChanged, this, &SideScrollRow::updateArrows);
    connect(m_area->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &SideScrollRow::updateArrows);
}

void SideScrollRow::setArrowColor(const QColor& c) {
    for (BarButton* b : {m_before, m_after}) b->setColors(c, QColor(c.red(), c.green(), c.blue(), 30));
}

void SideScrollRow::addWidget(QWidget* w) {
    // Inserts just before the trailing stretch: with two widgets in the row count() is 3, so the
    // new one goes in at index 2.
    m_row->insertWidget(m_row->count() - 1, w);
    m_widgets.append(w);
    // A widget that clear() took out was hidden there, so it needs showing when it is added again.
    w->show();
}

// The widgets come out hidden and without a parent, so from here on the caller has to delete them
// or add them again.
void SideScrollRow::clear() {
    for (QWidget* w : m_widgets) {
        m_row->removeWidget(w);
        w->hide();
        w->setParent(nullptr);
    }
    m_widgets.clear();
}

void SideScrollRow::ensureVisible(QWidget* w) {
    // Widgets outside the row are ignored; the others keep a margin of 24 px at the sides, so that
    // part of the neighbour shows too.
    if (m_widgets.contains(w)) m_area->ensureWidgetVisible(w, 24, 0);
}

bool SideScrollRow::overflows() const { return m_area->horizontalScrollBar()->maximum() > 0; }

void SideScrollRow::scrollBy(int dx) {
    // The bar counts from the reading start in both directions.
    QScrollBar* bar = m_area->horizontalScrollBar();
    bar->setValue(bar->value() + dx);
}

void SideScrollRow::updateArrows() {
    const QScrollBar* bar = m_area->horizontalScrollBar();
    m_before->setVisible(bar->maximum() > 0 && bar->value() > bar->minimum());
    m_after->setVisible(bar->maximum() > 0 && bar->value() < bar->maximum());
}

void SideScrollRow::wheelEvent(QWheelEvent* e) {
    const QPoint d = e->angleDelta();
    // The stronger axis wins, so a sideways swipe and an ordinary wheel both scroll the row.
    const int delta = qAbs(d.x()) > qAbs(d.y()) ? d.x() : d.y();
    if (delta == 0 || !overflows()) {
        // An ignored event goes on to the parent, so a page around a row that fits can still
        // scroll.
        e->ignore();
        return;
    }
    // One usual wheel notch is 120, which moves the row by 60 px; turning the wheel up goes
    // towards the start.
    scrollBy(-delta / 2);
    e->accept();
}

void SideScrollRow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    updateArrows();
}

bool SideScrollRow::eventFilter(QObject* o, QEvent* e) {
    // The filter sees the request before the content has acted on it, so the bar's range may still
    // be the old one. The queued call looks at it later.
    if (o == m_content && e->type() == QEvent::LayoutRequest) QMetaObject::invokeMethod(this, &SideScrollRow::updateArrows, Qt::QueuedConnection);
    return QWidget::eventFilter(o, e);
}

void SideScrollRow::mirrorEndArrow() {
    // The end arrow is the back arrow turned round.
    m_after->setLayoutDirection(layoutDirection() == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
}

void SideScrollRow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LayoutDirectionChange) mirrorEndArrow();
    QWidget::changeEvent(e);
}
