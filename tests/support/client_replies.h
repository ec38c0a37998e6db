#pragma once

class QObject;

// The requests this process's interface thread has out with a server.
namespace ClientReplies {

// True when every reply of the shared client (and of the clients of their
// own under alsoUnder, a request's receiver) has finished, its answer
// handed on as it finished, both before and after the work already queued
// has run: a step that sends its request from the event loop is seen too.
bool noneInFlight(const QObject* alsoUnder = nullptr);

}  // namespace ClientReplies
