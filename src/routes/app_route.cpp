#include "routes/app_route.h"

#include "core/class/controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "routes/screen_titles.h"
#include "widget/general/placeholder_page.h"

namespace {
// Stands in for a controller whose feature is not built yet.
class PendingController : public Controller {
public:
    explicit PendingController(const QString& name) { setObjectName(name); }
};
}  // namespace

QObject* ControllerSpec::make() const {
    if (create) return create();
    return new PendingController(className);
}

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
            Services::putNamed(c.className, c.make());
        }
        break;
    case BindingKind::Lazy:
        for (const ControllerSpec& c : controllers) Services::lazyPutNamed(c.className, [c] { return c.make(); });
        break;
    case BindingKind::Fresh:
        for (const ControllerSpec& c : controllers) Services::replaceNamed(c.className, c.make());
        break;
    }
}


PageBuilder placeholderPageOf(const QString& pageClass, const QString& routeName) {
    return [pageClass, routeName](const QVariant& args) {
        // Texts are looked up when the page is built, so a rebuilt page
        // follows a language switch.
        const ScreenTitle t = ScreenTitles::of(routeName);
        QString title = t.label.text();
        const QString itemName = args.toMap().value(QStringLiteral("item_name")).toString();
        if (!t.withNameKey.isEmpty() && !itemName.isEmpty()) title = txt(t.withNameKey) + itemName;
        PlaceholderPage::Spec spec{.pageClass = pageClass,
                                   .routeName = routeName,
                                   .system = ScreenTitles::systemOf(routeName),
                                   .title = title,
                                   .titleBar = t.titleBar};
        return static_cast<QWidget*>(new PlaceholderPage(std::move(spec)));
    };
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
