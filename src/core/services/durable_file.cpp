#include "core/services/durable_file.h"

#include "core/functions/app_clock.h"

#include "core/services/worker_threads.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QSet>
#include <QTemporaryFile>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#endif

namespace {

// A former version set aside by a replacement or a removal (Linux). It goes
// once its round's flushes are done (the new version is on the disk then):
// emptied to become its file's spare when spareFor names the file, deleted
// otherwise.
struct SetAside {
    QString name;
    QString spareFor;
};

struct FlushItem {
    QString path;  // the file; empty when only its folder is flushed (a removal)
    QString folder;
    QList<SetAside> setAside;
    // Set on a file's first write of the program: former versions that an
    // earlier run left set aside (it was stopped before emptying them) go.
    bool sweep = false;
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

// A former version set aside is named "<file>.replaced-<random>".
const QString kSetAsideMark = QStringLiteral(".replaced-");

// Each file's spare (Linux): its former version, set aside by the last
// replacement or removal and emptied by the flusher, takes the next version.
// A file written over and over then costs the file system no new inode and
// no freed one: on ext4 each new inode is searched for past the recently
// freed ones, and freeing blocks can wait for the disk.
class Spares {
public:
    static Spares& get() {
        static Spares* spares = new Spares;  // never deleted, as the flusher
        return *spares;
    }
    // The file's spare, emptied and ready, now the caller's; empty when none.
    QString take(const QString& file) {
        std::lock_guard lock(m_mutex);
        const auto it = m_slots.find(file);
        if (it == m_slots.end() || !it->ready) return {};
        const QString name = it->name;
        m_slots.erase(it);
        return name;
    }
    // Whether name may become the file's spare (it has none yet).
    bool offer(const QString& file, const QString& name) {
        std::lock_guard lock(m_mutex);
        if (m_slots.contains(file)) return false;
        m_slots.insert(file, Slot{name, false});
        return true;
    }
    void emptied(const QString& file, const QString& name, bool ok) {
        std::lock_guard lock(m_mutex);
        const auto it = m_slots.find(file);
        if (it == m_slots.end() || it->name != name) return;
        if (ok) it->ready = true;
        else m_slots.erase(it);
    }
    bool hasReady(const QString& file) {
        std::lock_guard lock(m_mutex);
        const auto it = m_slots.constFind(file);
        return it != m_slots.cend() && it->ready;
    }
    bool isSpare(const QString& name) {
        std::lock_guard lock(m_mutex);
        for (const Slot& slot : std::as_const(m_slots))
            if (slot.name == name) return true;
        return false;
    }

private:
    struct Slot {
        QString name;
        bool ready = false;
    };
    std::mutex m_mutex;
    QHash<QString, Slot> m_slots;
};

// Deletes what earlier runs left set aside beside path. A file written in
// the last minute is left alone (another program writing the same file may
// be using it), and so is this run's spare.
void sweepSetAside(const QString& path) {
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    const QString prefix = info.fileName() + kSetAsideMark;
    const QDateTime recent = AppClock::nowUtc().addSecs(-60);
    for (const QFileInfo& aside : folder.entryInfoList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!aside.fileName().startsWith(prefix)) continue;
        if (AppClock::fileTime(aside).toUTC() > recent) continue;
        if (Spares::get().isSpare(aside.absoluteFilePath())) continue;
        QFile::remove(aside.absoluteFilePath());
    }
}

// A former version set aside: emptied to be its file's spare, or deleted.
void emptyOrDelete(const SetAside& aside) {
#ifdef Q_OS_LINUX
    if (!aside.spareFor.isEmpty()) {
        const bool emptied = ::truncate(QFile::encodeName(aside.name).constData(), 0) == 0;
        if (!emptied) QFile::remove(aside.name);
        Spares::get().emptied(aside.spareFor, aside.name, emptied);
        return;
    }
#endif
    QFile::remove(aside.name);
}

// The files first, then each folder once (its renames and removals), then
// the former versions set aside are emptied or deleted.
void flushToDisk(const std::deque<FlushItem>& items) {
    QStringList folders;
    for (const FlushItem& item : items) {
        if (!item.path.isEmpty()) flushFile(item.path);
        if (!folders.contains(item.folder)) folders.append(item.folder);
    }
    for (const QString& folder : folders) flushFolder(folder);
    for (const FlushItem& item : items) {
        for (const SetAside& aside : item.setAside) emptyOrDelete(aside);
        if (item.sweep && !item.path.isEmpty()) sweepSetAside(item.path);
    }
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
        m_spareWake.notify_all();
        m_thread.join();
        m_emptier.join();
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
            // A spare is emptied at once, not at the next round: the next
            // write of its file comes sooner than that. (A replacement always
            // freed the old version at once.)
            bool spares = false;
            for (qsizetype i = item.setAside.size() - 1; i >= 0; --i)
                if (!item.setAside.at(i).spareFor.isEmpty()) {
                    m_toEmpty.push_back(item.setAside.takeAt(i));
                    spares = true;
                }
            bool merged = false;
            for (FlushItem& queued : m_queue)
                if (queued.path == item.path && queued.folder == item.folder) {
                    queued.setAside += item.setAside;
                    queued.sweep = queued.sweep || item.sweep;
                    merged = true;
                    break;
                }
            if (!merged) m_queue.push_back(std::move(item));
            if (!m_thread.running()) start();
            lock.unlock();
            if (spares) m_spareWake.notify_one();
        }
        m_wake.notify_one();
    }

    void flushPending() {
        std::deque<FlushItem> mine;
        std::deque<SetAside> spares;
        {
            std::lock_guard lock(m_mutex);
            mine.swap(m_queue);
            spares.swap(m_toEmpty);
        }
        for (const SetAside& aside : spares) emptyOrDelete(aside);
        flushRound(mine);
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_inFlight == 0 && m_emptying == 0; });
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
        m_spareWake.notify_all();
    }
    void setObserver(std::function<void(const QString&)> observer) {
        std::lock_guard lock(m_mutex);
        m_observer = std::move(observer);
    }

private:
    void start() {
        m_thread.start([this] { run(); });
        m_emptier.start([this] { emptySpares(); });
        // The application's end flushes what is left and ends the thread
        // before anything else is taken down: a write made later (a
        // destructor's) is flushed at once, never by a thread that runs on
        // while the process's statics go. The static's end covers a program
        // without an application.
        if (QCoreApplication::instance()) qAddPostRoutine([] { Flusher::get().stop(); });
    }

    // The flushes asked for are done together, at most one round per
    // kRoundGapMs: each flush makes the file system commit its journal,
    // which holds up the interface thread's own next file operations, so a
    // burst of writes (a cart filled line by line, the sale's mark and its
    // emptied cart) pays one commit rather than one each. The first write
    // after a quiet time is flushed at once, while its sale's request is on
    // its way.
    static constexpr int kRoundGapMs = 250;

    // The spares are emptied by a thread of their own: a round's flushes
    // and deletions can take a while (the disk's own pace), and a spare
    // that waited behind them would not be ready for its file's next write,
    // which would then make a new file (on ext4 a search past every inode
    // freed in the last minutes) and leave the unready spare to be deleted.
    void emptySpares() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_spareWake.wait(lock, [this] { return m_stopping || (!m_held && !m_toEmpty.empty()); });
            if (!m_held && !m_toEmpty.empty()) {
                std::deque<SetAside> spares;
                spares.swap(m_toEmpty);
                ++m_emptying;
                lock.unlock();
                for (const SetAside& aside : spares) emptyOrDelete(aside);
                lock.lock();
                --m_emptying;
                m_idle.notify_all();
                continue;
            }
            if (m_stopping) return;
        }
    }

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
            const std::function<void(const QString&)> observer = m_observer;
            lock.unlock();
            // Told without the lock: an observer that takes its time holds up
            // this thread alone, as a slow disk would, never a writer.
            if (observer)
                for (const FlushItem& item : round) observer(item.path.isEmpty() ? item.folder : item.path);
            lock.lock();
            m_inFlight -= int(round.size());
            m_done += qint64(round.size());
            m_idle.notify_all();
            nextRound = Clock::now() + std::chrono::milliseconds(kRoundGapMs);
        }
    }

    void flushRound(const std::deque<FlushItem>& items) {
        flushToDisk(items);
        std::function<void(const QString&)> observer;
        {
            std::lock_guard lock(m_mutex);
            m_done += qint64(items.size());
            observer = m_observer;
        }
        if (observer)
            for (const FlushItem& item : items) observer(item.path.isEmpty() ? item.folder : item.path);
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_spareWake;
    std::condition_variable m_idle;
    std::deque<FlushItem> m_queue;
    std::deque<SetAside> m_toEmpty;  // spares to empty, not waiting for a round
    int m_emptying = 0;
    WorkerThreads::LongLived m_thread;
    WorkerThreads::LongLived m_emptier;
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
qint64 nextWriteMs() {
    static std::mutex mutex;
    static qint64 last = 0;
    std::lock_guard lock(mutex);
    qint64 now = AppClock::systemMSecs();
    if (now <= last) now = last + 1;
    last = now;
    return now;
}

// Whether this run has written or removed the file yet (its first write
// sweeps what earlier runs set aside).
bool firstTouch(const QString& path) {
    static std::mutex mutex;
    static QSet<QString> seen;
    std::lock_guard lock(mutex);
    if (seen.contains(path)) return false;
    seen.insert(path);
    return true;
}

#ifdef Q_OS_LINUX

QByteArray setAsideName(const QByteArray& target) {
    return target + kSetAsideMark.toLatin1() + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

enum class LinuxWrite { Done, Unsupported, Failed };

// The files this run found in place: their next write goes straight to the
// swap. A guess only; both ways check.
bool knownToExist(const QString& path, std::optional<bool> set = std::nullopt) {
    static std::mutex mutex;
    static QSet<QString> existing;
    std::lock_guard lock(mutex);
    if (set) {
        if (*set) existing.insert(path);
        else existing.remove(path);
    }
    return existing.contains(path);
}

void stampWrite(int fd) {
    const qint64 ms = nextWriteMs();
    timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(ms / 1000);
    times[1].tv_nsec = long(ms % 1000) * 1000000L;
    ::futimens(fd, times);
}

// A former version now under a side name: the file's spare when it has
// none yet, otherwise deleted; either after the flush of the new version.
SetAside setAside(const QString& path, const QByteArray& side) {
    const QString name = QFile::decodeName(side);
    return {name, Spares::get().offer(path, name) ? path : QString()};
}

// The new version is written under a side name (the file's spare when one
// is ready, else a new owner-only file) and given its time. Then it takes
// the file's name in one step: renamed to it when there is no file yet, or,
// when there is, its data is first set on its way to the disk, as ext4 does
// itself for a file renamed over another (so that a power cut finds one
// version whole, never an empty file), and it is swapped with the old one
// (RENAME_EXCHANGE). The old version, now under the side name, is left to
// the flusher (setAside), never freed in this call: freeing blocks can wait
// for the disk.
LinuxWrite writeOnLinux(const QString& path, const QString& folder, const QByteArray& bytes, QString* error) {
    const QByteArray target = QFile::encodeName(path);
    QByteArray side;
    int fd = -1;
    if (const QString spare = Spares::get().take(path); !spare.isEmpty()) {
        side = QFile::encodeName(spare);
        fd = ::open(side.constData(), O_WRONLY | O_CLOEXEC);
        // Owner-only, whatever the old version was, and empty (the flusher
        // emptied it; emptying an empty file again would make ext4 flush it
        // on close).
        struct stat st {};
        if (fd >= 0 && (::fchmod(fd, S_IRUSR | S_IWUSR) != 0 || ::fstat(fd, &st) != 0 ||
                        (st.st_size != 0 && ::ftruncate(fd, 0) != 0))) {
            ::close(fd);
            ::unlink(side.constData());
            fd = -1;
        }
    }
    for (int attempt = 0; fd < 0; ++attempt) {
        side = setAsideName(target);
        fd = ::open(side.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd < 0 && (errno != EEXIST || attempt == 8)) return LinuxWrite::Unsupported;
    }
    if (!writeAll(fd, bytes)) {
        if (error) *error = QStringLiteral("write: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fd);
        ::unlink(side.constData());
        return LinuxWrite::Failed;
    }
    stampWrite(fd);
    bool replacing = knownToExist(path);
    for (int step = 0; step < 3; ++step) {
        if (replacing) {
            ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            if (::renameat2(AT_FDCWD, side.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0) {
                ::close(fd);
                knownToExist(path, true);
                Flusher::get().ask({path, folder, {setAside(path, side)}, firstTouch(path)});
                return LinuxWrite::Done;
            }
        } else if (::renameat2(AT_FDCWD, side.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) {
            ::close(fd);
            knownToExist(path, true);
            Flusher::get().ask({path, folder, {}, firstTouch(path)});
            return LinuxWrite::Done;
        }
        // The file is there after all, or gone after all: the other way.
        if ((replacing && errno == ENOENT) || (!replacing && errno == EEXIST)) {
            replacing = !replacing;
            continue;
        }
        break;
    }
    // A file system that swaps no names: the new version replaces whatever
    // is there.
    ::close(fd);
    if (::rename(side.constData(), target.constData()) == 0) {
        knownToExist(path, true);
        Flusher::get().ask({path, folder, {}, firstTouch(path)});
        return LinuxWrite::Done;
    }
    ::unlink(side.constData());
    return LinuxWrite::Unsupported;
}

#endif

}  // namespace

namespace DurableFile {

bool write(const QString& path, const QByteArray& bytes, QString* error) {
    const QFileInfo info(path);
#ifdef Q_OS_LINUX
    switch (writeOnLinux(info.absoluteFilePath(), info.absolutePath(), bytes, error)) {
    case LinuxWrite::Done:
        return true;
    case LinuxWrite::Failed:
        return false;
    case LinuxWrite::Unsupported:
        break;  // the portable way below
    }
#endif
    QTemporaryFile file(info.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    // QTemporaryFile makes its file owner-only.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        if (error) *error = file.errorString();
        return false;
    }
    file.setFileTime(QDateTime::fromMSecsSinceEpoch(nextWriteMs()), QFileDevice::FileModificationTime);
    const QString temporary = file.fileName();
    file.close();
    if (!renameOver(temporary, info.absoluteFilePath())) {
        if (error) *error = QStringLiteral("the new file could not replace %1").arg(info.fileName());
        return false;  // the temporary file goes with `file`
    }
    file.setAutoRemove(false);
    Flusher::get().ask({info.absoluteFilePath(), info.absolutePath(), {}, firstTouch(info.absoluteFilePath())});
    return true;
}

bool remove(const QString& path) {
    const QFileInfo info(path);
    const QString file = info.absoluteFilePath();
#ifdef Q_OS_LINUX
    // The name goes at once; the file itself is left to the flusher (see
    // writeOnLinux).
    knownToExist(file, false);
    const QByteArray target = QFile::encodeName(file);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QByteArray side = setAsideName(target);
        if (::renameat2(AT_FDCWD, target.constData(), AT_FDCWD, side.constData(), RENAME_NOREPLACE) == 0) {
            Flusher::get().ask({QString(), info.absolutePath(), {setAside(file, side)}, false});
            return true;
        }
        if (errno == ENOENT) return true;
        if (errno != EEXIST) break;  // the portable way below
    }
#endif
    if (!QFile::remove(file)) return !info.exists();
    Flusher::get().ask({QString(), info.absolutePath(), {}, false});
    return true;
}

int sweepLeftovers(const QString& folder) {
    int removed = 0;
    const QDir dir(folder);
    for (const QFileInfo& aside :
         dir.entryInfoList({QLatin1Char('*') + kSetAsideMark + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!aside.fileName().contains(kSetAsideMark)) continue;
        if (Spares::get().isSpare(aside.absoluteFilePath())) continue;
        if (QFile::remove(aside.absoluteFilePath())) ++removed;
    }
    return removed;
}

void flushPending() { Flusher::get().flushPending(); }
int pendingFlushes() { return Flusher::get().pending(); }
qint64 flushesDone() { return Flusher::get().done(); }
void holdFlushesForTesting(bool held) { Flusher::get().hold(held); }
bool spareReadyForTesting(const QString& path) { return Spares::get().hasReady(path); }
void setFlushObserverForTesting(std::function<void(const QString&)> observer) {
    Flusher::get().setObserver(std::move(observer));
}

}  // namespace DurableFile
