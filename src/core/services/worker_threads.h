#pragma once

#include <QObject>
#include <QtGlobal>

#include <functional>
#include <thread>

// Long work that leaves the interface thread (report reads, documents laid
// out and painted) starts here. Every thread started through it is waited
// for when the program ends, before the application object goes, so a read
// or a print still running at exit finishes instead of being torn down.
//
//   WorkerThreads::start([doc] { doc.render(&printer); }, receiver, [] { ...on receiver's thread... });
namespace WorkerThreads {

// Runs work on a new thread. finished runs afterwards on receiver's thread,
// once the worker's thread has ended, and not at all when receiver is gone
// by then (receiver may be null: then nothing runs afterwards). Call it on a
// thread with an event loop (the interface thread): the worker is joined there.
void start(std::function<void()> work, QObject* receiver = nullptr, std::function<void()> finished = {});

// Runs work(0) … work(count - 1) spread over the machine's cores, the
// calling thread among them, and returns once every one has returned. For
// one job cut into parts that share nothing they write (the pages of one
// document): each part writes only its own result.
void eachAtOnce(qsizetype count, const std::function<void(qsizetype)>& work);

// Waits for every thread started above to end (the exit routine calls it;
// tests may). Their finished steps are then queued, not run.
void waitForAll();

// A thread that runs for as long as its owner does and needs no event loop
// (a background queue's servant): it works without an application object,
// and its owner ends it by making its work return and then joining it, at
// the latest when the owner goes.
class LongLived {
public:
    LongLived() = default;
    LongLived(const LongLived&) = delete;
    LongLived& operator=(const LongLived&) = delete;
    ~LongLived() { join(); }

    // Starts work on a new thread; call it once while not running.
    void start(std::function<void()> work) { m_thread = std::thread(std::move(work)); }
    bool running() const { return m_thread.joinable(); }
    // Waits for the work to return (call it off the thread itself).
    void join() {
        if (m_thread.joinable()) m_thread.join();
    }

private:
    std::thread m_thread;
};

}  // namespace WorkerThreads
