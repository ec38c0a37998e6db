#include "widget/general/fitting_scroll_area.h"

#include <QEvent>
#include <QScrollBar>

FittingScrollArea::FittingScrollArea(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void FittingScrollArea::setLeastHeight(int height) {
    m_least = height;
    updateGeometry();
}

QSize FittingScrollArea::sizeHint() const {
    const int frame = 2 * frameWidth();
    QWidget* content = widget();
    if (!content) return QSize(frame, m_least + frame);
    const QSize wanted = content->sizeHint().expandedTo(content->minimumSizeHint());
    // Room for the vertical bar, so a card that has to scroll keeps its width.
    const int bar = verticalScrollBar()->sizeHint().width();
    return QSize(wanted.width() + frame + bar, qMax(m_least, wanted.height()) + frame);
}

QSize FittingScrollArea::minimumSizeHint() const {
    const int frame = 2 * frameWidth();
    QWidget* content = widget();
    const int width = content ? content->minimumSizeHint().width() : 0;
    const int height = content ? qMin(m_least, content->sizeHint().height()) : m_least;
    return QSize(width + frame, height + frame);
}

void FittingScrollArea::holdContent() {
    QWidget* content = widget();
    if (!content || content == m_held) return;
    m_held = content;
    // The content never gets shorter than it asks: when the card is short of
    // room the content scrolls, rather than squeezing its rows into slivers.
    QSizePolicy policy = content->sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Minimum);
    content->setSizePolicy(policy);
}

void FittingScrollArea::showEvent(QShowEvent* event) {
    holdContent();
    QScrollArea::showEvent(event);
}

bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event) {
    // The scroll area already watches its content; a field shown or hidden
    // inside changes the content's size, so the card's layout asks again.
    if (watched == widget()) {
        holdContent();
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
}
