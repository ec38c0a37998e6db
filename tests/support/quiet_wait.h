#pragma once

#include "support/navo_test.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QTest>
#include <QWidget>

// Runs the work already queued on the interface thread: posted events,
// zero-time timers and deferred deletes, `rounds` passes, so what those
// set going in turn has run too. What a click, a key or a queued signal
// starts has started by then: the check that a step was NOT followed by
// something (a load, a page change, a dialog closing) stands right after it.
inline void runQueuedWork(int rounds = 5) {
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Waits until w is painted again (it is asked to repaint): the page drawn,
// its layout done, the replies it was waiting for shown. A page covered by
// opaque children is painted through them, so a paint of w or of any widget
// inside it counts. False when none was painted in time (hidden, or its
// window never exposed) or w was deleted.
inline bool waitForPaint(QWidget* w, int timeoutMs = 4000) {
    struct PaintSeen : QObject {
        QPointer<QWidget> within;
        bool seen = false;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint && within && o->isWidgetType()) {
                auto* painted = static_cast<QWidget*>(o);
                if (painted == within || within->isAncestorOf(painted)) seen = true;
            }
            return false;
        }
    };
    if (!w || !QCoreApplication::instance()) return false;
    PaintSeen paint;
    paint.within = w;
    QCoreApplication::instance()->installEventFilter(&paint);
    w->update();
    // A page in the zoom frame's scene reaches the screen through the view.
    if (QGraphicsProxyWidget* proxy = w->window()->graphicsProxyWidget()) {
        proxy->update();
        if (QGraphicsScene* scene = proxy->scene())
            for (QGraphicsView* view : scene->views()) view->viewport()->update();
    }
    const bool painted = QTest::qWaitFor([&] { return !paint.within || paint.seen; }, testTimeLimit(timeoutMs));
    QCoreApplication::instance()->removeEventFilter(&paint);
    return painted && paint.within;
}

// Lets the program run for ms before a check that something did NOT happen
// where no earlier event tells that it would have come by now: bytes a
// socket might still receive, a second answer of a device, a timer of the
// code under test. The time is the claim the test makes. Everything a test
// waits to come uses waitFor on its condition; an absence after work queued
// on the event loop uses runQueuedWork, and after requests to the company
// server ClientReplies::noneInFlight.
inline void waitForNothing(int ms) { QTest::qWait(ms); }
