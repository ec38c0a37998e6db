#pragma once

#include "support/window_input.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

// A turn of the mouse wheel as the window system delivers it: a spontaneous
// event on the top-level window at the place of `pos` in `target`, so Qt
// picks the widget under the pointer, gives focus by the widgets' policies
// and hands an unused turn on to the parents. `notches` > 0 turns away from
// the user (up), < 0 towards the user (down). A page's widget is reached
// through the zoom frame's view, as the pointer over the window reaches it.
inline void wheelThroughWindow(QWidget* target, QPoint pos, int notches) {
    QWidget* top = target->window();
    while (QGraphicsProxyWidget* proxy = top->graphicsProxyWidget()) {
        if (!proxy->scene() || proxy->scene()->views().isEmpty()) break;
        top = proxy->scene()->views().first()->window();
    }
    QWindow* window = top->windowHandle();
    if (!window) return;
    const QPointF inWindow = WindowInput::inWindow(target, pos);
    const QPointF global = top->mapToGlobal(inWindow.toPoint());
    QWheelEvent e(inWindow, global, QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    // sendEvent would mark it as sent by the program, which Qt never hands on.
    QSpontaneKeyEvent::setSpontaneous(&e);
    QCoreApplication::instance()->notify(window, &e);
}
