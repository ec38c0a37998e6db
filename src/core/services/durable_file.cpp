#include "core/services/durable_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#endif

namespace {

struct FlushItem {
    QString path;  // the file; empty when only its folder is flushed (a removal)
    QString folder;
};

bool renameOver(const QString& from, const QString& to) {
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t*>(from.utf16()), reinterpret_cast<const wchar_t*>(to.utf16()),
                       MOVEFILE_REPLACE_EXISTING) != 0;
#else
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

void flushFile(const QString& path) {
#ifdef Q_OS_WIN
    HANDLE h = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    FlushFileBuffers(h);
    CloseHandle(h);
#else
    // A file replaced again meanwhile: its newest version is the one that counts.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#endif
}

void flushFolder(const QString& folder) {
#ifdef Q_OS_WIN
    Q_UNUSED(folder);  // NTFS logs its renames itself
#else
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#endif
}

// The files first, then each folder once (its renames and removals).
void flushToDisk(const std::deque<FlushItem>& items) {
    QStringList folders;
    for (const FlushItem& item : items) {
        if (!item.path.isEmpty()) flushFile(item.path);
        if (!folders.contains(item.folder)) folders.append(item.folder);
    }
    for (const QString& folder : folders) flushFolder(folder);
}

class Flusher {
public:
    // Never deleted: a write made while the program's statics are taken
    // down still finds it (and is flushed at once).
    static Flusher& get() {
        static Flusher* flusher = [] {
            auto* f = new Flusher;
            std::atexit([] { Flusher::get().stop(); });
            return f;
        }();
        return *flusher;
    }

    void stop() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable()) m_thread.join();
    }

    void ask(FlushItem item) {
        {
            std::unique_lock lock(m_mutex);
            if (m_stopping) {
                // The program is ending: no thread is left to do it later.
                lock.unlock();
                flushRound({std::move(item)});
                return;
            }
            for (const FlushItem& queued : m_queue)
                if (queued.path == item.path && queued.folder == item.folder) return;
            m_queue.push_back(std::move(item));
            if (!m_thread.joinable()) start();
        }
        m_wake.notify_one();
    }

    void flushPending() {
        std::deque<FlushItem> mine;
        {
            std::lock_guard lock(m_mutex);
            mine.swap(m_queue);
        }
        flushRound(mine);
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_inFlight == 0; });
    }

    int pending() {
        std::lock_guard lock(m_mutex);
        return int(m_queue.size()) + m_inFlight;
    }
    qint64 done() {
        std::lock_guard lock(m_mutex);
        return m_done;
    }
    void hold(bool held) {
        {
            std::lock_guard lock(m_mutex);
            m_held = held;
        }
        m_wake.notify_all();
    }
    void setObserver(std::function<void(const QString&)> observer) {
        std::lock_guard lock(m_mutex);
        m_observer = std::move(observer);
    }

private:
    void start() {
        m_thread = std::thread([this] { run(); });
        // The application's end flushes what is left before anything else
        // is taken down; the static's end covers a program without one.
        if (QCoreApplication::instance()) qAddPostRoutine(&DurableFile::flushPending);
    }

    // The flushes asked for are done together, at most one round per
    // kRoundGapMs: each flush makes the file system commit its journal,
    // which holds up the interface thread's own next file operations, so a
    // burst of writes (a cart filled line by line, the sale's mark and its
    // emptied cart) pays one commit rather than one each. The first write
    // after a quiet time is flushed at once, while its sale's request is on
    // its way.
    static constexpr int kRoundGapMs = 250;

    void run() {
        using Clock = std::chrono::steady_clock;
        Clock::time_point nextRound = Clock::now();
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || (!m_held && !m_queue.empty()); });
            if (m_queue.empty()) {
                if (m_stopping) return;
                continue;
            }
            if (!m_stopping && Clock::now() < nextRound) {
                m_wake.wait_until(lock, nextRound, [this] { return m_stopping; });
                if (m_held && !m_stopping) continue;
            }
            std::deque<FlushItem> round;
            round.swap(m_queue);
            m_inFlight += int(round.size());
            lock.unlock();
            flushToDisk(round);
            lock.lock();
            m_inFlight -= int(round.size());
            m_done += qint64(round.size());
            if (m_observer)
                for (const FlushItem& item : round) m_observer(item.path.isEmpty() ? item.folder : item.path);
            m_idle.notify_all();
            nextRound = Clock::now() + std::chrono::milliseconds(kRoundGapMs);
        }
    }

    void flushRound(const std::deque<FlushItem>& items) {
        flushToDisk(items);
        std::lock_guard lock(m_mutex);
        m_done += qint64(items.size());
        if (m_observer)
            for (const FlushItem& item : items) m_observer(item.path.isEmpty() ? item.folder : item.path);
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<FlushItem> m_queue;
    std::thread m_thread;
    std::function<void(const QString&)> m_observer;
    int m_inFlight = 0;
    qint64 m_done = 0;
    bool m_held = false;
    bool m_stopping = false;
};

// Each file this program writes gets a later time than the one before, to the
// millisecond: the file system's own clock may not move between two quick
// writes, and a reader that checks the time (QSettings does) would take an
// equally long new file for the old one.
QDateTime nextWriteTime() {
    static std::mutex mutex;
    static qint64 last = 0;
    std::lock_guard lock(mutex);
    qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now <= last) now = last + 1;
    last = now;
    return QDateTime::fromMSecsSinceEpoch(now);
}

}  // namespace

namespace DurableFile {

bool write(const QString& path, const QByteArray& bytes, QString* error) {
    const QFileInfo info(path);
    QTemporaryFile file(info.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    // QTemporaryFile makes its file owner-only.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        if (error) *error = file.errorString();
        return false;
    }
    file.setFileTime(nextWriteTime(), QFileDevice::FileModificationTime);
    const QString temporary = file.fileName();
    file.close();
    if (!renameOver(temporary, info.absoluteFilePath())) {
        if (error) *error = QStringLiteral("the new file could not replace %1").arg(info.fileName());
        return false;  // the temporary file goes with `file`
    }
    file.setAutoRemove(false);
    Flusher::get().ask({info.absoluteFilePath(), info.absolutePath()});
    return true;
}

bool remove(const QString& path) {
    const QFileInfo info(path);
    if (!QFile::remove(info.absoluteFilePath())) return !info.exists();
    Flusher::get().ask({QString(), info.absolutePath()});
    return true;
}

void flushPending() { Flusher::get().flushPending(); }
int pendingFlushes() { return Flusher::get().pending(); }
qint64 flushesDone() { return Flusher::get().done(); }
void holdFlushesForTesting(bool held) { Flusher::get().hold(held); }
void setFlushObserverForTesting(std::function<void(const QString&)> observer) {
    Flusher::get().setObserver(std::move(observer));
}

}  // namespace DurableFile
