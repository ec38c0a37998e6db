// The small files a sale writes on its way (the preferences with the cart,
// the sale's mark) are written again and again while the disk may be slow to
// take the flushes of the last ones: the next write must not wait for them,
// nor cost a new file.
#include "online_pos/online_pos_fixture.h"

#include "core/services/durable_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Holds the flusher inside its round (as a disk that takes its time) until
// released; released at the latest after half a minute (a hang, not a
// slow machine).
class SlowRound {
public:
    SlowRound() {
        DurableFile::setFlushObserverForTesting([this](const QString&) {
            std::unique_lock lock(m_mutex);
            m_entered = true;
            if (!m_cv.wait_for(lock, std::chrono::seconds(30), [this] { return m_released; })) m_expired = true;
        });
    }
    ~SlowRound() {
        release();
        DurableFile::flushPending();
        DurableFile::setFlushObserverForTesting({});
    }
    bool entered() {
        std::lock_guard lock(m_mutex);
        return m_entered;
    }
    void release() {
        {
            std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_cv.notify_all();
    }
    bool expired() {
        std::lock_guard lock(m_mutex);
        return m_expired;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_entered = false;
    bool m_released = false;
    bool m_expired = false;
};

}  // namespace

class OnlineSaleSendOnce : public OnlinePosTest {};

// While a round of flushes is held up, the file is written again and again:
// each write returns at once, reads whole, and takes the emptied former
// version for its bytes, so the file's versions keep to the same two files
// and nothing set aside is deleted meanwhile.
TEST_F(OnlineSaleSendOnce, WritesDuringASlowFlushReuseTheFormerVersion) {
    const QDir folder(tempPath());
    const QString path = folder.filePath("mark.json");
    const auto setAside = [&folder] {
        QStringList names = folder.entryList({"mark.json.replaced-*"}, QDir::Files | QDir::Hidden, QDir::Name);
        return names;
    };
    ASSERT_TRUE(DurableFile::write(path, "{\"n\":1}"));
    ASSERT_TRUE(DurableFile::write(path, "{\"n\":2}"));
    DurableFile::flushPending();
    QSet<ino_t> files{inodeOf(path)};
    ASSERT_EQ(setAside().size(), 1);
    files.insert(inodeOf(folder.filePath(setAside().first())));
    ASSERT_EQ(files.size(), 2);

    SlowRound slow;
    ASSERT_TRUE(DurableFile::write(path, "{\"n\":3}"));
    ASSERT_TRUE(waitFor([&slow] { return slow.entered(); }, testTimeLimit(10000))) << "the round began";
    for (int n = 4; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const QByteArray bytes = "{\"n\":" + QByteArray::number(n) + "}";
        // The former version, set aside by the last write, is emptied for
        // this one and told ready while the round is still held.
        ASSERT_TRUE(waitFor(
            [&] {
                const QStringList aside = setAside();
                return aside.size() == 1 && QFileInfo(folder.filePath(aside.first())).size() == 0 &&
                       DurableFile::spareReadyForTesting(path);
            },
            testTimeLimit(10000)));
        ASSERT_TRUE(DurableFile::write(path, bytes));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes);
        EXPECT_TRUE(files.contains(inodeOf(path))) << "a new file was made";
    }
    EXPECT_FALSE(slow.expired()) << "a write waited for the held round";
    slow.release();
    DurableFile::flushPending();
    EXPECT_EQ(setAside().size(), 1);
}
