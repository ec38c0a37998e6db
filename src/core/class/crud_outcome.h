#pragma once

#include "core/class/crud.h"
#include "core/class/status_request.h"

#include <QJsonObject>
#include <QVariantMap>

// What the company server's answer to a request comes to.
namespace CrudOutcome {

// A save's: the request's own failure, a failure when the server's "status"
// is not "success", else success.
inline StatusRequest ofSave(const CrudResult& r) {
    if (!r.isSuccess()) return r.status;
    return r.data.value(QStringLiteral("status")).toString() == QLatin1String("success") ? StatusRequest::success
                                                                                          : StatusRequest::failure;
}

// A list reply's own word, once the request was answered (its decoded
// object, or the envelope of a list read from its bytes): "success" a list,
// "empty" a list that holds nothing, anything else a failure.
inline StatusRequest ofListWord(const QString& status) {
    if (status == QLatin1String("success")) return StatusRequest::success;
    return status == QLatin1String("empty") ? StatusRequest::empty : StatusRequest::failure;
}
inline StatusRequest ofListReply(const QJsonObject& reply) {
    return ofListWord(reply.value(QStringLiteral("status")).toString());
}
inline StatusRequest ofListReply(const QVariantMap& reply) {
    return ofListWord(reply.value(QStringLiteral("status")).toString());
}

// A list load's: as a save's, but "empty" when the server says so.
inline StatusRequest ofList(const CrudResult& r) {
    if (!r.isSuccess()) return r.status;
    return ofListReply(r.data);
}

// Whether a list reply was read as a list (with rows or empty).
inline bool isList(StatusRequest s) { return s == StatusRequest::success || s == StatusRequest::empty; }

inline bool accepted(const CrudResult& r) { return ofSave(r) == StatusRequest::success; }

}  // namespace CrudOutcome
