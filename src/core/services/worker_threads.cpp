#include "core/services/worker_threads.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace WorkerThreads {

namespace {

QMutex runningLock;
QSet<QThread*> running;

}  // namespace

void waitForAll() {
    for (;;) {
        QThread* thread = nullptr;
        {
            QMutexLocker lock(&runningLock);
            if (running.isEmpty()) return;
            thread = *running.cbegin();
        }
        thread->wait();
        QMutexLocker lock(&runningLock);
        running.remove(thread);
    }
}

QThread* start(std::function<void()> work, QObject* receiver, std::function<void()> finished) {
    static const bool waitsAtExit = [] {
        qAddPostRoutine(waitForAll);
        return true;
    }();
    (void)waitsAtExit;
    QThread* thread = QThread::create(std::move(work));
    {
        QMutexLocker lock(&runningLock);
        running.insert(thread);
    }
    // Emitted on the worker itself, before the thread object can be deleted.
    QObject::connect(
        thread, &QThread::finished, thread,
        [thread] {
            QMutexLocker lock(&runningLock);
            running.remove(thread);
        },
        Qt::DirectConnection);
    if (receiver && finished) QObject::connect(thread, &QThread::finished, receiver, std::move(finished));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    return thread;
}

}  // namespace WorkerThreads
