#include "app/zoomable_content.h"

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

namespace {

// The page's stand-in in the scene. It takes every press, as a window does:
// the scene sends the release only to the item that accepted the press, and
// the proxy hands it on to the widget that got the press. Without this a
// widget that acts on release (a card, a tile, a date box) and leaves its
// press to the base class, which ignores it, never heard of the release.
class PageProxy : public QGraphicsProxyWidget {
public:
    using QGraphicsProxyWidget::QGraphicsProxyWidget;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override {
        QGraphicsProxyWidget::mousePressEvent(e);
        e->accept();
    }
};

}  // namespace

ZoomableContent::ZoomableContent(QWidget* page, QWidget* parent) : QGraphicsView(parent), m_page(page) {
    setObjectName(QStringLiteral("zoomFrame"));
    auto* scene = new QGraphicsScene(this);
    setScene(scene);
    m_proxy = new PageProxy;
    m_proxy->setWidget(page);
    // A proxy takes the focus from a wheel turn by default, and with it the
    // page's last focused field regains the focus: a drop-down chosen from
    // its list a while ago would then take the turn meant to scroll the
    // form. Only a click or Tab focuses the page.
    m_proxy->setFocusPolicy(Qt::StrongFocus);
    scene->addItem(m_proxy);
    m_proxy->setTransformOriginPoint(0, 0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Bars only when a page needs more room than the window gives it at
    // this zoom; a page that fits never scrolls the window with its menu.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
    // Laid out at the window's size divided by the zoom, so that scaled it
    // fills the window exactly: the frame's top bar keeps its right end in
    // view at every zoom and nothing is left empty. A page whose minimum is
    // larger than that keeps its minimum and the window scrolls; the
    // frame's pages keep theirs small and scroll inside their own card.
    const QSize need = m_page->minimumSizeHint().expandedTo(m_page->minimumSize());
    // The view decides on its bars with the style's extent, which may be
    // wider than the theme's bars: plan with the larger of the two.
    QStyleOption opt;
    opt.initFrom(this);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, &opt, this);
    const int barH = qMax(extent, horizontalScrollBar()->sizeHint().height());
    const int barW = qMax(extent, verticalScrollBar()->sizeHint().width());
    QSize avail = contentsRect().size();
    // Rounded up, less a hair for the factor's binary rounding: a page one
    // pixel short would leave a line of background at the edge.
    auto fitting = [this](QSize a) {
        return QSize(qCeil(a.width() / m_zoom - 0.01), qCeil(a.height() / m_zoom - 0.01));
    };
    QSize size = fitting(avail).expandedTo(need);
    for (int pass = 0; pass < 2; ++pass) {
        QSize a = contentsRect().size();
        if (size.height() * m_zoom > a.height() + 1) a.rwidth() -= barW;
        if (size.width() * m_zoom > a.width() + 1) a.rheight() -= barH;
        if (a == avail) break;
        avail = a;
        size = fitting(avail).expandedTo(need);
    }
    const bool overW = size.width() * m_zoom > avail.width() + 1;
    const bool overH = size.height() * m_zoom > avail.height() + 1;
    // Where the scaled page fits, the scene is the view's own size, so that
    // the rounding above never brings a bar with it.
    const QRectF scaled(0, 0, overW ? m_zoom * size.width() : avail.width(),
                        overH ? m_zoom * size.height() : avail.height());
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
