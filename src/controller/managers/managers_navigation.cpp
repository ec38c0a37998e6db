/*
 * Schedules route changes on the navigator's own timer, so the caller's code finishes before its
 * page is replaced.
 */
#include "controller/managers/managers_navigation.h"

#include "core/class/navigator.h"

#include <QPointer>
#include <QTimer>

namespace ManagersNavigation {

void replaceStackLater(const QString& route, int delayMs) {
    Navigator* nav = Navigator::get();
    if (!nav) return;
    QPointer<Navigator> guard(nav);
    QTimer::singleShot(delayMs, nav, [guard, route] {
        if (guard) guard->offAllNamed(route);
    });
}

void replaceCurrentLater(const QString& route) {
    Navigator* nav = Navigator::get();
    if (!nav) return;
    QPointer<Navigator> guard(nav);
    // Even a zero delay waits for the event loop, so the current call returns first.
    QTimer::singleShot(0, nav, [guard, route] {
        if (guard) guard->off(route);
    });
}

}  // namespace ManagersNavigation
