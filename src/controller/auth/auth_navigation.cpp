/*
 * Queues a replacement of the route stack on the navigator's event loop and supplies the shared
 * error title; with no navigator, the request is silently dropped.
 */
#include "controller/auth/auth_navigation.h"

#include "core/class/navigator.h"
#include "core/localization/my_translation.h"

#include <QMetaObject>
#include <QPointer>

namespace AuthNavigation {

void replaceStackLater(const QString& route) {
    Navigator* nav = Navigator::get();
    if (!nav) return;
    QPointer<Navigator> guard(nav);
    QMetaObject::invokeMethod(
        nav,
        [guard, route] {
            if (guard) guard->offAllNamed(route);
        },
        Qt::QueuedConnection);
}

QString errorTitle() { return translateDatabase(QStringLiteral("خطأ"), QStringLiteral("Error")); }

}  // namespace AuthNavigation
