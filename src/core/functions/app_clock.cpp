/*
 * Gives the system's time plus one atomic offset, which moveTo() and moveBy() replace. File stamps
 * on disk stay in system time: fileTime() adds the offset and setFileTime() takes it off. Relaxed
 * ordering is enough, as no other data is published through the offset.
 */
#include "core/functions/app_clock.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <chrono>

namespace {
// Read from the interface thread and the workers alike.
std::atomic<qint64> g_offsetMs{0};
}  // namespace

namespace AppClock {

qint64 offsetMSecs() { return g_offsetMs.load(std::memory_order_relaxed); }

qint64 systemMSecs() { return QDateTime::currentMSecsSinceEpoch(); }

qint64 nowMSecs() { return systemMSecs() + offsetMSecs(); }

qint64 nowMicros() {
    const qint64 real =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The offset is in milliseconds, hence the factor.
    return real + offsetMSecs() * 1000;
}

QDateTime now() {
    // Read once, so that the test and the shift use the same value even if the clock is moved in
    // between.
    const qint64 off = offsetMSecs();
    const QDateTime real = QDateTime::currentDateTime();
    return off == 0 ? real : real.addMSecs(off);
}

QDateTime nowUtc() {
    const qint64 off = offsetMSecs();
    const QDateTime real = QDateTime::currentDateTimeUtc();
    return off == 0 ? real : real.addMSecs(off);
}

QDate today() { return now().date(); }

QDateTime fileTime(const QFileInfo& info, QFileDevice::FileTime which) {
    const QDateTime onDisk = info.fileTime(which);
    const qint64 off = offsetMSecs();
    return off == 0 || !onDisk.isValid() ? onDisk : onDisk.addMSecs(off);
}

bool setFileTime(const QString& path, const QDateTime& when, QFileDevice::FileTime which) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    const qint64 off = offsetMSecs();
    // With the clock one hour ahead, 13:00 is stored as 12:00, and fileTime() gives 13:00 again.
    return file.setFileTime(off == 0 ? when : when.addMSecs(-off), which);
}

void moveTo(const QDateTime& instant) {
    g_offsetMs.store(instant.toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch(), std::memory_order_relaxed);
}

void moveBy(qint64 offsetMs) { g_offsetMs.store(offsetMs, std::memory_order_relaxed); }

}  // namespace AppClock
