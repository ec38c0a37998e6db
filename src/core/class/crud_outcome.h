#pragma once

#include "core/class/crud.h"
#include "core/class/status_request.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

// What the company server's answer to a request comes to: the one place that
// reads its "status". A local data source's result map carries the same word
// under the same key and is read here too.
//
// The words: "success" the work was done (a save made, a list read with its
// rows in "data"); "empty" a list read that holds nothing, which the screen
// shows as its empty state; any other word, or none, a refusal.
namespace CrudOutcome {

// The reply's own word ("success", "empty", a refusal's word such as
// "failure" or "duplicate_error") as text; the empty text when it carries
// none.
inline QString word(const QJsonObject& reply) { return reply.value(QStringLiteral("status")).toVariant().toString(); }
inline QString word(const QVariantMap& reply) { return reply.value(QStringLiteral("status")).toString(); }
// The word of an answered request; the empty text when it got no answer.
inline QString word(const CrudResult& r) { return r.isSuccess() ? word(r.data) : QString(); }

// Whether the reply (or a word taken from one) says the work was done.
inline bool meansSuccess(const QString& word) { return word == QLatin1String("success"); }
inline bool succeeded(const QJsonObject& reply) { return meansSuccess(word(reply)); }
inline bool succeeded(const QVariantMap& reply) { return meansSuccess(word(reply)); }
// Whether it says the list holds nothing.
inline bool saidEmpty(const QJsonObject& reply) { return word(reply) == QLatin1String("empty"); }
inline bool saidEmpty(const QVariantMap& reply) { return word(reply) == QLatin1String("empty"); }

// A save's: the request's own failure, a failure when the server's word is
// not "success", else success.
inline StatusRequest ofSave(const CrudResult& r) {
    if (!r.isSuccess()) return r.status;
    return succeeded(r.data) ? StatusRequest::success : StatusRequest::failure;
}
inline bool accepted(const CrudResult& r) { return ofSave(r) == StatusRequest::success; }

// How a list screen reads the word of an answered list request. Most lists
// read it one way (standard); a few screens are told to read it otherwise,
// and say so by passing their reading.
enum class ListReading {
    // "success" a list with rows, "empty" the empty state, anything else a
    // failure.
    standard,
    // Only "success" brings rows; any other word is the empty state (the
    // screen shows no failure for a refusal).
    emptyUnlessSuccess,
    // Every answer counts as loaded; only "success" brings rows (the page
    // shows no overlay for a refusal or "empty").
    loadedWhateverSaid,
    // Only "success" is a list read; "empty" too is a failure (the screen
    // says why in a dialog).
    failureUnlessSuccess,
};

inline StatusRequest ofListWord(const QString& status, ListReading reading = ListReading::standard) {
    if (meansSuccess(status)) return StatusRequest::success;
    switch (reading) {
    case ListReading::emptyUnlessSuccess:
        return StatusRequest::empty;
    case ListReading::loadedWhateverSaid:
        return StatusRequest::success;
    case ListReading::failureUnlessSuccess:
        return StatusRequest::failure;
    case ListReading::standard:
        break;
    }
    return status == QLatin1String("empty") ? StatusRequest::empty : StatusRequest::failure;
}
// A list reply answered outside Crud, or the envelope of a list read from its
// bytes.
inline StatusRequest ofListReply(const QJsonObject& reply, ListReading reading = ListReading::standard) {
    return ofListWord(word(reply), reading);
}
inline StatusRequest ofListReply(const QVariantMap& reply, ListReading reading = ListReading::standard) {
    return ofListWord(word(reply), reading);
}

// A list load's: the request's own failure, else what its word comes to.
inline StatusRequest ofList(const CrudResult& r, ListReading reading) {
    if (!r.isSuccess()) return r.status;
    return ofListReply(r.data, reading);
}
inline StatusRequest ofList(const CrudResult& r) { return ofList(r, ListReading::standard); }

// Whether a list reply was read as a list (with rows or empty).
inline bool isList(StatusRequest s) { return s == StatusRequest::success || s == StatusRequest::empty; }

// Whether an answered list reply brings rows to read: only under "success"
// (loadedWhateverSaid counts every answer as loaded, but its rows come
// only with "success" too).
inline bool bringsRows(const CrudResult& r) { return r.isSuccess() && succeeded(r.data); }

}  // namespace CrudOutcome
