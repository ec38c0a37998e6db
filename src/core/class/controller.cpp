/*
 * Carries a language change through the registry's controllers in three passes.
 */
#include "core/class/controller.h"

#include "core/services/service_registry.h"

#include <QList>
#include <QPointer>

void Controller::retranslateAll(const std::function<void()>& rebuildPages) {
    // Guarded pointers, because a controller may be destroyed while others retranslate or the
    // pages are rebuilt.
    QList<QPointer<Controller>> live;
    for (QObject* o : Services::instances())
        if (auto* c = qobject_cast<Controller*>(o)) live.append(c);
    for (const QPointer<Controller>& c : live)
        if (c) c->retranslate();
    if (rebuildPages) rebuildPages();
    for (const QPointer<Controller>& c : live)
        if (c) Q_EMIT c->changed();
}
