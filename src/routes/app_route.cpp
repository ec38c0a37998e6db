#include "routes/app_route.h"

#include "core/class/controller.h"
#include "core/services/service_registry.h"

QObject* ControllerSpec::make() const { return create(); }

void AppRoute::runBinding() const {
    switch (binding) {
    case BindingKind::None:
        break;
    case BindingKind::Single:
        for (const ControllerSpec& c : controllers) {
            if (Services::isRegisteredNamed(c.className)) {  // kept; the new one is never made
                if (auto* kept = dynamic_cast<Lifecycle*>(Services::findNamed(c.className))) kept->onRevisit();
                continue;
            }
            Services::putNamed(c.className, c.make(), c.permanent);
        }
        break;
    case BindingKind::Lazy:
        // A controller already made serves an older page of this route still
        // beneath (the menu opened the route over itself): this opening is an
        // opening too, so what it shows is read again.
        for (const ControllerSpec& c : controllers) {
            if (auto* kept = dynamic_cast<Lifecycle*>(Services::madeNamed(c.className))) {
                kept->onRevisit();
                continue;
            }
            Services::lazyPutNamed(c.className, [c] { return c.make(); }, c.permanent);
        }
        break;
    case BindingKind::Fresh:
        for (const ControllerSpec& c : controllers) Services::replaceNamed(c.className, c.make(), c.permanent);
        break;
    }
}


QString bindingKindName(BindingKind kind) {
    switch (kind) {
    case BindingKind::None: return QStringLiteral("none");
    case BindingKind::Single: return QStringLiteral("single");
    case BindingKind::Lazy: return QStringLiteral("lazy");
    case BindingKind::Fresh: return QStringLiteral("fresh");
    }
    return {};
}
