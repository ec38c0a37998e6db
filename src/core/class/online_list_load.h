#pragma once

#include "core/class/online_list_reply.h"
#include "core/class/controller.h"

#include <exception>
#include <functional>

namespace OnlineListLoad {

// Ends one list load of an online screen whose newest load decides what is
// shown. For that load (latest): a reply that holds no list sets
// OnlineListReply::unreadable()'s state; otherwise read() takes the list and
// the load succeeds, or read() throws on a list it cannot read, failed(error)
// clears the screen and the load fails; then the screen tells its page
// (changed). done runs after every reply, the older loads' too.
template <class SetStatus, class Read, class Failed>
void end(Controller* screen, bool latest, const CrudResult& r, SetStatus setStatus, Read read, Failed failed,
         const std::function<void()>& done) {
    if (latest) {
        if (const std::optional<StatusRequest> ended = OnlineListReply::unreadable(r)) {
            setStatus(*ended);
        } else {
            try {
                read();
                setStatus(StatusRequest::success);
            } catch (const std::exception& e) {
                failed(e);
                setStatus(StatusRequest::failure);
            }
        }
        Q_EMIT screen->changed();
    }
    if (done) done();
}

}  // namespace OnlineListLoad
