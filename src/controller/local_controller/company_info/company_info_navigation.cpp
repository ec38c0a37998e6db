/*
 * Queues route changes on the event loop with single-shot timers, so the calling form method
 * returns before its route goes away. The navigator is both the timer's context and a guarded
 * pointer.
 */
#include "controller/local_controller/company_info/company_info_navigation.h"

#include "core/class/navigator.h"

#include <QPointer>
#include <QTimer>

namespace CompanyInfoNavigation {

void replaceCurrentLater(const QString& route) {
    Navigator* nav = Navigator::get();
    if (!nav) return;
    QPointer<Navigator> guard(nav);
    QTimer::singleShot(0, nav, [guard, route] {
        if (guard) guard->off(route);
    });
}

void replaceStackLater(const QString& route, int delayMs, std::function<void()> then) {
    Navigator* nav = Navigator::get();
    if (!nav) {
        // With no navigator there is no route to replace, but the follow-up still runs, at once
        // and without the delay.
        if (then) then();
        return;
    }
    QPointer<Navigator> guard(nav);
    QTimer::singleShot(delayMs, nav, [guard, route, then] {
        if (!guard) return;
        // The stack is replaced before then() runs, so a reload in then() finds the new route's
        // controllers.
        guard->offAllNamed(route);
        if (then) then();
    });
}

void backLater() {
    Navigator* nav = Navigator::get();
    if (!nav) return;
    QPointer<Navigator> guard(nav);
    QTimer::singleShot(0, nav, [guard] {
        if (guard) guard->back();
    });
}

}  // namespace CompanyInfoNavigation
