#pragma once

#include "core/class/navigator.h"
#include "routes/app_route.h"

#include <memory>
#include <optional>

namespace routes {

// The two texts a stock history page is built with. Either is absent when
// the opener did not pass it (the page then shows the whole history).
struct HistoryPageArgs {
    std::optional<QString> id;
    std::optional<QString> itemName;

    // args: absent, or a map with text keys; idKey names the id ("stock_id"
    // for adjustments, "item_id" for transfers); the name is "item_name".
    static HistoryPageArgs read(const QVariant& args, const QString& idKey);
};

// A history page's controller, made for the row its route was opened with
// (the navigator holds the route's arguments before the binding runs) and
// made afresh at each opening (BindingKind::Fresh).
template <class C> ControllerSpec historyControllerOf(const char* idKey) {
    const QString key = QString::fromLatin1(idKey);
    return controllerOf<C>(std::function<C*()>([key] {
        const Navigator* nav = Navigator::get();
        return new C(HistoryPageArgs::read(nav ? nav->arguments() : QVariant(), key).id);
    }));
}

// The same over a store of the route's system.
template <class C, class Store> ControllerSpec historyControllerOf(const char* idKey) {
    const QString key = QString::fromLatin1(idKey);
    return controllerOf<C>(std::function<C*()>([key] {
        const Navigator* nav = Navigator::get();
        return new C(std::make_unique<Store>(), HistoryPageArgs::read(nav ? nav->arguments() : QVariant(), key).id);
    }));
}

}  // namespace routes
