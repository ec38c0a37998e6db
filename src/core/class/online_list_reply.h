#pragma once

#include "core/class/crud_outcome.h"

#include <optional>

namespace OnlineListReply {

// How a list request ended when its "data" is not to be read: a failed
// request keeps its own state, a reply whose "status" is not "success" counts
// as an empty list. nullopt: the reply holds the list.
inline constexpr CrudOutcome::ListReading kReplyReading = CrudOutcome::ListReading::emptyUnlessSuccess;
inline std::optional<StatusRequest> unreadable(const CrudResult& r) {
    const StatusRequest s = CrudOutcome::ofList(r, kReplyReading);
    if (s != StatusRequest::success) return s;
    return std::nullopt;
}

}  // namespace OnlineListReply
