#pragma once

#include "routes/app_route.h"

#include <initializer_list>
#include <optional>

// Helpers that keep the route tables one line per route.
namespace routes {

// A route whose page is not built yet: the page shows its screen's title, and the
// binding registers the named controllers, in order, by kind.
AppRoute route(const char* name, const char* pageClass, BindingKind kind = BindingKind::None,
               std::initializer_list<const char*> controllers = {});

// The two texts a stock history page is built with. Either is absent when
// the opener did not pass it (the page then shows the whole history).
struct HistoryPageArgs {
    std::optional<QString> id;
    std::optional<QString> itemName;

    // args: absent, or a map with text keys; idKey names the id ("stock_id"
    // for adjustments, "item_id" for transfers); the name is "item_name".
    static HistoryPageArgs read(const QVariant& args, const QString& idKey);
};

// A stock history route: no binding, because its page registers its own
// controller for the id it was built with; the builder reads the arguments
// every time it runs, so each opening shows the history it was asked for.
AppRoute historyRoute(const char* name, const char* pageClass, const char* idKey);

}  // namespace routes
