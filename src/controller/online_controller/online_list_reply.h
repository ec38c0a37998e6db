#pragma once

#include "core/class/crud.h"

#include <optional>

namespace OnlineListReply {

// How a list request ended when its "data" is not to be read: a failed
// request keeps its own state, a reply whose "status" is not "success" counts
// as an empty list. nullopt: the reply holds the list.
inline std::optional<StatusRequest> unreadable(const CrudResult& r) {
    if (!r.isSuccess()) return r.status;
    if (r.data.value(QStringLiteral("status")).toString() != QLatin1String("success")) return StatusRequest::empty;
    return std::nullopt;
}

}  // namespace OnlineListReply
