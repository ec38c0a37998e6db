/*
 * Filters every event of the application and resets the session timer when a deliberate pointer
 * action lands in the watched widget's object tree. The filter is installed for the watcher's
 * lifetime, which ends with the widget that owns it.
 */
#include "widget/general/pointer_activity_watcher.h"

#include "core/services/session_manager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabletEvent>
#include <QWidget>

PointerActivityWatcher::PointerActivityWatcher(QWidget* watched) : QObject(watched), m_watched(watched) {
    qApp->installEventFilter(this);
}

PointerActivityWatcher::~PointerActivityWatcher() {
    // qApp is null once the application object is gone, and there is then nothing to detach from.
    if (qApp) qApp->removeEventFilter(this);
}

bool PointerActivityWatcher::isActivity(const QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletPress:
        return true;
    case QEvent::MouseMove:
        return static_cast<const QMouseEvent*>(e)->buttons() != Qt::NoButton;
    case QEvent::TabletMove:
        return static_cast<const QTabletEvent*>(e)->buttons() != Qt::NoButton;
    default:
        return false;
    }
}

bool PointerActivityWatcher::isInside(QObject* o) const {
    // Walks parents across window boundaries, so the frame's own drop-down
    // lists count as inside.
    for (QObject* p = o; p; p = p->parent())
        if (p == m_watched) return true;
    return false;
}

bool PointerActivityWatcher::eventFilter(QObject* o, QEvent* e) {
    if (m_watched && isActivity(e) && o->isWidgetType() && isInside(o))
        if (SessionManager* sm = SessionManager::get()) sm->resetTimer();
    // Returning false lets the event carry on to its receiver, whether it counted or not.
    return false;
}
