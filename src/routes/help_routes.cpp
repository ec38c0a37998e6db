#include "routes/help_routes.h"

#include "controller/help_center/help_center_controller.h"
#include "core/services/service_registry.h"
#include "screen/local_screen/about/local_about_page.h"
#include "screen/online_screen/about/online_about_page.h"
#include "screen/shared_screen/help_center/help_center_screen.h"

namespace HelpRoutes {

AppRoute helpCenter() {
    // The binding runs before the navigator records the new route, so the
    // controller's own reading of the arguments may see the opener's; the
    // builder gets this route's own and hands them over before the page
    // reads the controller.
    PageBuilder page = [](const QVariant& args) -> QWidget* {
        if (auto* c = Services::find<HelpCenterController>()) c->openAt(args);
        return new HelpCenterScreen;
    };
    return {QStringLiteral("/helpCenter"), QStringLiteral("HelpCenterScreen"), BindingKind::Single,
            {controllerOf<HelpCenterController>()}, std::move(page), {}};
}

AppRoute localAboutPage() {
    return {QStringLiteral("/localAboutPage"), QStringLiteral("LocalAboutPage"), BindingKind::None, {},
            pageOf<LocalAboutPage>(), {}};
}

AppRoute onlineAboutPage() {
    return {QStringLiteral("/onlineAboutPage"), QStringLiteral("OnlineAboutPage"), BindingKind::None, {},
            pageOf<OnlineAboutPage>(), {}};
}

}  // namespace HelpRoutes
