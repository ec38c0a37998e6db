#pragma once

#include "core/class/status_request.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>
#include <variant>

// What a feature's store answers its controller, the same from either system.
// A feature has one controller over one store interface; the local store
// answers from the SQLite file at once, the online one when the company
// server has replied. What differs between the two systems is the answer,
// never the controller that reads it:
//   done         the work was done (a list read, a document saved), with its value;
//   empty        a list read that holds nothing (the screen's empty state);
//   refused      the store refused it; `message` says why, in the interface's language;
//   unreachable  no answer came (no network, a timeout, an unreadable reply);
//   unsure       the document may already be saved: the person must be asked
//                (`message` holds the question's words).
enum class StoreOutcome { done, empty, refused, unreachable, unsure };

template <class T = std::monostate>
struct StoreAnswer {
    StoreOutcome outcome = StoreOutcome::done;
    T value{};
    QString message;
    // For `unreachable`: how the request failed (offline, the server's
    // failure or exception), as a list screen shows it.
    StatusRequest failedAs = StatusRequest::offlineFailure;

    bool ok() const { return outcome == StoreOutcome::done; }

    static StoreAnswer done(T v = T{}) { return {StoreOutcome::done, std::move(v), {}}; }
    static StoreAnswer empty() { return {StoreOutcome::empty, T{}, {}}; }
    static StoreAnswer refused(QString why) { return {StoreOutcome::refused, T{}, std::move(why)}; }
    static StoreAnswer unreachable(StatusRequest how = StatusRequest::offlineFailure, QString why = {}) {
        return {StoreOutcome::unreachable, T{}, std::move(why), how};
    }
    static StoreAnswer unsure(QString question) { return {StoreOutcome::unsure, T{}, std::move(question)}; }

    // The same outcome and words carrying another value (a store that maps a
    // reply of one shape onto its own).
    template <class U>
    StoreAnswer<U> as(U v = U{}) const {
        return {outcome, std::move(v), message, failedAs};
    }

    // How a list screen shows it.
    StatusRequest status() const {
        switch (outcome) {
            case StoreOutcome::done: return StatusRequest::success;
            case StoreOutcome::empty: return StatusRequest::empty;
            case StoreOutcome::unreachable: return failedAs;
            default: return StatusRequest::failure;
        }
    }
};

// A store's callback runs only while the controller that asked is alive: an
// online reply that comes after its page has closed is dropped. The local
// stores call it before they return.
template <class T = std::monostate>
class StoreReply {
public:
    StoreReply() = default;
    template <class F>
    StoreReply(QObject* receiver, F&& f) : m_receiver(receiver), m_f(std::forward<F>(f)) {}

    QObject* receiver() const { return m_receiver.data(); }
    void operator()(StoreAnswer<T> answer) const {
        if (m_receiver && m_f) m_f(std::move(answer));
    }

private:
    QPointer<QObject> m_receiver;
    std::function<void(StoreAnswer<T>)> m_f;
};
