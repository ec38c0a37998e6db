#include "app/zoomable_content.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QScrollBar>

ZoomableContent::ZoomableContent(QWidget* page, QWidget* parent) : QGraphicsView(parent), m_page(page) {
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
}

void ZoomableContent::setZoomFactor(double z) {
    if (z <= 0) return;
    m_zoom = z;
    relayout();
}

void ZoomableContent::resizeEvent(QResizeEvent* e) {
    QGraphicsView::resizeEvent(e);
    relayout();
}

void ZoomableContent::relayout() {
    const QSize vp = viewport()->size();
    m_proxy->setScale(1.0);
    m_proxy->setPos(0, 0);
    m_proxy->resize(vp.width(), vp.height());
    m_proxy->setScale(m_zoom);
    scene()->setSceneRect(0, 0, m_zoom * vp.width(), m_zoom * vp.height());
}
