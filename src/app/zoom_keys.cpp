#include "app/zoom_keys.h"

#include "core/shared/zoom_controller.h"

#include <QKeyEvent>

ZoomKeys::ZoomKeys(ZoomController* zoom, QObject* parent) : QObject(parent), m_zoom(zoom) {}

ZoomKeys::Step ZoomKeys::stepFor(const QKeyEvent* e) {
    if (!(e->modifiers() & Qt::ControlModifier)) return nullptr;
    switch (e->key()) {
    case Qt::Key_Equal: return &ZoomController::zoomIn;
    case Qt::Key_Minus: return &ZoomController::zoomOut;
    case Qt::Key_0: return &ZoomController::resetZoom;
    default: return nullptr;
    }
}

bool ZoomKeys::isRepeat(const QKeyEvent* e) const {
    if (e->isAutoRepeat()) return true;
    // A repeat sent as a release and a press carries the release's time
    // stamp; no hand lifts and presses a key within the same millisecond.
    // Synthetic events without a time stamp are never taken for repeats.
    return e->key() == m_releasedKey && e->timestamp() != 0 && e->timestamp() == m_releasedAt;
}

bool ZoomKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    // The window or widget that receives the key first; what it forwards
    // (the zoom frame's scene) never sees a zoom key, which stops here.
    if (!watched->isWidgetType() && !watched->isWindowType()) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const Step step = stepFor(key);
    if (type == QEvent::KeyRelease) {
        if (step && !key->isAutoRepeat()) {
            m_releasedKey = key->key();
            m_releasedAt = key->timestamp();
        }
        return step ? true : QObject::eventFilter(watched, event);
    }
    if (!step) return QObject::eventFilter(watched, event);
    if (type == QEvent::ShortcutOverride) {
        // Claimed so that a text field does not take the key for itself.
        event->accept();
        return true;
    }
    if (!isRepeat(key) && m_zoom) (m_zoom.data()->*step)();
    return true;
}
