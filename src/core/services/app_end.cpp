/*
 * Hands out one shared QObject, made on demand, until a post routine deletes it.
 */
#include "core/services/app_end.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

namespace AppEnd {

QObject* owner() {
    static QPointer<QObject> held;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return nullptr;
    Q_ASSERT(QThread::currentThread() == app->thread());
    // The pointer clears itself on deletion, so a later application object gets a new owner.
    if (!held) {
        held = new QObject;
        held->setObjectName(QStringLiteral("navo_app_end"));
        qAddPostRoutine([] { delete held.data(); });
    }
    return held;
}

}  // namespace AppEnd
