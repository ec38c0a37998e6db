#pragma once

#include "core/class/crud.h"
#include "core/class/status_request.h"

// What the company server's answer to a request comes to.
namespace CrudOutcome {

// A save's: the request's own failure, a failure when the server's "status"
// is not "success", else success.
inline StatusRequest ofSave(const CrudResult& r) {
    if (!r.isSuccess()) return r.status;
    return r.data.value(QStringLiteral("status")).toString() == QLatin1String("success") ? StatusRequest::success
                                                                                          : StatusRequest::failure;
}

// A list load's: as a save's, but "empty" when the server says so.
inline StatusRequest ofList(const CrudResult& r) {
    if (r.isSuccess() && r.data.value(QStringLiteral("status")).toString() == QLatin1String("empty"))
        return StatusRequest::empty;
    return ofSave(r);
}

inline bool accepted(const CrudResult& r) { return ofSave(r) == StatusRequest::success; }

}  // namespace CrudOutcome
