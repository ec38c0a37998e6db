#pragma once

#include <QGraphicsView>

class QGraphicsProxyWidget;

// Lays the page out at the window's size, scales it as a whole about its
// top-left corner and lets the scaled page scroll in both directions. A page
// that needs more room than the window has keeps its minimum size and
// scrolls. Whenever the zoom or the reading direction changes, the view
// returns to the reading start: the top right corner in Arabic.
class ZoomableContent : public QGraphicsView {
    Q_OBJECT
public:
    explicit ZoomableContent(QWidget* page, QWidget* parent = nullptr);
    void setZoomFactor(double z);
    double zoomFactor() const { return m_zoom; }
    QWidget* page() const { return m_page; }
    QGraphicsProxyWidget* proxy() const { return m_proxy; }
    // Shows the reading start of the page (after a language switch).
    void scrollToReadingStart();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relayout();
    void followPageDirection();
    QWidget* m_page;
    QGraphicsProxyWidget* m_proxy = nullptr;
    double m_zoom = 1.0;
};
