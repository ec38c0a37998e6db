#include "routes/route_builder.h"

#include <QWidget>

namespace routes {

AppRoute route(const char* name, const char* pageClass, BindingKind kind,
               std::initializer_list<const char*> controllers) {
    AppRoute r;
    r.name = QString::fromLatin1(name);
    r.pageClass = QString::fromLatin1(pageClass);
    r.binding = kind;
    for (const char* c : controllers) r.controllers.append(pendingController(c));
    r.page = placeholderPageOf(r.pageClass, r.name);
    return r;
}

HistoryPageArgs HistoryPageArgs::read(const QVariant& args, const QString& idKey) {
    HistoryPageArgs out;
    const QVariantMap map = args.toMap();
    const auto text = [&map](const QString& key) -> std::optional<QString> {
        const QVariant v = map.value(key);
        if (!v.isValid() || v.isNull()) return std::nullopt;
        return v.toString();
    };
    out.id = text(idKey);
    out.itemName = text(QStringLiteral("item_name"));
    return out;
}

namespace {

// Until the history screens exist the placeholder carries the two values as
// properties named after the argument keys (its title names the item).
PageBuilder historyPlaceholderOf(const QString& pageClass, const QString& routeName, const QString& idKey) {
    const PageBuilder base = placeholderPageOf(pageClass, routeName);
    return [base, idKey](const QVariant& args) {
        const HistoryPageArgs a = HistoryPageArgs::read(args, idKey);
        QWidget* page = base(args);
        if (a.id) page->setProperty(idKey.toLatin1().constData(), *a.id);
        if (a.itemName) page->setProperty("item_name", *a.itemName);
        return page;
    };
}

}  // namespace

AppRoute historyRoute(const char* name, const char* pageClass, const char* idKey) {
    AppRoute r = route(name, pageClass);
    r.page = historyPlaceholderOf(r.pageClass, r.name, QString::fromLatin1(idKey));
    return r;
}

}  // namespace routes
