#include "app/font_warm_up.h"

#include <QFontDatabase>

#include <condition_variable>
#include <fontconfig/fontconfig.h>
#include <mutex>
#include <thread>

namespace FontWarmUp {

namespace {

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool applicationExists = false;
    std::thread worker;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void start() {
    State& s = state();
    if (s.worker.joinable()) return;
    s.worker = std::thread([&s] {
        // The configuration files and the font caches; the toolkit's own
        // call later finds them loaded.
        FcInit();
        std::unique_lock lock(s.mutex);
        s.changed.wait(lock, [&s] { return s.applicationExists; });
        lock.unlock();
        // Fills the toolkit's database (it needs the application object's
        // platform) under the database's own lock.
        (void)QFontDatabase::families();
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
    if (!s.worker.joinable()) return;
    applicationReady();
    s.worker.join();
}

}  // namespace FontWarmUp
