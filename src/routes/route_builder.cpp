/*
 * Turns a route's loosely typed arguments into the two optional texts that a stock history page
 * and its controller are built with.
 */
#include "routes/route_builder.h"

namespace routes {

HistoryPageArgs HistoryPageArgs::read(const QVariant& args, const QString& idKey) {
    HistoryPageArgs out;
    // Arguments that hold no map convert to an empty one, so both texts come out absent.
    const QVariantMap map = args.toMap();
    const auto text = [&map](const QString& key) -> std::optional<QString> {
        const QVariant v = map.value(key);
        // A missing key reads as an invalid QVariant and counts as absent; an empty but non-null
        // string is kept as a value.
        if (!v.isValid() || v.isNull()) return std::nullopt;
        return v.toString();
    };
    out.id = text(idKey);
    out.itemName = text(QStringLiteral("item_name"));
    return out;
}

}  // namespace routes
