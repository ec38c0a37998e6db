#include "core/services/worker_threads.h"

#include <QCoreApplication>
#include <QHash>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace WorkerThreads {

namespace {

// Each running worker by its context: an object of the starting thread that
// hears the worker's end and goes once the worker is joined.
QMutex runningLock;
QHash<QObject*, std::shared_ptr<std::thread>> running;

// Joins the worker (its thread's own last steps, such as its thread-local
// fonts going, are over then) and deletes its context, whose going runs
// the finished step on the receiver's thread.
void finish(QObject* context) {
    std::shared_ptr<std::thread> thread;
    {
        QMutexLocker lock(&runningLock);
        thread = running.take(context);
    }
    if (!thread) return;
    if (thread->joinable()) thread->join();
    delete context;
}

}  // namespace

void waitForAll() {
    for (;;) {
        QObject* context = nullptr;
        {
            QMutexLocker lock(&runningLock);
            if (running.isEmpty()) return;
            context = running.cbegin().key();
        }
        finish(context);
    }
}

void eachAtOnce(qsizetype count, const std::function<void(qsizetype)>& work) {
    std::atomic<qsizetype> next{0};
    auto take = [&] {
        for (qsizetype i = next++; i < count; i = next++) work(i);
    };
    const qsizetype helpers = std::min<qsizetype>(count, std::max(1u, std::thread::hardware_concurrency())) - 1;
    std::vector<std::thread> threads;
    threads.reserve(size_t(std::max<qsizetype>(0, helpers)));
    for (qsizetype i = 0; i < helpers; ++i) threads.emplace_back(take);
    take();
    for (std::thread& t : threads) t.join();
}

void start(std::function<void()> work, QObject* receiver, std::function<void()> finished) {
    static const bool waitsAtExit = [] {
        qAddPostRoutine(waitForAll);
        return true;
    }();
    (void)waitsAtExit;
    auto* context = new QObject;
    // Queued: finished runs from the receiver's event loop, and not at all
    // once the receiver is gone.
    if (receiver && finished)
        QObject::connect(context, &QObject::destroyed, receiver, [finished = std::move(finished)] { finished(); },
                         Qt::QueuedConnection);
    auto thread = std::make_shared<std::thread>();
    QMutexLocker lock(&runningLock);
    running.insert(context, thread);
    // The worker's end is told on the context's thread, which joins it
    // there; the lock keeps that from looking before the thread is stored.
    *thread = std::thread([work = std::move(work), context] {
        work();
        QMetaObject::invokeMethod(context, [context] { finish(context); }, Qt::QueuedConnection);
    });
}

}  // namespace WorkerThreads
