#pragma once

#include "routes/app_route.h"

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

}  // namespace routes
