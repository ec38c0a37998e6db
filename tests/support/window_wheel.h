#pragma once

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

// A turn of the mouse wheel as the window system delivers it: a spontaneous
// event on the top-level window at the place of `pos` in `target`, so Qt
// picks the widget under the pointer, gives focus by the widgets' policies
// and hands an unused turn on to the parents. `notches` > 0 turns away from
// the user (up), < 0 towards the user (down).
inline void wheelThroughWindow(QWidget* target, QPoint pos, int notches) {
    QWidget* top = target->window();
    QWindow* window = top->windowHandle();
    if (!window) return;
    const QPointF inWindow = target->mapTo(top, pos);
    const QPointF global = target->mapToGlobal(pos);
    QWheelEvent e(inWindow, global, QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    // sendEvent would mark it as sent by the program, which Qt never hands on.
    QSpontaneKeyEvent::setSpontaneous(&e);
    QCoreApplication::instance()->notify(window, &e);
}
