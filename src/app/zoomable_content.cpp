#include "app/zoomable_content.h"

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QScrollBar>

ZoomableContent::ZoomableContent(QWidget* page, QWidget* parent) : QGraphicsView(parent), m_page(page) {
    setObjectName(QStringLiteral("zoomFrame"));
    auto* scene = new QGraphicsScene(this);
    setScene(scene);
    m_proxy = scene->addWidget(page);
    m_proxy->setTransformOriginPoint(0, 0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The frame's own geometry is fixed to the top-left; the page inside
    // follows the interface direction.
    setLayoutDirection(Qt::LeftToRight);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    // A page that grows its minimum size (a new route, a longer form) must
    // become reachable without waiting for the window to be resized.
    page->installEventFilter(this);
    followPageDirection();
}

void ZoomableContent::followPageDirection() {
    // The proxy paints the page with its own direction: left behind, every
    // text of the page would be drawn in the language it started in (an
    // English "+ Add" as "Add +", an Arabic "-107.44" as "107.44-").
    if (m_proxy->layoutDirection() != m_page->layoutDirection()) m_proxy->setLayoutDirection(m_page->layoutDirection());
}

void ZoomableContent::setZoomFactor(double z) {
    if (z <= 0) return;
    m_zoom = z;
    relayout();
    scrollToReadingStart();
}

void ZoomableContent::scrollToReadingStart() {
    QScrollBar* h = horizontalScrollBar();
    h->setValue(m_page->layoutDirection() == Qt::RightToLeft ? h->maximum() : h->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void ZoomableContent::resizeEvent(QResizeEvent* e) {
    QGraphicsView::resizeEvent(e);
    relayout();
}

bool ZoomableContent::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_page) {
        if (event->type() == QEvent::LayoutRequest) {
            relayout();
        } else if (event->type() == QEvent::LayoutDirectionChange) {
            followPageDirection();
            scrollToReadingStart();
        }
    }
    return QGraphicsView::eventFilter(watched, event);
}

void ZoomableContent::relayout() {
    const QSize vp = viewport()->size();
    // Laid out at the window's size, or at the page's minimum where that is
    // larger: the rest is reached with the scroll bars.
    const QSize need = m_page->minimumSizeHint().expandedTo(m_page->minimumSize());
    const QSize size(qMax(vp.width(), need.width()), qMax(vp.height(), need.height()));
    const QRectF scaled(0, 0, m_zoom * size.width(), m_zoom * size.height());
    if (m_proxy->size() == QSizeF(size) && qFuzzyCompare(m_proxy->scale(), m_zoom) && scene()->sceneRect() == scaled)
        return;
    // A view left at the reading start stays there when the window is
    // resized: in Arabic that start is the right end, which moves.
    QScrollBar* h = horizontalScrollBar();
    const bool rtl = m_page->layoutDirection() == Qt::RightToLeft;
    const bool atStart = h->value() == (rtl ? h->maximum() : h->minimum());
    m_proxy->setScale(1.0);
    m_proxy->setPos(0, 0);
    m_proxy->resize(size.width(), size.height());
    m_proxy->setScale(m_zoom);
    scene()->setSceneRect(scaled);
    if (atStart) h->setValue(rtl ? h->maximum() : h->minimum());
}
