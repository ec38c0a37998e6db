#include "app/font_warm_up.h"

#include "core/services/worker_threads.h"

#include <QFontDatabase>

#include <condition_variable>
#include <fontconfig/fontconfig.h>
#include <mutex>

namespace FontWarmUp {

namespace {

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool applicationExists = false;
    bool done = false;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void start() {
    State& s = state();
    if (s.started) return;
    s.started = true;
    WorkerThreads::start([&s] {
        // The configuration files and the font caches; the toolkit's own
        // call later finds them loaded.
        FcInit();
        std::unique_lock lock(s.mutex);
        s.changed.wait(lock, [&s] { return s.applicationExists; });
        lock.unlock();
        // Fills the toolkit's database (it needs the application object's
        // platform) under the database's own lock.
        (void)QFontDatabase::families();
        lock.lock();
        s.done = true;
        lock.unlock();
        s.changed.notify_all();
    });
}

void applicationReady() {
    State& s = state();
    {
        std::lock_guard lock(s.mutex);
        s.applicationExists = true;
    }
    s.changed.notify_all();
}

void wait() {
    State& s = state();
    if (!s.started) return;
    applicationReady();
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&s] { return s.done; });
}

}  // namespace FontWarmUp
