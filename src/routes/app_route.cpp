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
            if (Services::isRegisteredNamed(c.className)) continue;  // kept; the new one is never made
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

namespace {

// The settings screens are where the help center and the error log are
// reached from; until they are built their pages keep those two ways open.
QList<PlaceholderLink> linksOf(const QString& routeName) {
    if (routeName != QLatin1String("/localSettings") && routeName != QLatin1String("/onlineSettings")) return {};
    return {{txt("6000"), txt("6001"), AppIcon::Help, QStringLiteral("/helpCenter")},
            {translateDatabase(QStringLiteral("سجلّ الأخطاء"), QStringLiteral("Error Log")),
             translateDatabase(QStringLiteral("عرض آخر الأخطاء للصيانة"), QStringLiteral("View recent errors for maintenance")),
             AppIcon::History, QStringLiteral("/errorLog")}};
}

}  // namespace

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
                                   .titleBar = t.titleBar,
                                   .links = linksOf(routeName)};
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
